#include "content/battle/HeroBehaviours.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchItem.h"
#include "game/heroes/Bullet_Atk_Goddess.h"
#include "game/heroes/Goddess.h"

namespace lw::content {
namespace {

constexpr int kLayerBullet = 12;

}  // namespace

void HeroBehaviours::AttachGoddess(GameObject& root) {
    GameObject* bar = GameObject::Create("BloodBar", &root);
    bar->SetLocalPosition({0, 2.2f, -0.01f});
    auto* frame = GameObject::Create("Frame", bar)->AddComponent<SpriteRenderer>("bar_frame");
    frame->size = {1.24f, 0.18f};
    auto* fill = bar->AddComponent<ClippedSprite>("bar_fill");
    fill->size = {1.2f, 0.14f};
    fill->sortingOrder = 1;
    bar->SetActive(false);
    auto* goddess = root.AddComponent<Goddess>();
    goddess->BloodBar = bar;
    // The tap on her is her template's business: the touch item hands it to OnTouch.
    root.AddComponent<TouchItem>()->OnClick.Subscribe([goddess](TouchItem&) { goddess->OnTouch(); });
}

void HeroBehaviours::RegisterTemplates() {
    Resources::Register("Bullets/Bullet_Atk_Goddess", [](GameObject& root) {
        root.layer = kLayerBullet;
        root.AddComponent<SpriteRenderer>("Bullet_Atk_Goddess")->size = {0.4f, 0.4f};
        root.AddComponent<Bullet_Atk_Goddess>();
    });
}

}  // namespace lw::content
