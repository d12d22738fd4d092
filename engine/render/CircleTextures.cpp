/*
 * Picks the smallest power-of-two white disc that covers a diameter, painting it when the asking
 * back end has none yet.
 */
#include "engine/render/CircleTextures.h"

#include "engine/render/Canvas.h"

namespace lw {

TextureHandle CircleTextures::For(RenderBackend& backend, float diameter, int& texels) {
    // Diameter 20 stops at index 3, a 32-pixel disc.
    int index = 0;
    while (index < kSizes - 1 && (4 << index) < diameter) ++index;
    TextureHandle& t = mTextures[index];
    const int size = 4 << index;
    texels = size;
    if (!backend.Owns(t)) {
        Canvas c(size, size);
        const float r = static_cast<float>(size) / 2;
        c.Fill(Shape::Circle({r, r}, r - 0.5f), Color{1, 1, 1, 1});
        t = backend.CreateTexture(c.ToImage());
    }
    return t;
}

}  // namespace lw
