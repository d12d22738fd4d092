/*
 * Looks its sprite up by name when needed, caches the pointer, and hands the sprite to the render
 * context with the object's transform, size, pivot and visible part.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteRegistry.h"

namespace lw {

void SpriteRenderer::SetSprite(std::string_view spriteName) {
    if (spriteName == mSpriteName && mSprite) return;
    mSpriteName = std::string(spriteName);
    mSprite = nullptr;
}

Sprite& SpriteRenderer::sprite() {
    SpriteRegistry& registry = SpriteRegistry::Instance();
    // Clear() destroys the sprites but raises the generation, so a pointer from before it is
    // replaced here before use.
    if (!mSprite || mGeneration != registry.generation()) {
        mSprite = &registry.Get(mSpriteName);
        mGeneration = registry.generation();
    }
    return *mSprite;
}

void SpriteRenderer::Draw(RenderContext& context) {
    SpriteDraw d;
    d.transform = Affine2D::Of(*gameObject());
    if (flipX) d.transform = d.transform * Affine2D::TRS({0, 0}, 0, {-1, 1});
    d.size = size;
    d.pivot = pivot;
    d.clip = VisibleRect();
    context.DrawSprite(sprite(), d);
}

}  // namespace lw
