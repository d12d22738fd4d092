#pragma once
// Draws the figure of the SkeletonAnimation on the same object: each slot's attachment in draw
// order, at its bone's frame of the last animation step, tinted by the slot's colour and by this
// renderer's colour and flash (hit flashes, the freeze tint). Depth and sorting are the object's,
// like any renderer.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer2D.h"

namespace lw {

struct Attachment;
class Sprite;

class SkeletonRenderer : public Renderer2D {
public:
    /// Mirrors the figure about its object's origin (figures are built facing right; enemies face
    /// left).
    bool flipX = false;

    /// Draw step only: reads the pose, creates and destroys nothing.
    void Draw(RenderContext& context) override;

private:
    struct SlotSprite {
        const Attachment* attachment = nullptr;
        Sprite* sprite = nullptr;
    };
    Sprite& SpriteFor(std::size_t slot, const Attachment& attachment);

    // The sprite of each slot's attachment, looked up again when the attachment or the
    // registry changes, so a battle's figures do not search the registry every frame.
    std::vector<SlotSprite> mSprites;
    std::uint64_t mGeneration = 0;
};

}  // namespace lw
