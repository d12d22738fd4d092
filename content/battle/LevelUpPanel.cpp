#include "content/battle/LevelUpPanel.h"

#include "content/tutorial/TutorialContent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/heroes/HeroPicked.h"
#include "game/heroes/UILevelUp.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5;

GameObject* Part(const char* name, GameObject& parent, Vec3 local) {
    GameObject* obj = GameObject::Create(name, &parent);
    obj->layer = kLayerUI;
    obj->SetLocalPosition(local);
    return obj;
}

SpriteRenderer* Picture(GameObject& obj, const char* sprite, Vec2 size, const char* sortingLayer, int order = 0) {
    auto* r = obj.AddComponent<SpriteRenderer>(sprite);
    r->size = size;
    r->sortingLayerName = sortingLayer;
    r->sortingOrder = order;
    return r;
}

TextMesh* Label(GameObject& obj, int fontSize, Color color) {
    auto* text = obj.AddComponent<TextMesh>();
    text->fontSize = fontSize;
    text->bold = true;
    text->outlineWidth = 3;
    text->SetColor(color);
    text->sortingLayerName = "UI_1";
    text->sortingOrder = 2;
    return text;
}

// A button the finger can find: its picture and a box the size of it.
GameObject* Button(const char* name, GameObject& panel, Vec3 local, const char* sprite, float side) {
    GameObject* button = Part(name, panel, local);
    Picture(*button, sprite, {side, side}, "UI_1");
    button->AddComponent<BoxCollider2D>(Vec2{side, side});
    return button;
}

}  // namespace

GameObject* LevelUpPanel::Build() {
    GameObject* panel = GameObject::Create("UI_LevelUp");
    panel->tag = "UI_LevelUp";
    panel->layer = kLayerUI;
    panel->SetPosition(HeroPicked::kPanelHidden);
    auto* levelUp = panel->AddComponent<UILevelUp>();

    // Over the unit's head: level on the left, HP on the right, the HP bar beneath them.
    GameObject* plate = Part("Plate", *panel, {0, 0.8f, 0});
    Picture(*plate, "panel_levelup", {1.9f, 0.64f}, "UI_0");
    levelUp->textLevel = Label(*Part("textLevel", *plate, {-0.58f, 0.11f, -0.01f}), 24, {1.0f, 0.84f, 0.35f, 1});
    levelUp->textHp = Label(*Part("textHp", *plate, {0.32f, 0.11f, -0.01f}), 20, {1, 1, 1, 1});
    GameObject* bar = Part("HpBar", *plate, {0, -0.15f, -0.01f});
    Picture(*bar, "bar_frame", {1.6f, 0.17f}, "UI_1");
    auto* fill = bar->AddComponent<ClippedSprite>("bar_fill");
    fill->size = {1.56f, 0.13f};
    fill->sortingLayerName = "UI_1";
    fill->sortingOrder = 1;
    levelUp->clipHealth = fill;

    // Beside the unit: upgrade on the left with its price beneath, remove on the right. They
    // keep clear of the unit's own body and of most of its neighbours' (1.05 away), so a tap
    // meant for the next unit lands on that unit.
    GameObject* up = Button("UI_Up", *panel, {-0.66f, -0.05f, 0}, "lv_up", 0.56f);
    levelUp->UI_Up = up->GetComponent<SpriteRenderer>();
    // The fingertip low on the button's right, so the hand leaves the price beneath it in sight,
    // and the hint below, clear of the level and HP above.
    TutorialContent::Point(*up, 7, {0.16f, -0.12f, 0}, TutHintSide::Side::Below);
    GameObject* price = Part("Price", *panel, {-0.66f, -0.47f, -0.01f});
    Picture(*Part("Seed", *price, {-0.3f, 0, 0}), "icon_power", {0.26f, 0.26f}, "UI_1", 1);
    levelUp->textPowerRequire = Label(*Part("textPowerRequire", *price, {0.1f, 0, 0}), 22, {1, 1, 1, 1});
    levelUp->UI_Destroy = Button("UI_Destroy", *panel, {0.66f, -0.05f, 0}, "btn_remove", 0.5f);
    return panel;
}

}  // namespace lw::content
