/*
 * Builds the hero gallery: a scrolling list of avatars on the left, and the chosen hero's figure,
 * statistics and skills on the right. BuildDialog adds the DialogHero component to the root before
 * calling BuildAvatarList and BuildShowcase, because both store the objects they make in it. The
 * hero index ties the parts together: it picks the portrait, the unit id and the place in the
 * list, and it travels in the avatar's touch item. The buttons and avatars send their messages to
 * the root.
 */
#include "content/meta/DialogHeroTemplate.h"

#include <string>

#include "content/figures/FigureFactory.h"
#include "content/meta/DialogTemplates.h"
#include "content/meta/ListWindow.h"
#include "content/meta/MetaSceneParts.h"
#include "content/tutorial/TutorialContent.h"
#include "content/ui/UiButton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/DialogHero.h"
#include "game/meta/Id.h"
#include "game/state/GameStatic.h"

namespace lw::content {
namespace {

// kPortraits and GameStatic::mHeroesId are both read at 0 to kHeroes - 1, so each needs an entry
// for a hero added here.
constexpr int kHeroes = 12, kColumns = 3;
constexpr Vec2 kPanel{12.2f, 6.9f};
// The avatar list: a window on the left, its content laid from the window's top left, the first
// avatar where the gallery's selection frame rests.
constexpr Vec2 kWindow{5.0f, 5.5f};
constexpr Vec3 kWindowAt{-3.2f, -0.3f, 0};
// The card behind an avatar is 1.38 by 1.86, so these pitches leave 0.12 between neighbouring
// cards both ways.
constexpr float kColumnPitch = 1.5f, kRowPitch = 1.98f;
constexpr Vec2 kAvatar{1.2f, 1.2f};

// Portraits by hero index, as the hero selection shows them.
const char* const kPortraits[kHeroes] = {"icon_hanbingsheshou", "icon_demaxiya",   "icon_haidaochuanzhang",
                                         "icon_shangjinlieren", "icon_huanchaojiaoji", "icon_amumu",
                                         "icon_tanxianjia",     "icon_morishizhe",     "icon_qinsexiannv",
                                         "icon_huonan",         "icon_shengqiangyouxia", "icon_pichengnvjing"};

GameObject* AddAvatar(GameObject& content, GameObject& dialog, DialogHero& hero, int i) {
    // The remainder gives the column and the quotient the row: avatar 7 stands in column 1 of row
    // 2, 1.5 to the right of the first avatar and 3.96 below it.
    const float x = DialogHero::kFirstAvatar.x + kColumnPitch * static_cast<float>(i % kColumns);
    const float y = DialogHero::kFirstAvatar.y - kRowPitch * static_cast<float>(i / kColumns);
    // Keeps the first three characters of the unit id and puts a 4 after them, so an id 1031 would
    // give 1034.
    const std::string gallery = GameStatic::mHeroesId[static_cast<std::size_t>(i)].substr(0, 3) + "4";
    // No pressed look: the frame and the buy button go where the avatar stands.
    GameObject* avatar = UiButton::Picture(content, "Avatar_" + std::to_string(i),
                                           {std::string(kPortraits[i]) + "_gray", kAvatar, {x, y, -0.05f}, "UI_1", 3})
                             ->gameObject();
    // Picture makes something to look at, so the collider and the touch item are added by hand.
    // UiButton::Add would bring the pressed look along.
    avatar->AddComponent<BoxCollider2D>(kAvatar);
    auto* item = avatar->AddComponent<TouchItem>();
    item->messageTarget = &dialog;
    item->clickMessage = "OnClickHeroOnTable";
    // The avatars share one message, and this index tells which of them was tapped.
    item->index = i;
    avatar->AddComponent<Id>()->_Id = gallery;
    // First child: the owned mark.
    UiButton::Picture(*avatar, "Owned", {"checkin", {0.42f, 0.42f}, {0.46f, 0.46f, -0.05f}, "UI_1", 6});
    UiButton::Picture(*avatar, "Card", {"card_gallery_avatar", {1.38f, 1.86f}, {0, -0.28f, 0.04f}, "UI_1", 1});
    TextMesh* cost = GoldPrice(*avatar, "0", {-0.42f, -0.98f, -0.02f}, 0.3f, {0.1f, -0.98f, -0.02f}, 22, 4);
    // Both lists grow by one for each avatar, in the order of the calls, so entry i of either
    // belongs to hero i.
    hero.spriteAvatars.emplace_back(avatar->GetComponent<SpriteRenderer>());
    hero.textCosts.emplace_back(cost);
    // The tutorial shows the first hero a new player does not own, and buys it.
    if (i == 1) TutorialContent::Point(*avatar, 10);
    return avatar;
}

void BuildAvatarList(GameObject& root, DialogHero& hero) {
    const ListWindow window =
        AddListWindow(root, "scrollRoot", {"well_gallery_list", kWindow + Vec2{0.2f, 0.2f}, kWindowAt, "UI_1", 0}, kWindow);
    GameObject* content = window.content;
    ScrollView* list = ScrollUpAndDown(window);
    // Rounds up so that a part-filled last row still counts: 12 heroes in 3 columns make 4 rows,
    // and 13 would make 5.
    const int rows = (kHeroes + kColumns - 1) / kColumns;
    // Heights in the content run downwards as negative numbers, hence the minus sign. To the first
    // avatar's depth come three row pitches, 5.94, and 1.1 below the last row's centre for what
    // hangs under an avatar. That is more than the window's 5.5, so the list scrolls.
    list->SetContentLength(-DialogHero::kFirstAvatar.y + kRowPitch * static_cast<float>(rows - 1) + 1.1f);
    hero.scrollRoot = list;

    for (int i = 0; i < kHeroes; ++i) AddAvatar(*content, root, hero, i);
    // The frame and the buy button are children of the content, so they scroll together with the
    // avatars they mark.
    GameObject* frame =
        UiButton::Picture(*content, "FrameLight", {"frame_light", {1.46f, 1.46f}, DialogHero::kFirstAvatar, "UI_1", 5})
            ->gameObject();
    hero.FrameLight = frame;
    GameObject* buy = UiButton::Add(*content, "btnBuyHero", {"btn_buy_hero", {1.2f, 0.5f}, {0, 0, -0.2f}, "UI_1", 7}, &root,
                                    "OnClickBuyHero");
    DialogLabel(*buy, "Label", {0, 0.02f, -0.02f}, 22, "hero_buy", 7);
    // On the button's right, so the hand leaves the price under it in sight.
    TutorialContent::Point(*buy, 11, {0.4f, 0.05f, 0});
    // It has no avatar to stand at yet, its position being the content's corner, so it starts
    // hidden.
    buy->SetActive(false);
    hero.FrameBuy = buy;
}

// The shown hero: figures on a stage, the name plate, the statistics and the skill icons, which
// also play their attack when tapped.
void BuildShowcase(GameObject& root, DialogHero& hero) {
    GameObject* stage = MetaObject("Stage", &root, {1.55f, -0.25f, 0});
    UiButton::Picture(*stage, "Well", {"well_gallery_stage", {2.7f, 4.6f}, {0, 0.25f, 0.05f}, "UI_1", 0});
    for (int i = 0; i < kHeroes; ++i) {
        // The figures are all built here on the same spot of the stage, and each starts inactive
        // so that they don't cover one another.
        GameObject* figure = MetaObject("Figure_" + std::to_string(i), stage, {0, -1.7f, -0.05f});
        figure->SetLocalScale({2.5f, 2.5f, 1});
        if (!BuildUnitFigure(*figure, GameStatic::mHeroesId[static_cast<std::size_t>(i)])) continue;
        // Puts the figure on the dialog's layer, above the well at order 0 and below the name
        // plate at 4.
        if (auto* look = figure->GetComponent<Renderer2D>()) {
            look->sortingLayerName = "UI_1";
            look->sortingOrder = 3;
        }
        hero.skeletonDataAssets.emplace_back(figure->GetComponent<SkeletonAnimation>());
        figure->SetActive(false);
    }
    hero.spriteTileName = UiButton::Picture(root, "NamePlate", {"tile1034", {2.6f, 0.7f}, {1.55f, 2.35f, -0.1f}, "UI_1", 4});

    struct Stat {
        const char* term;
        // A pointer to a member names the field that receives the row's value label, so a term and
        // its field stay together in one table entry.
        Ref<TextMesh> DialogHero::*text;
    };
    const Stat stats[] = {{"hero_hp", &DialogHero::Text_Hp},
                          {"hero_atk", &DialogHero::Text_Atk},
                          {"hero_ias", &DialogHero::Text_Ias},
                          {"hero_def", &DialogHero::Text_Def},
                          {"hero_ran", &DialogHero::Text_Ran}};
    // Five rows go down from here in steps of 0.62: 2.0, 1.38, 0.76, 0.14 and -0.48. A row is 0.52
    // high, which leaves 0.1 between them.
    float y = 2.0f;
    for (const Stat& s : stats) {
        GameObject* row =
            UiButton::Picture(root, std::string("Row_") + s.term, {"row_gallery_stat", {2.95f, 0.52f}, {4.4f, y, -0.05f}, "UI_1", 1})
                ->gameObject();
        // The name grows rightwards from the left end and the value leftwards from the right end,
        // each starting 0.125 inside the row's edge.
        DialogLabel(*row, "Name", {-1.35f, 0.01f, -0.02f}, 22, s.term, 2, TextAnchor::MiddleLeft);
        hero.*(s.text) = UiButton::Label(*row, "Value", "0", {1.35f, 0.01f, -0.02f}, 24, 2, TextAnchor::MiddleRight, "UI_1");
        y -= 0.62f;
    }
    Ref<SpriteRenderer> DialogHero::*const icons[] = {&DialogHero::Icon1_Skill, &DialogHero::Icon2_Skill,
                                                      &DialogHero::Icon3_Skill};
    for (int k = 0; k < 3; ++k) {
        // The icons stand at x 3.4, 4.4 and 5.4, centred under the statistics rows at 4.4.
        GameObject* show = UiButton::Add(root, "btnShow" + std::to_string(k + 1),
                                         {"skill_pugong_00", {0.9f, 0.9f}, {3.4f + 1.0f * static_cast<float>(k), -1.35f, -0.05f}, "UI_1", 3},
                                         &root, "OnClickHeroShow");
        // Counts from 1, like the button's name, while the icons array counts from 0.
        show->GetComponent<TouchItem>()->index = k + 1;
        hero.*(icons[k]) = show->GetComponent<SpriteRenderer>();
    }
    DialogLabel(root, "SkillsHint", {4.4f, -2.1f, -0.05f}, 20, "hero_skills", 3);
}

void BuildDialog(GameObject& root) {
    root.layer = UiButton::kLayerUI;
    auto* hero = root.AddComponent<DialogHero>();
    DialogBackdrop(root, "panel_gallery", kPanel);
    DialogTitle(root, "hero_title", 3.2f);
    GameObject* back =
        UiButton::Add(root, "btnHeroBack", {"btn_back", {0.8f, 0.8f}, {-5.7f, 3.1f, -0.1f}, "UI_1", 2}, &root, "OnClickBack");
    TutorialContent::Point(*back, 12);
    BuildAvatarList(root, *hero);
    BuildShowcase(root, *hero);
}

}  // namespace

void RegisterDialogHero() { Resources::Register(kDialogHeroPath, BuildDialog); }

}  // namespace lw::content
