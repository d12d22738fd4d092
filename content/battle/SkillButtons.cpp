#include "content/battle/SkillButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/InputController.h"
#include "game/services/CiclularProgress.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5;
// Side of a button in world units (a 0.9 tall button is about 90 px at 720p), and their places
// from the lower right corner. The row sits below the bottom lane's tiles, so a drag that comes
// back to its button never lands on the tile beneath it.
constexpr float kButtonSize = 0.86f, kPitch = 1.04f, kRightMargin = 0.7f, kBottomMargin = 0.5f;

template <typename R = SpriteRenderer>
R* Picture(GameObject& parent, const char* name, const std::string& sprite, float size, int order) {
    GameObject* obj = GameObject::Create(name, &parent);
    obj->layer = kLayerUI;
    auto* r = obj->AddComponent<R>(sprite);
    r->size = {size, size};
    r->sortingLayerName = "UI_0";
    r->sortingOrder = order;
    return r;
}

void BuildButton(GameObject& lowerRight, int id) {
    GameObject* button = GameObject::Create("Skill_" + std::to_string(id), &lowerRight);
    button->layer = kLayerUI;
    button->SetLocalPosition({-kRightMargin - kPitch * static_cast<float>(3 - id), kBottomMargin, 0});
    // The well is the button's own picture, so touches find the button by it.
    auto* well = button->AddComponent<SpriteRenderer>("hero_slot");
    well->size = {kButtonSize, kButtonSize};
    well->sortingLayerName = "UI_0";
    button->AddComponent<BoxCollider2D>(Vec2{kButtonSize, kButtonSize});

    auto* skill = button->AddComponent<InputController>();
    skill->idSkill = id;
    skill->spriteSkill = Picture(*button, "Icon", "shop_skillicon" + std::to_string(id), kButtonSize * 0.86f, 1);
    // The cooldown: a shade over the button that turns away clockwise as the skill comes back.
    GameObject* mask = GameObject::Create("Mask", button);
    mask->layer = kLayerUI;
    mask->AddComponent<MeshFilter>();
    auto* shade = mask->AddComponent<MeshRenderer>();
    shade->size = {kButtonSize, kButtonSize};
    shade->cornerRadius = 0.16f;
    shade->color = {0.05f, 0.07f, 0.12f, 0.62f};
    shade->sortingLayerName = "UI_0";
    shade->sortingOrder = 2;
    skill->maskCircular = mask->AddComponent<CiclularProgress>();

    GameObject* count = GameObject::Create("Count", button);
    count->layer = kLayerUI;
    count->SetLocalPosition({kButtonSize * 0.32f, -kButtonSize * 0.3f, 0});
    auto* text = count->AddComponent<TextMesh>();
    text->fontSize = 28;
    text->bold = true;
    text->outlineWidth = 3;
    text->anchor = TextAnchor::MiddleCenter;
    text->sortingLayerName = "UI_1";
    skill->textNumberSkill = text;
}

}  // namespace

void SkillButtons::Build(GameObject& lowerRight) {
    for (int id = 1; id <= 3; ++id) BuildButton(lowerRight, id);
}

}  // namespace lw::content
