/*
 * Turns world-space draw requests into screen-space quads and rectangles for the back end. The
 * camera's position and scale and the screen size are copied once in the constructor, so a context
 * serves one camera pass and does not follow later changes to them. BeginRenderer replaces the
 * tint and flash that the drawing calls then use, so it has to run before a renderer draws. The
 * sprite and texture entry points meet in Draw, which clips, places and submits the quad.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRegistry.h"

namespace lw {
namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

RenderContext::RenderContext(RenderBackend& backend, const Camera& camera, CircleTextures& circles)
    : mBackend(backend), mCamera(camera), mCircles(circles) {
    const Vec3 c = camera.gameObject()->position();
    mCentre = {c.x, c.y};
    // At 0.01 units per pixel the scale is 100: a point one unit right of the camera lands 100
    // pixels right of the screen's middle.
    mScale = 1 / camera.UnitsPerPixel();
    mHalfWidth = Screen::Width() / 2;
    mHalfHeight = Screen::Height() / 2;
}

void RenderContext::BeginRenderer(Color tint, float flash) {
    mTint = tint;
    mFlash = std::clamp(flash, 0.0f, 1.0f);
    // A scissor left by the previous renderer would cut this one too; the flag saves the back-end
    // call when none is set.
    if (mScissored) SetScissor(nullptr);
}

void RenderContext::DrawSprite(Sprite& sprite, const SpriteDraw& draw) {
    const TextureHandle tex = sprite.Texture(mBackend);
    const TextureHandle flash = mFlash > 0 ? sprite.FlashTexture(mBackend) : TextureHandle{};
    Draw(tex, flash, sprite.def(), draw);
}

void RenderContext::DrawSprite(std::string_view name, const SpriteDraw& draw) {
    DrawSprite(SpriteRegistry::Instance().Get(name), draw);
}

void RenderContext::DrawTexture(TextureHandle texture, const SpriteDef& def, const SpriteDraw& draw) {
    Draw(texture, {}, def, draw);
}

void RenderContext::Draw(TextureHandle texture, TextureHandle flashTexture, const SpriteDef& def, const SpriteDraw& draw) {
    const Color tint = times(mTint, draw.tint);
    if (texture.empty() || tint.a <= 0) return;
    // The visible part in 0..1 of the sprite, y up.
    const float u0 = std::max(0.0f, draw.clip.x), u1 = std::min(1.0f, draw.clip.x + draw.clip.width);
    const float v0 = std::max(0.0f, draw.clip.y), v1 = std::min(1.0f, draw.clip.y + draw.clip.height);
    if (u1 <= u0 || v1 <= v0) return;

    const float pw = static_cast<float>(def.width), ph = static_cast<float>(def.height);
    // Only (0, 0) selects the sprite's own size; a size with a single zero component is used as
    // given.
    const Vec2 size = draw.size.x != 0 || draw.size.y != 0 ? draw.size : Vec2{pw / def.pixelsPerUnit, ph / def.pixelsPerUnit};
    const Vec2 pivot = draw.pivot.value_or(def.pivot);
    const float left = (u0 - pivot.x) * size.x, right = (u1 - pivot.x) * size.x;
    const float bottom = (v0 - pivot.y) * size.y, top = (v1 - pivot.y) * size.y;

    TexturedQuad q;
    // Texture rows run downwards while v runs up, hence 1 - v1: showing the bottom quarter (v
    // 0..0.25) of a 64-texel-high sprite reads from row 48, 16 rows high.
    q.source = {u0 * pw, (1 - v1) * ph, (u1 - u0) * pw, (v1 - v0) * ph};
    // The quad starts at the sprite's top-left corner. Both axes are differences of transformed
    // corners, so rotation, shear and mirroring carry over without special cases.
    q.origin = WorldToScreen(draw.transform.Apply({left, top}));
    q.axisX = WorldToScreen(draw.transform.Apply({right, top})) - q.origin;
    q.axisY = WorldToScreen(draw.transform.Apply({left, bottom})) - q.origin;
    q.tint = tint;
    mBackend.DrawQuad(texture, q);
    ++mDrawCalls;
    if (mFlash > 0 && !flashTexture.empty()) {
        // The flash goes over the same quad as a second draw, faded with the sprite: flash 0.5 on
        // a tint alpha of 0.5 gives 0.25.
        q.tint = {1, 1, 1, mFlash * tint.a};
        mBackend.DrawQuad(flashTexture, q);
        ++mDrawCalls;
    }
}

void RenderContext::FillCircle(Vec2 centre, float radius, Color color) {
    const Color tint = times(mTint, color);
    const float d = 2 * radius * mScale;
    if (tint.a <= 0 || d <= 0) return;
    int size = 0;
    const TextureHandle tex = mCircles.For(mBackend, d, size);
    if (tex.empty()) return;
    const float texels = static_cast<float>(size);
    const Vec2 s = WorldToScreen(centre);
    TexturedQuad q;
    q.source = {0, 0, texels, texels};
    q.origin = {s.x - d / 2, s.y - d / 2};
    q.axisX = {d, 0};
    q.axisY = {0, d};
    q.tint = tint;
    mBackend.DrawQuad(tex, q);
    ++mDrawCalls;
}

Rect RenderContext::ToScreen(Rect w) const {
    // World y points up and screen y down, so the top-left world corner is converted first. With
    // the camera at the origin, scale 100 and a 1280 x 720 screen, (1, 1, 2, 1) becomes (740, 160,
    // 200, 100).
    const Vec2 a = WorldToScreen({w.x, w.y + w.height});
    const Vec2 b = WorldToScreen({w.x + w.width, w.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void RenderContext::FillRect(Rect world, Color color) {
    const Color tint = times(mTint, color);
    if (tint.a <= 0) return;
    mBackend.FillRect(ToScreen(world), tint);
    ++mDrawCalls;
}

void RenderContext::SetScissor(const Rect* world) {
    if (!world) {
        mBackend.SetScissor(nullptr);
        mScissored = false;
        return;
    }
    const Rect s = ToScreen(*world);
    mBackend.SetScissor(&s);
    mScissored = true;
}

}  // namespace lw
