#include "content/meta/DialogHeroSelectTemplate.h"

#include <string>

#include "content/battle/GameScene.h"
#include "content/figures/FigureFactory.h"
#include "content/meta/ListWindow.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/PressedLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/UIGrid.h"
#include "game/battle/GridMap.h"
#include "game/meta/DialogHeroSelect.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5;
constexpr int kBoxes = 12, kBoxesPerPage = 4, kSlots = 6;

// Layout of the dialog, in its own units (the screen is 12.8 x 7.2).
constexpr Vec2 kPanel{10.4f, 6.6f};
constexpr float kTabY = 0.5f;        // both tabs share the middle of the dialog
constexpr float kBottomRowY = -2.45f;  // tab switch, slots and play
constexpr Vec2 kWindow{7.2f, 2.9f};  // the heroes list: one page of four boxes
constexpr Vec2 kBox{1.6f, 2.2f};
constexpr float kBoxPitch = 1.8f;
// The preview shrinks the battle field as the background shrinks: 0.42 across, 0.52 up.
constexpr Vec2 kPreviewScale{0.42f, 0.52f};

GameObject* Child(GameObject& parent, const std::string& name, Vec3 local) {
    GameObject* obj = GameObject::Create(name, &parent);
    obj->layer = kLayerUI;
    obj->SetLocalPosition(local);
    return obj;
}

SpriteRenderer* Look(GameObject& obj, const std::string& sprite, Vec2 size, const char* sortingLayer, int order) {
    auto* look = obj.AddComponent<SpriteRenderer>(sprite);
    look->size = size;
    look->sortingLayerName = sortingLayer;
    look->sortingOrder = order;
    return look;
}

TextMesh* Label(GameObject& obj, int fontSize) {
    auto* text = obj.AddComponent<TextMesh>();
    text->fontSize = fontSize;
    text->bold = true;
    text->outlineWidth = 3;
    text->sortingLayerName = "UI";
    return text;
}

// Something to tap that tells the dialog: `message` with its touch item.
TouchItem* Tappable(GameObject& obj, GameObject& dialog, Vec2 size, const std::string& message) {
    obj.AddComponent<BoxCollider2D>(size);
    auto* item = obj.AddComponent<TouchItem>();
    item->messageTarget = &dialog;
    item->clickMessage = message;
    obj.AddComponent<PressedLook>();
    return item;
}

GameObject* Button(GameObject& parent, GameObject& dialog, const std::string& name, const std::string& sprite, Vec3 at,
                   Vec2 size, const std::string& message) {
    GameObject* button = Child(parent, name, at);
    Look(*button, sprite, size, "UI_1", 0);
    Tappable(*button, dialog, size, message);
    return button;
}

// The map tab: a frame for the stage's background (added when the dialog starts) and the preview
// grid, laid out like the battle's and shrunk as the background is.
GridMap* BuildMapTab(GameObject& tab) {
    Look(*Child(tab, "Frame", {0, 0.05f, 0.1f}), "panel_well", {7.02f, 4.04f}, "UI_0", 1);
    GameObject* gridObject = Child(tab, "GridMap", {0, 0.05f, -0.05f});
    auto* grid = gridObject->AddComponent<GridMap>();
    const int land = GameStatic::mLandSelected >= 1 && GameStatic::mLandSelected <= 5 ? GameStatic::mLandSelected : 1;
    grid->gridMap.resize(GameScene::kRows);
    for (int r = 0; r < GameScene::kRows; ++r) {
        for (int c = 0; c < GameScene::kColumns; ++c) {
            const float x = GameScene::kFirstColumnX + GameScene::kColumnPitch * static_cast<float>(c);
            const float y = GameScene::kFirstRowY - GameScene::kRowPitch * static_cast<float>(r);
            GameObject* tile = Child(*gridObject, "Tile_" + std::to_string(r) + "_" + std::to_string(c),
                                     {x * kPreviewScale.x, y * kPreviewScale.y, 0});
            const bool dark = (r + c) % 2 == 1;
            // Over the background, under the units.
            Look(*tile, "tile_" + std::to_string(land) + (dark ? "_dark" : "_light"),
                 {kPreviewScale.x * 0.98f, kPreviewScale.y * 0.88f}, "UI_0", 2);
            grid->gridMap[static_cast<std::size_t>(r)].tileMap.emplace_back(tile);
        }
    }
    return grid;
}

// The heroes tab: a window over pages of four boxes, with page buttons on either side.
void BuildHeroTab(GameObject& tab, GameObject& dialog, DialogHeroSelect& select) {
    const ListWindow window =
        AddListWindow(tab, "Window", {"panel_well", kWindow + Vec2{0.2f, 0.14f}, {0, 0.05f, 0}, "UI_0", 1}, kWindow, ListOrigin::Left);
    UIGrid* pages = nullptr;
    select.scroll = SnapPages(window, pages);
    GameObject* pagesObject = pages->gameObject();

    for (int p = 0; p < kBoxes / kBoxesPerPage; ++p) {
        GameObject* page = Child(*pagesObject, "Page_" + std::to_string(p), {});
        for (int i = 0; i < kBoxesPerPage; ++i) {
            const float x = (static_cast<float>(i) - (kBoxesPerPage - 1) / 2.0f) * kBoxPitch;
            // The box stands on its figure's feet, low in the card.
            GameObject* box = Child(*page, "Box_" + std::to_string(p * kBoxesPerPage + i), {x, -0.45f, -0.05f});
            auto* card = Look(*box, "panel_card", kBox, "UI_1", 0);
            card->pivot = Vec2{0.5f, 0.3f};
            auto* item = Tappable(*box, dialog, kBox, "OnClickPickHero");
            box->GetComponent<BoxCollider2D>()->SetOffset({0, kBox.y * 0.2f});
            item->index = -1;  // holds no hero until the dialog fills it
            GameObject* check = Child(*box, "checkin", {0.52f, 1.38f, -0.2f});
            Look(*check, "checkin", {0.5f, 0.5f}, "UI_1", 6);
            check->SetActive(false);
            // The tutorial picks Ashe, the one hero a new player owns, and later the hero bought
            // in the gallery, the next box.
            if (p == 0 && i < 2) TutorialContent::Point(*box, i == 0 ? 3 : 20, {0, kBox.y * 0.2f, 0});
            select.HeroesInBox.emplace_back(box);
        }
    }
    Button(tab, dialog, "BtnPrev", "btn_prev", {-4.42f, 0.05f, -0.1f}, {0.76f, 0.76f}, "OnClickPrev");
    Button(tab, dialog, "BtnNext", "btn_next", {4.42f, 0.05f, -0.1f}, {0.76f, 0.76f}, "OnClickNext");
}

