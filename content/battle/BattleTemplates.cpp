/*
 * Registers the builders of the battle's objects under resource paths: units, goddesses, floating
 * numbers, HUD pieces, backgrounds and effects. A builder is a lambda that holds its settings by
 * value and fills in the root object it is handed. Enemies, heroes and obstacles share BuildUnit,
 * which branches on their kind, while behaviours, dialogs, the hero bar and skill effects come
 * from their own classes. BattleTemplates::Register runs all the groups, and the list of unit ids
 * it works from is open to other code too.
 */
#include "content/battle/BattleTemplates.h"

#include <string>

#include "content/battle/DialogTemplates.h"
#include "content/battle/EnemyBehaviours.h"
#include "content/battle/GoddessStrikes.h"
#include "content/tutorial/TutorialContent.h"
#include "content/battle/HeroBarTemplates.h"
#include "content/battle/HeroBehaviours.h"
#include "content/battle/SkillEffects.h"
#include "content/figures/FigureFactory.h"
#include "content/ui/ColourSafeMark.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/battle_ui/UINextTimeRound.h"
#include "game/battle_ui/UI_PowerSeed.h"
#include "game/battle_ui/UI_Text_AwardPower.h"
#include "game/enemies/HitHp.h"
#include "game/state/GameStatic.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5, kLayerHero = 8, kLayerEnemy = 9, kLayerGoddess = 11, kLayerObstacle = 14;

enum class UnitKind { Enemy, Hero, Obstacle };

// Returns the renderer so that callers can still set its sorting order.
SpriteRenderer* AddSprite(GameObject& obj, const std::string& sprite, Vec2 size, const char* sortingLayer = "Default") {
    auto* r = obj.AddComponent<SpriteRenderer>(sprite);
    r->size = size;
    r->sortingLayerName = sortingLayer;
    return r;
}

TextMesh* AddText(GameObject& obj, int fontSize, Color color, const char* sortingLayer) {
    auto* text = obj.AddComponent<TextMesh>();
    text->fontSize = fontSize;
    text->bold = true;
    text->outlineWidth = 3;
    text->SetColor(color);
    text->sortingLayerName = sortingLayer;
    return text;
}

// The unit's body: its figure, a trigger box around it, the probe and hand points, and the HP
// bar that shows for a moment after a hit.
void BuildUnit(GameObject& root, const std::string& figureId, UnitKind kind) {
    switch (kind) {
        case UnitKind::Enemy: root.tag = "Enemy", root.layer = kLayerEnemy; break;
        case UnitKind::Hero: root.tag = "Hero", root.layer = kLayerHero; break;
        case UnitKind::Obstacle: root.tag = "Obtacle", root.layer = kLayerObstacle; break;
    }
    // The goddess uses this same figure call but skips the rest of BuildUnit, so she has no probe
    // point, hand point or HP bar from here.
    BuildUnitFigure(root, figureId);
    auto* box = root.AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
    // Raising the 0.8 high box by 0.4 makes it span y 0 to 0.8, so the root's origin is at the
    // unit's feet and the probe point below sits at the box's middle.
    box->SetOffset({0, 0.4f});
    // Enemies face left, so their attack point lies at x -0.35; heroes and obstacles have it at
    // +0.35.
    const float facing = kind == UnitKind::Enemy ? -1.0f : 1.0f;
    GameObject::Create("RaycastOrigin", &root)->SetLocalPosition({0, 0.4f, 0});
    GameObject::Create("AttackPosition", &root)->SetLocalPosition({0.35f * facing, 0.5f, 0});
    GameObject* bar = GameObject::Create("BloodBar", &root);
    bar->SetLocalPosition({0, 1.15f, -0.01f});
    // The frame is 0.04 larger than the fill in both directions, which leaves a border of 0.02 all
    // round. The fill's sorting order of 1 keeps it above the frame.
    AddSprite(*GameObject::Create("Frame", bar), "bar_frame", {0.84f, 0.16f});
    auto* fill = bar->AddComponent<ClippedSprite>(kind == UnitKind::Enemy ? "bar_fill_enemy" : "bar_fill");
    fill->size = {0.8f, 0.12f};
    fill->sortingOrder = 1;
    bar->SetActive(false);
    // Obstacles take their behaviour from the enemies' side. Both calls come after the figure, box
    // and child points are in place, so those are there for a behaviour to find.
    if (kind != UnitKind::Hero) EnemyBehaviours::AttachUnit(root, figureId);
    if (kind == UnitKind::Hero) HeroBehaviours::AttachUnit(root, figureId);
    // The tutorial has the player tap the Ashe it just placed.
    if (kind == UnitKind::Hero && figureId == GameStatic::mHeroesId[0]) TutorialContent::Point(root, 6, {0, 0.4f, 0});
}

