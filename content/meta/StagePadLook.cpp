/*
 * Reads the animation playing on the child "anim" at every update and picks the pad's picture to
 * match; without a figure or a pad it does nothing.
 */
#include "content/meta/StagePadLook.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace lw::content {

void StagePadLook::Update() {
    GameObject* anim = gameObject()->FindChild("anim");
    const auto* figure = anim ? anim->GetComponent<SkeletonAnimation>() : nullptr;
    auto* pad = gameObject()->GetComponent<SpriteRenderer>();
    if (!figure || !pad) return;
    const char* sprite = figure->CurrentAnimationName() == "gray" ? "map_stage_gray" : "map_stage";
    // Compared first, so the sprite is set only on a change.
    if (pad->spriteName() != sprite) pad->SetSprite(sprite);
}

}  // namespace lw::content
