#pragma once
// Soft white discs behind RenderContext::FillCircle, one per power-of-two diameter, so a dot
// of any size is drawn from a texture close to its own size.

#include "engine/render/RenderBackend.h"

namespace lw {

/// Made on first use on each back end.
class CircleTextures {
public:
    static constexpr int kSizes = 6;  // 4 .. 128 pixels
    /// The smallest circle at least `diameterPixels` wide (the largest one beyond), and its size.
    TextureHandle For(RenderBackend& backend, float diameterPixels, int& texels);

private:
    TextureHandle mTextures[kSizes];
};

}  // namespace lw
