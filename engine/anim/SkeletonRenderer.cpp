/*
 * Turns the current pose into sprite draws, walking the slots in draw order and composing object,
 * bone and attachment transforms for each visible one. Sprites come through a cache with one entry
 * per slot, so the registry is asked only after a change.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRegistry.h"

namespace lw {

Sprite& SkeletonRenderer::SpriteFor(std::size_t slot, const Attachment& attachment) {
    SpriteRegistry& registry = SpriteRegistry::Instance();
    // A new generation drops every cached sprite pointer before any is used again.
    if (mGeneration != registry.generation()) {
        mSprites.clear();
        mGeneration = registry.generation();
    }
    if (mSprites.size() <= slot) mSprites.resize(slot + 1);
    SlotSprite& cached = mSprites[slot];
    if (cached.attachment != &attachment || !cached.sprite) {
        cached.attachment = &attachment;
        cached.sprite = &registry.Get(attachment.sprite);
    }
    return *cached.sprite;
}

void SkeletonRenderer::Draw(RenderContext& context) {
    const SkeletonAnimation* animation = gameObject()->GetComponent<SkeletonAnimation>();
    if (!animation) return;
    const Skeleton& skeleton = animation->skeleton();
    Affine2D figure = Affine2D::Of(*gameObject());
    // Multiplied on the right, the mirror acts before the object's own transform: a figure point
    // (2, 1) becomes (-2, 1), then is placed.
    if (flipX) figure = figure * Affine2D::TRS({0, 0}, 0, {-1, 1});

    const auto& slotsData = skeleton.data().slots();
    const auto& slots = skeleton.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& slot = slots[i];
        // Hidden slots are skipped before SpriteFor, so they cost no lookup.
        if (!slot.attachment || slot.color.a <= 0) continue;
        const Attachment& a = *slot.attachment;
        const auto bone = static_cast<std::size_t>(slotsData[i].boneIndex);
        SpriteDraw d;
        d.transform = figure * skeleton.bones()[bone].world * Affine2D::TRS(a.offset, a.rotation, {1, 1});
        d.size = {a.width, a.height};
        d.pivot = Vec2{0.5f, 0.5f};
        d.tint = slot.color;
        context.DrawSprite(SpriteFor(i, a), d);
    }
}

}  // namespace lw
