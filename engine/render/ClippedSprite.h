#pragma once
// A sprite of which only a rectangle shows. The clip rectangle (x, y, width, height) is in 0..1
// of the sprite from its bottom left, and what shows is where it overlaps the sprite:
//   (progress - 1, 0, 1, 1)  a bar filled from the left up to `progress`;
//   (0, v - 1, 1, 1)         filled from the bottom up to v;
//   (0, 0, 1, 1)             all of it; (0, -1, 1, 1) or (-1, 0, 1, 1) nothing.
// The shown part stays where it is on the sprite; nothing is stretched.

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace lw {

class ClippedSprite : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    Rect clipRect{0, 0, 1, 1};

protected:
    Rect VisibleRect() const override { return clipRect; }
};

}  // namespace lw