// The path and the figure are separate because several paths may show the same figure, as the hero
// variants do.
void RegisterUnit(const std::string& path, const std::string& figureId, UnitKind kind) {
    Resources::Register(path, [figureId, kind](GameObject& root) { BuildUnit(root, figureId, kind); });
}

// A floating number; `badge`, when given, is the shape behind it in the colour-safe look, so that
// its kind does not rest on its colour alone.
void RegisterDamageNumber(const std::string& key, int fontSize, Color color, const char* badge = nullptr, float badgeSize = 0) {
    // The badge is captured as a bare pointer, not a copied string, so callers must pass a literal
    // or other text that outlives the template.
    Resources::Register("UI/" + key, [fontSize, color, badge, badgeSize](GameObject& root) {
        // The scale applies to the badge child as well: a badge of size 1.3 shows 0.78 wide.
        root.SetLocalScale({0.6f, 0.6f, 1});
        auto* hit = root.AddComponent<HitHp>();
        hit->txtHp = AddText(root, fontSize, color, "UI_0");
        if (!badge) return;
        GameObject* mark = GameObject::Create("ColourSafeBadge", &root);
        mark->SetLocalPosition({0, 0, 0.01f});
        // Same sorting layer as the number but order -1, so the shape stays behind the digits.
        AddSprite(*mark, badge, {badgeSize, badgeSize}, "UI_0")->sortingOrder = -1;
        mark->AddComponent<ColourSafeMark>();
    });
}

void RegisterSpriteTemplate(const std::string& path, const std::string& sprite, Vec2 size, int layer,
                            const char* sortingLayer = "Default") {
    // As with the badge, sortingLayer is kept as a pointer and has to outlive the template; the
    // sprite name is copied.
    Resources::Register(path, [sprite, size, layer, sortingLayer](GameObject& root) {
        root.layer = layer;
        AddSprite(root, sprite, size, sortingLayer);
    });
}

void RegisterBackground(int index) {
    // One key serves three names: for index 3 the path is UI/bg/bg_3, the picture bg_3 and the
    // front strip bg_3_fg.
    const std::string key = "bg_" + std::to_string(index);
    Resources::Register("UI/bg/" + key, [key](GameObject& root) {
        // The field's picture spans x -8..8 around the world origin; the pan lines its left edge
        // up with the screen's. A screen taller or wider than the picture gets it larger, the left
        // edge the pan follows staying where it was (the battle camera does the same again when
        // the screen changes shape).
        const float cover = Screen::CoverFactor({16, 7.2f});
        if (cover != 1) root.SetLocalScale({cover, cover, 1});
        AddSprite(root, key, {16, 7.2f}, "BG");
        GameObject* strip = GameObject::Create("fg", &root);
        // At 0.9 high and centred on -3.15 the strip spans y -3.6 to -2.7, flush with the bottom
        // edge of the 7.2 high picture.
        strip->SetLocalPosition({0, -3.15f, 0});
        AddSprite(*strip, key + "_fg", {16, 0.9f}, "BG")->sortingOrder = 1;
        // Dividing by cover cancels the root's scale. With a cover of 1.25 the local x is -6.4,
        // which scales back to -8, although the enlarged picture itself now reaches -10.
        GameObject::Create("bg-anchor-left", &root)->SetLocalPosition({-8 / cover, 0, 0});
    });
}

