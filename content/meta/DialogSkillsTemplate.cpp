#include "content/meta/DialogSkillsTemplate.h"

#include <array>
#include <string>

#include "content/figures/FigureFactory.h"
#include "content/meta/DialogTemplates.h"
#include "content/meta/ListWindow.h"
#include "content/meta/MetaSceneParts.h"
#include "content/meta/TalentPointsLabel.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/BackgroundCover.h"
#include "content/ui/PressedLook.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/UIGrid.h"
#include "game/meta/DialogSkills.h"
#include "game/meta/UI_Icon_Hero_Red.h"
#include "game/meta/UI_Icon_Skill.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"

namespace lw::content {
namespace {

constexpr const char* kBack = "UI_0";   // the shade and the frame
constexpr const char* kFront = "UI_1";  // everything on the frame
// Draw order on kFront.
constexpr int kWell = 0, kLink = 1, kIcon = 2, kMark = 3, kFrame = 4, kEffect = 5, kText = 6, kButton = 8;

constexpr Vec2 kPanel{12.2f, 6.55f};
constexpr float kPanelY = -0.23f;
constexpr float kTopRowY = 2.2f;  // the hero's name plate, the talent points

// The hero list, left: a window of one item across; items a unit apart from its top left.
constexpr Vec2 kHeroWindow{1.2f, 5.6f};
constexpr Vec3 kHeroWindowAt{-5.3f, -0.4f, 0};
constexpr Vec2 kHeroItem{0.9f, 0.9f};

// The talent pages, middle: one page fills the window.
constexpr Vec2 kTalentWindow{6.2f, 4.2f};
constexpr Vec3 kTalentWindowAt{-1.05f, -0.35f, 0};
// Talents per page, their columns and their spacing: each page holds more than the one before,
// the first ones spread wider.
constexpr std::array<int, 4> kPageTalents{6, 12, 18, 24};
constexpr std::array<int, 4> kPageColumns{3, 4, 6, 6};
constexpr std::array<float, 4> kPagePitch{1.45f, 1.3f, 1.0f, 1.0f};
constexpr Vec2 kTalentIcon{0.8f, 0.8f};

// The detail panel, right.
constexpr float kDetailX = 4.25f;
constexpr Vec2 kDetailPanel{3.4f, 5.0f};
constexpr float kDetailY = -0.7f;

// Portraits by hero index, as the hero selection shows them.
constexpr std::array<const char*, 12> kPortraits{"icon_hanbingsheshou", "icon_demaxiya",     "icon_haidaochuanzhang",
                                                 "icon_shangjinlieren", "icon_huanchaojiaoji", "icon_amumu",
                                                 "icon_tanxianjia",     "icon_morishizhe",     "icon_qinsexiannv",
                                                 "icon_huonan",         "icon_shengqiangyouxia", "icon_pichengnvjing"};

std::string IconRedPath(int hero) { return "UI/Skills/IconRed_" + std::to_string(hero); }

TextMesh* Text(GameObject& parent, const std::string& name, Vec3 local, int fontSize, TextAnchor anchor = TextAnchor::MiddleCenter) {
    return UiButton::Label(parent, name, "", local, fontSize, kText, anchor, kFront);
}

void BuildHeroList(GameObject& root, DialogSkills& dialog) {
    const ListWindow list =
        AddListWindow(root, "HeroList", {"well_skills_heroes", kHeroWindow + Vec2{0.2f, 0.2f}, kHeroWindowAt, kFront, kWell}, kHeroWindow);
    GameObject* content = list.content;
    dialog.scroll = ScrollUpAndDown(list);
    dialog.tranContainer = content;
    GameObject* light =
        UiButton::Picture(*content, "SelectedLight", {"frame_light", {1.04f, 1.04f}, {0.6f, -0.6f, -0.2f}, kFront, kFrame})->gameObject();
    light->SetActive(false);
    dialog.SelectedLight = light;
    for (std::size_t i = 0; i < dialog.IconRed.size(); ++i) dialog.IconRed[i] = Resources::Load(IconRedPath(static_cast<int>(i)));
}

// Where talent `k` of a page with `count` talents in `columns` columns stands: rows snake, so
// the talents of a page read as one path, left to right and back.
Vec3 TalentSpot(int k, int count, int columns, float pitch) {
    const int rows = (count + columns - 1) / columns;
    const int row = k / columns, inRow = k % columns;
    const int column = row % 2 == 0 ? inRow : columns - 1 - inRow;
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * pitch;
    return {x, y, -0.05f};
}

// A short bar between two neighbouring talents of the path.
void Link(GameObject& page, Vec3 from, Vec3 to, float pitch) {
    const float gap = pitch - kTalentIcon.x + 0.1f;
    const Vec2 size = from.y == to.y ? Vec2{gap, 0.12f} : Vec2{0.12f, gap};
    UiButton::Picture(page, "Link", {"talent_link", size, {(from.x + to.x) / 2, (from.y + to.y) / 2, 0}, kFront, kLink});
}

void BuildTalentPages(GameObject& root, DialogSkills& dialog) {
    const ListWindow list = AddListWindow(
        root, "TalentPages", {"well_skills_talents", kTalentWindow + Vec2{0.2f, 0.2f}, kTalentWindowAt, kFront, kWell}, kTalentWindow);
    GameObject* content = list.content;
    UIGrid* pages = nullptr;
    dialog.scrollSnap = SnapPages(list, pages);
    GameObject* pagesObject = pages->gameObject();

    int slot = 0;
    for (std::size_t p = 0; p < kPageTalents.size(); ++p) {
        GameObject* page = MetaObject("Page_" + std::to_string(p), pagesObject, {});
        const float pitch = kPagePitch[p];
        Vec3 previous;
        for (int k = 0; k < kPageTalents[p]; ++k, ++slot) {
            const Vec3 at = TalentSpot(k, kPageTalents[p], kPageColumns[p], pitch);
            if (k > 0) Link(*page, previous, at, pitch);
            previous = at;
            // The dialog gives each icon the picture its talent names.
            GameObject* icon = UiButton::Add(*page, "Talent_" + std::to_string(slot), {"talent_101_gray", kTalentIcon, at, kFront, kIcon},
                                             &root, "OnClickSkillSelected");
            icon->GetComponent<PressedLook>()->drop = false;  // the selection frame goes where it rests
            // First child: the mark of a bought talent.
            UiButton::Picture(*icon, "Bought", {"checkin", {0.34f, 0.34f}, {0.3f, 0.3f, -0.02f}, kFront, kMark})->gameObject()->SetActive(false);
            auto* talent = icon->AddComponent<UI_Icon_Skill>();
            talent->index = slot;
            talent->id = std::to_string(4001 + slot);
            // The tutorial selects the first talent, the one a new player can learn.
            if (slot == 0) TutorialContent::Point(*icon, 15);
            dialog.icons.emplace_back(icon);
        }
    }
    pages->Reposition();
    GameObject* light = UiButton::Picture(*content, "SkillSelectedLight", {"frame_skill", {1.1f, 1.1f}, {0, 0, -0.2f}, kFront, kFrame})->gameObject();
    light->SetActive(false);
    dialog.SkillSelectedLight = light;

    const float y = kTalentWindowAt.y - kTalentWindow.y / 2 - 0.42f;
    const float reach = kTalentWindow.x / 2 - 0.35f;
    GameObject* prev = UiButton::Add(root, "btnSkillPrev", {"btn_prev", {0.76f, 0.76f}, {kTalentWindowAt.x - reach, y, -0.1f}, kFront, kButton},
                                     &root, "OnClickSnapPrev");
    prev->SetActive(false);  // the pages open on the first
    dialog.btnPrev = prev;
    dialog.btnNext = UiButton::Add(root, "btnSkillNext", {"btn_next", {0.76f, 0.76f}, {kTalentWindowAt.x + reach, y, -0.1f}, kFront, kButton},
                                   &root, "OnClickSnapNext");
}

void BuildDetail(GameObject& root, DialogSkills& dialog) {
    GameObject* panel =
        UiButton::Picture(root, "Detail", {"well_skills_detail", kDetailPanel, {kDetailX, kDetailY, 0}, kFront, kWell})->gameObject();
    dialog.textName = Text(*panel, "textName", {0, 1.9f, -0.05f}, 30);
    dialog.textName->wrapWidth = 320;
    TextMesh* value = Text(*panel, "textValue", {0, 1.2f, -0.05f}, 46);
    value->SetColor({0.55f, 0.95f, 0.45f, 1});
    dialog.textValue = value;
    TextMesh* desc = Text(*panel, "textDesc", {0, 0.7f, -0.05f}, 22, TextAnchor::UpperCenter);
    desc->wrapWidth = 300;
    // Plain on the dark well: an outline's wider glyphs would wrap the lines differently.
    desc->bold = false;
    desc->outlineWidth = 0;
    dialog.textDesc = desc;
    UiButton::Picture(*panel, "CostIcon", {"icon_talent", {0.5f, 0.5f}, {-0.45f, -0.95f, -0.05f}, kFront, kText});
    TextMesh* cost = Text(*panel, "textCost", {-0.1f, -0.95f, -0.05f}, 36, TextAnchor::MiddleLeft);
    cost->SetColor({1, 1, 0, 1});
    dialog.textCost = cost;
    GameObject* buy = UiButton::Add(*panel, "btnSkillBuy", {"btn_learn", {2.2f, 0.9f}, {0, -1.9f, -0.05f}, kFront, kButton}, &root,
                                    "OnClickBuy");
    DialogLabel(*buy, "Label", {0, 0.03f, -0.01f}, 32, "skills_buy", kButton);
    TutorialContent::Point(*buy, 16);
}

void BuildDialog(GameObject& root) {
    root.layer = UiButton::kLayerUI;
    auto* dialog = root.AddComponent<DialogSkills>();
    dialog->Effect_UnlockSkill = Resources::Load("Effect/Effect_UnlockSkill");

    // The screen behind stays in sight, dimmed, and hears no touch through the dialog.
    // Pictures are painted at the size they are drawn, so a frame of the dialog only copies them.
    GameObject* dim = UiButton::Picture(root, "Dim", {"dim_screen", kMetaScreen, {0, 0, 0.3f}, kBack, 0})->gameObject();
    dim->AddComponent<BackgroundCover>(kMetaScreen);  // every screen shape
    dim->AddComponent<BoxCollider2D>(Vec2{30, 18});
    UiButton::Picture(root, "Panel", {"panel_skills", kPanel, {0, kPanelY, 0.2f}, kBack, 1});
    const float top = kPanelY + kPanel.y / 2;
    UiButton::Picture(root, "Ribbon", {"ribbon_title", {5.2f, 0.96f}, {0, top, 0.1f}, kFront, kWell});
    DialogLabel(root, "Title", {0, top + 0.04f, 0}, 34, "skills_title", kText);
    GameObject* close =
        UiButton::Add(root, "btnSkillsClose", {"btn_close", {0.72f, 0.72f}, {kPanel.x / 2 - 0.45f, top - 0.3f, -0.1f}, kFront, kButton},
                      &root, "OnClickBack");
    TutorialContent::Point(*close, 17);

    dialog->spriteTileName = UiButton::Picture(root, "spriteTileName", {"tile1034", {2.6f, 0.7f}, {kTalentWindowAt.x, kTopRowY, 0}, kFront, kIcon});
    GameObject* points =
        UiButton::Picture(root, "TalentPoints", {"hud_talent", {2.2f, 0.6f}, {kDetailX, kTopRowY, 0}, kFront, kWell})->gameObject();
    points->AddComponent<TalentPointsLabel>(Text(*points, "Total", {0.12f, 0.01f, -0.01f}, 28));

    BuildHeroList(root, *dialog);
    BuildTalentPages(root, *dialog);
    BuildDetail(root, *dialog);
}

// A hero of the list: its portrait on a card; a tap tells the item itself.
void BuildIconRed(GameObject& root, int hero) {
    root.layer = UiButton::kLayerUI;
    root.name = "HeroRed_" + std::to_string(hero);
    auto* portrait = root.AddComponent<SpriteRenderer>(kPortraits[static_cast<std::size_t>(hero)]);
    portrait->size = kHeroItem;
    portrait->sortingLayerName = kFront;
    portrait->sortingOrder = kIcon;
    root.AddComponent<BoxCollider2D>(kHeroItem);
    auto* item = root.AddComponent<TouchItem>();
    item->messageTarget = &root;
    item->clickMessage = "OnClickHeroItem";
    // Darker while held, but in place: the selection frame goes where it rests.
    root.AddComponent<PressedLook>()->drop = false;
    auto* red = root.AddComponent<UI_Icon_Hero_Red>();
    red->index = hero;
    red->id = GameStatic::mHeroesId[static_cast<std::size_t>(hero)];
    // The tutorial has the player choose Ashe, the hero every player owns.
    if (hero == 0) TutorialContent::Point(root, 14);
}

}  // namespace

void RegisterDialogSkills() {
    Resources::Register(kDialogSkillsPath, BuildDialog);
    for (int hero = 0; hero < 12; ++hero)
        Resources::Register(IconRedPath(hero), [hero](GameObject& root) { BuildIconRed(root, hero); });
    Resources::Register("Effect/Effect_UnlockSkill", [](GameObject& root) {
        root.layer = UiButton::kLayerUI;
        if (!BuildUnitFigure(root, "fx_unlock_skill")) return;
        if (auto* look = root.GetComponent<Renderer2D>()) {
            look->sortingLayerName = kFront;
            look->sortingOrder = kEffect;
        }
    });
}

GameObject* AddDialogSkills(GameObject& camera) { return AddInactiveDialog(kDialogSkillsPath, camera, -3); }

}  // namespace lw::content