void BuildSlots(GameObject& dialog, DialogHeroSelect& select) {
    GameObject* row = Child(dialog, "Slots", {0, kBottomRowY, -0.1f});
    for (int k = 0; k < kSlots; ++k) {
        const float x = (static_cast<float>(k) - (kSlots - 1) / 2.0f) * 0.92f;
        GameObject* well = Child(*row, "Slot_" + std::to_string(k), {x, 0, 0});
        Look(*well, "slot_empty", {0.84f, 0.84f}, "UI_1", 1);
        GameObject* icon = Child(*well, "Icon", {0, 0, -0.05f});
        auto* look = Look(*icon, select.strNameIcon[0], {0.76f, 0.76f}, "UI_1", 2);
        Tappable(*icon, dialog, {0.76f, 0.76f}, "OnClickIconHero")->index = k;
        icon->SetActive(false);
        select.HeroesIcons.emplace_back(look);
    }
}

void BuildDialog(GameObject& root) {
    root.layer = kLayerUI;
    auto* select = root.AddComponent<DialogHeroSelect>();

    // The map behind stays visible but dimmed, and cannot be touched through the dialog. The
    // shade reaches well past the screen: the dialog opens wherever the map's board puts it.
    GameObject* dim = Child(root, "Dim", {0, 0, 0.3f});
    Look(*dim, "dim", {30, 18}, "UI_0", 0);
    dim->AddComponent<BoxCollider2D>(Vec2{30, 18});
    Look(*Child(root, "Panel", {0, 0, 0.2f}), "panel_heroselect", kPanel, "UI_0", 1);

    Look(*Child(root, "Ribbon", {0, 3.08f, 0.1f}), "ribbon_title", {4.6f, 0.86f}, "UI_1", 0);
    select->textTitleStage = Label(*Child(root, "Title", {0, 3.12f, 0}), 34);
    Button(root, root, "BtnClose", "btn_close", {4.95f, 3.0f, -0.1f}, {0.72f, 0.72f}, "OnClickClose");

    GameObject* mapTab = Child(root, "UI_Map_Box", {0, kTabY, 0});
    select->UI_Map_Box = mapTab;
    select->mGridMap = BuildMapTab(*mapTab);
    GameObject* heroTab = Child(root, "UI_Hero_Box", {0, kTabY, 0});
    select->UI_Hero_Box = heroTab;
    BuildHeroTab(*heroTab, root, *select);
    heroTab->SetActive(false);

    BuildSlots(root, *select);
    GameObject* toggle = Button(root, root, "BtnSwitch", "btn_hero_switch", {-3.95f, kBottomRowY, -0.1f}, {1.9f, 0.9f},
                                "OnClickSwitchMapAndHero");
    select->textButtonSwitch = Label(*Child(*toggle, "Text", {0, 0.03f, -0.05f}), 28);
    for (const int step : {2, 19}) TutorialContent::Point(*toggle, step);
    GameObject* play = Button(root, root, "BtnPlay", "btn_play", {3.95f, kBottomRowY, -0.1f}, {1.9f, 0.95f}, "OnClickPlay");
    select->colliderBtnPlay = play->GetComponent<BoxCollider2D>();
    for (const int step : {4, 21}) TutorialContent::Point(*play, step);

    for (std::size_t i = 0; i < GameStatic::mHeroesId.size(); ++i)
        select->HeroesUnder[i] = Resources::Load("UI/HeroSelect/Hero_" + GameStatic::mHeroesId[i]);
}

// A hero in a box: its figure standing idle, at the box's scale, with its name plate below.
void RegisterHeroFigure(const std::string& heroId) {
    Resources::Register("UI/HeroSelect/Hero_" + heroId, [heroId](GameObject& root) {
        root.layer = kLayerUI;
        root.SetLocalScale({1.1f, 1.1f, 1});
        if (BuildUnitFigure(root, heroId))
            if (auto* look = root.GetComponent<Renderer2D>()) {
                look->sortingLayerName = "UI_1";
                look->sortingOrder = 3;
            }
        GameObject* plate = Child(root, "Name", {0, -0.4f, -0.1f});
        Look(*plate, "tile" + heroId.substr(0, 3) + "4", {1.36f, 0.36f}, "UI_1", 4);
    });
}

}  // namespace

void RegisterDialogHeroSelect() {
    for (const std::string& id : GameStatic::mHeroesId) RegisterHeroFigure(id);
    Resources::Register("UI/DialogHeroSelect", BuildDialog);
}

}  // namespace lw::content