void RegisterUnits() {
    for (const std::string& id : BattleTemplates::UnitResourceIds()) {
        // The first character decides the kind: 5001 is an obstacle, 1021 a hero, and the rest,
        // 2000 and e2003 alike, are enemies. A new id has to follow this.
        const UnitKind kind = id[0] == '5' ? UnitKind::Obstacle : id[0] == '1' ? UnitKind::Hero : UnitKind::Enemy;
        RegisterUnit("Units/" + id, id, kind);
    }
    // Each hero id gets three paths, the bare id and the id with 1 or 2 appended, all with the
    // bare id's figure.
    for (const std::string& id : GameStatic::mHeroesId)
        for (const char* suffix : {"", "1", "2"}) RegisterUnit("Heroes/" + id + suffix, id, UnitKind::Hero);
    // Unlike the variants above, these three use their full id as the figure.
    for (const char* id : {"1011", "1012", "1013"}) RegisterUnit(std::string("Heroes/") + id, id, UnitKind::Hero);
    for (int land = 1; land <= 5; ++land) {
        const std::string name = "Goddess_" + std::to_string(land);
        Resources::Register("Goddess/" + name, [name](GameObject& root) {
            root.tag = "Goddess";
            root.layer = kLayerGoddess;
            BuildUnitFigure(root, name);
            // Tall enough for all five rows: a walker of the top or bottom row that got past the
            // heroes must still reach her, or it would walk on for good and the stage never end.
            auto* box = root.AddComponent<BoxCollider2D>(Vec2{1.2f, 4.4f}, true);
            // With this offset the box spans y -1.6 to 2.8 around her root.
            box->SetOffset({0, 0.6f});
            HeroBehaviours::AttachGoddess(root);
            TutorialContent::Point(root, 22, {0, 0.6f, 0});
        });
    }
}

void RegisterHud() {
    RegisterDamageNumber("HitHp_Orange", 34, {1.0f, 0.62f, 0.16f, 1});
    // The pink and miss numbers carry a badge; orange and green pass none and get the text alone.
    RegisterDamageNumber("HitHp_Pink", 44, {1.0f, 0.42f, 0.78f, 1}, "safe_burst", 1.3f);
    RegisterDamageNumber("HitHp_Green", 34, {0.35f, 0.9f, 0.35f, 1});
    RegisterDamageNumber("HitHp_Miss", 30, {0.72f, 0.74f, 0.78f, 1}, "safe_miss", 0.9f);

    Resources::Register("UI/common_timers", [](GameObject& root) {
        root.layer = kLayerUI;
        AddSprite(root, "timer_next_round", {1.0f, 1.0f}, "UI_0");
        // The box has the sprite's size, so the whole picture takes the tap and nothing beyond it
        // does.
        root.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
        root.AddComponent<TouchItem>();
        // The text sits on a child so that it can be shifted against the picture; the timer on the
        // root reaches it through txtTimer.
        GameObject* label = GameObject::Create("Text", &root);
        label->SetLocalPosition({0, -0.05f, -0.1f});
        auto* timer = root.AddComponent<UINextTimeRound>();
        timer->txtTimer = AddText(*label, 30, {1, 1, 1, 1}, "UI_1");
        TutorialContent::Point(root, 8);
    });
    Resources::Register("UI/UI_TextAwardPower", [](GameObject& root) {
        root.layer = kLayerUI;
        AddText(root, 30, {0, 1, 0, 1}, "UI_1");
        root.AddComponent<UI_Text_AwardPower>();
    });
    Resources::Register("UI/UI_PowerSeed", [](GameObject& root) {
        root.layer = kLayerUI;
        AddSprite(root, "icon_seed", {0.5f, 0.5f}, "UI_1");
        root.AddComponent<UI_PowerSeed>();
    });
    HeroBarTemplates::Register();
    DialogTemplates::Register();
    for (int i = 1; i <= 10; ++i) RegisterBackground(i);
}

void RegisterEffects() {
    EnemyBehaviours::RegisterTemplates();
    // Layer 0 and the default sorting layer, unlike the HUD pieces, which use layer 5 and the UI
    // sorting layers.
    RegisterSpriteTemplate("Effect/Effect_LevelUp", "fx_levelup", {1.2f, 1.2f}, 0);
    SkillEffects::Register();
}

}  // namespace

const std::vector<std::string>& BattleTemplates::UnitResourceIds() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        // Both ends count, giving 50 ids; with e2003, the five obstacles and the four heroes the
        // list holds 60.
        for (int id = 2000; id <= 2049; ++id) out.push_back(std::to_string(id));
        out.push_back("e2003");
        for (int id = 5001; id <= 5005; ++id) out.push_back(std::to_string(id));
        // Heroes the stages place themselves.
        for (const char* id : {"1021", "1031", "1071", "1161"}) out.push_back(id);
        return out;
    }();
    return ids;
}

// The enemies' shared templates are registered inside RegisterEffects, while those of the heroes
// have their own call here.
void BattleTemplates::Register() {
    RegisterUnits();
    RegisterHud();
    RegisterEffects();
    HeroBehaviours::RegisterTemplates();
    RegisterGoddessStrikes();
}

}  // namespace lw::content
