#pragma once
// What a renderer draws with during the Draw step: sprites by name (or Sprite), textures, and
// filled shapes for particles and flashes, all placed in world units through the camera being
// drawn. The render module sets the tint and flash of the renderer being drawn; everything drawn
// takes them on.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/CircleTextures.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace lw {

class Camera;

/// Where and how one sprite is drawn.
struct SpriteDraw {
    /// From sprite space (world units, the pivot at the origin, y up) to the world; usually
    /// Affine2D::Of(*gameObject()). A negative x scale mirrors the sprite about its pivot.
    Affine2D transform;
    /// Size in world units before the transform; (0, 0) for the sprite's own size.
    Vec2 size{0, 0};
    /// 0..1 of the sprite from its bottom left; the sprite's own pivot when not set.
    std::optional<Vec2> pivot;
    /// Multiplied with the renderer's tint.
    Color tint{1, 1, 1, 1};
    /// The rectangle of the sprite shown, in 0..1 from its bottom left; parts outside 0..1 show
    /// nothing, so (progress - 1, 0, 1, 1) is a bar filled from the left up to `progress`.
    Rect clip{0, 0, 1, 1};
};

class RenderContext {
public:
    RenderContext(RenderBackend& backend, const Camera& camera, CircleTextures& circles);

    RenderBackend& backend() { return mBackend; }
    const Camera& camera() const { return mCamera; }
    /// Screen pixels per world unit through this camera.
    float pixelsPerUnit() const { return mScale; }
    Vec2 WorldToScreen(Vec2 world) const {
        return {mHalfWidth + (world.x - mCentre.x) * mScale, mHalfHeight - (world.y - mCentre.y) * mScale};
    }

    /// Render module only: the renderer about to draw, with its tint (parents' included).
    void BeginRenderer(Color tint, float flash);
    Color tint() const { return mTint; }
    float flash() const { return mFlash; }

    void DrawSprite(Sprite& sprite, const SpriteDraw& draw);
    /// Looks the name up in the SpriteRegistry (painting it on first use).
    void DrawSprite(std::string_view name, const SpriteDraw& draw);
    /// Draws a texture made by the caller (text) as a sprite of size and pivot `def`; no flash.
    void DrawTexture(TextureHandle texture, const SpriteDef& def, const SpriteDraw& draw);
    /// A soft-edged filled circle (particles).
    void FillCircle(Vec2 centre, float radius, Color color);
    /// A filled world rectangle (x, y of its bottom-left corner).
    void FillRect(Rect world, Color color);
    /// Restricts drawing to a world rectangle (scroll areas); nullptr lifts it. Lifted for the
    /// next renderer.
    void SetScissor(const Rect* world);

    /// Quads and rectangles sent to the back end so far.
    std::uint32_t drawCalls() const { return mDrawCalls; }

private:
    void Draw(TextureHandle texture, TextureHandle flashTexture, const SpriteDef& def, const SpriteDraw& draw);
    Rect ToScreen(Rect world) const;

    RenderBackend& mBackend;
    const Camera& mCamera;
    CircleTextures& mCircles;
    Vec2 mCentre;
    float mScale, mHalfWidth, mHalfHeight;
    Color mTint{1, 1, 1, 1};
    float mFlash = 0;
    bool mScissored = false;
    std::uint32_t mDrawCalls = 0;
};

}  // namespace lw
