/*
 * Draws the frame with SDL into an off-screen target texture and copies that to the window in
 * Present. The target stays bound between calls, so clears, quads, fills and ReadFrame all act on
 * it; if it could not be made, they do nothing. Textures live in reusable slots, and a handle
 * carries the back end's serial, the slot and its generation, which lets Find reject a handle
 * whose texture is gone.
 */
#include "engine/render/SdlRendererBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"

namespace lw {
namespace {
// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
bool whole(float v) { return near(v, std::round(v)); }
}  // namespace

SdlRendererBackend::SdlRendererBackend(SDL_Renderer* renderer, int width, int height)
    : mRenderer(renderer), mWidth(width), mHeight(height) {
    mTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Binding is part of creation: drawing calls do not bind the target themselves and rely on it
    // being current from here on.
    if (!mTarget || SDL_SetRenderTarget(renderer, mTarget) != 0) {
        Log::Error("render", std::string("cannot create the frame target texture: ") + SDL_GetError());
        if (mTarget) SDL_DestroyTexture(mTarget);
        mTarget = nullptr;
    }
}

SdlRendererBackend::~SdlRendererBackend() {
    for (Slot& s : mSlots)
        if (s.texture) SDL_DestroyTexture(s.texture);
    if (mTarget) {
        // The target is unbound before it is destroyed. The renderer is not owned and must still
        // be alive at this point.
        SDL_SetRenderTarget(mRenderer, nullptr);
        SDL_DestroyTexture(mTarget);
    }
}

bool SdlRendererBackend::ResizeFrame(int width, int height) {
    if (mTarget && mWidth == width && mHeight == height) return true;
    SDL_Texture* target = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // The new target is created and bound before the old one is released, so a failure can go back
    // to the old frame at its old size.
    if (!target || SDL_SetRenderTarget(mRenderer, target) != 0) {
        Log::Error("render", std::string("cannot create the frame target texture: ") + SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        if (mTarget) SDL_SetRenderTarget(mRenderer, mTarget);
        return false;
    }
    if (mTarget) SDL_DestroyTexture(mTarget);
    mTarget = target;
    mWidth = width;
    mHeight = height;
    return true;
}

void SdlRendererBackend::Present() {
    if (!mTarget) return;
    // Drawing is switched to the window for the copy and back to the target at the end; without
    // the last step the next frame would bypass the target.
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    SDL_RenderCopy(mRenderer, mTarget, nullptr, nullptr);
    SDL_RenderPresent(mRenderer);
    SDL_SetRenderTarget(mRenderer, mTarget);
}

TextureHandle SdlRendererBackend::CreateTexture(PixelImage image) {
    const FrameProfile::Scope timing("upload");
    // The product is taken in size_t so that large dimensions do not overflow int. The upload
    // below reads width * height pixels, so the buffer must hold exactly that many.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        Log::Error("render", "cannot create a texture from an empty or malformed image");
        return {};
    }
    SDL_Texture* tex = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!tex) {
        Log::Error("render", std::string("cannot create a texture: ") + SDL_GetError());
        return {};
    }
    const bool opaque = image.IsOpaque();
    // SDL's blend mode wants straight alpha: converted in place, the image is ours.
    for (std::uint32_t& p : image.pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) {
            if (a == 0) p = 0;
            continue;
        }
        // Divides the colour by alpha with rounding: alpha 128 and a stored 64 give (64 * 255 +
        // 64) / 128 = 128. The cap at 255 keeps a colour larger than its alpha from spilling into
        // the neighbouring channel.
        auto un = [&](int shift) { return std::min<std::uint32_t>(255, (((p >> shift) & 0xffu) * 255 + a / 2) / a); };
        p = a << 24 | un(16) << 16 | un(8) << 8 | un(0);
    }
    SDL_UpdateTexture(tex, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);

    std::uint32_t slot;
    // A reused slot keeps the generation raised when it was freed, so handles to its former
    // texture do not match the new one.
    if (!mFreeSlots.empty()) {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(mSlots.size());
        mSlots.emplace_back();
    }
    Slot& s = mSlots[slot];
    s.texture = tex;
    s.opaque = opaque;
    s.width = image.width;
    s.height = image.height;
    return {serial(), slot, s.generation};
}

// Returns null for a handle of another back end, an out-of-range slot or an outdated generation.
// The pointer goes into mSlots, so it must not be kept across CreateTexture, which can reallocate
// the vector.
const SdlRendererBackend::Slot* SdlRendererBackend::Find(TextureHandle t) const {
    if (!Owns(t) || t.slot >= mSlots.size()) return nullptr;
    const Slot& s = mSlots[t.slot];
    return s.texture && s.generation == t.generation ? &s : nullptr;
}

void SdlRendererBackend::DestroyTexture(TextureHandle t) {
    if (!Find(t)) return;
    Slot& s = mSlots[t.slot];
    SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    // A handle made at generation 0 stops matching once this becomes 1, so destroying it twice is
    // a no-op and the slot is not listed as free twice.
    ++s.generation;
    mFreeSlots.push_back(t.slot);
}

void SdlRendererBackend::Clear(Color c) {
    if (!mTarget) return;
    // The colour's own alpha is ignored, which keeps the frame opaque.
    SDL_SetRenderDrawColor(mRenderer, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_RenderClear(mRenderer);
}

void SdlRendererBackend::DrawQuad(TextureHandle texture, const TexturedQuad& q) {
    const Slot* s = Find(texture);
    if (!s || !mTarget || q.tint.a <= 0 || q.source.width <= 0 || q.source.height <= 0) return;
    const Rect& src = q.source;
    // The plain copy takes whole source texels only, so a cut such as 12.5 texels wide goes to the
    // triangles below, as does any rotation, quarter turns included.
    const bool axisAligned = near(q.axisX.y, 0) && near(q.axisY.x, 0);
    if (axisAligned && whole(src.x) && whole(src.y) && whole(src.width) && whole(src.height)) {
        const SDL_Rect sr{static_cast<int>(std::round(src.x)), static_cast<int>(std::round(src.y)),
                          static_cast<int>(std::round(src.width)), static_cast<int>(std::round(src.height))};
        // A negative axis means a mirrored quad. Origin x 100 with axisX.x -50 becomes a rectangle
        // from 50, 50 wide, with a horizontal flip.
        const SDL_FRect dr{std::min(q.origin.x, q.origin.x + q.axisX.x), std::min(q.origin.y, q.origin.y + q.axisY.y),
                           std::fabs(q.axisX.x), std::fabs(q.axisY.y)};
        const int flip = (q.axisX.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (q.axisY.y < 0 ? SDL_FLIP_VERTICAL : 0);
        const Uint8 alpha = byte(q.tint.a);
        SDL_SetTextureColorMod(s->texture, byte(q.tint.r), byte(q.tint.g), byte(q.tint.b));
        SDL_SetTextureAlphaMod(s->texture, alpha);
        // A software renderer blends every pixel it is told to blend, and its flip path copies
        // the texture first: the large opaque backgrounds take neither.
        SDL_SetTextureBlendMode(s->texture, s->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (flip == 0)
            SDL_RenderCopyF(mRenderer, s->texture, &sr, &dr);
        else
            SDL_RenderCopyExF(mRenderer, s->texture, &sr, &dr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Rotated, sheared or cut at fractional texels: two textured triangles.
    SDL_SetTextureBlendMode(s->texture, SDL_BLENDMODE_BLEND);
    // Modulation is stored on the texture and outlasts a draw, so values left by the copy path are
    // reset; here the tint travels in the vertex colours.
    SDL_SetTextureColorMod(s->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(s->texture, 255);
    const SDL_Color col{byte(q.tint.r), byte(q.tint.g), byte(q.tint.b), byte(q.tint.a)};
    const float w = static_cast<float>(s->width), h = static_cast<float>(s->height);
    const float u0 = src.x / w, v0 = src.y / h, u1 = (src.x + src.width) / w, v1 = (src.y + src.height) / h;
    const Vec2 p1 = q.origin + q.axisX, p2 = q.origin + q.axisX + q.axisY, p3 = q.origin + q.axisY;
    const SDL_Vertex v[4] = {{{q.origin.x, q.origin.y}, col, {u0, v0}},
                             {{p1.x, p1.y}, col, {u1, v0}},
                             {{p2.x, p2.y}, col, {u1, v1}},
                             {{p3.x, p3.y}, col, {u0, v1}}};
    // Both triangles share the diagonal from the origin to the opposite corner.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, s->texture, v, 4, kIndices, 6);
}

void SdlRendererBackend::FillRect(Rect r, Color c) {
    if (!mTarget || c.a <= 0) return;
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(mRenderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    const SDL_FRect fr{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(mRenderer, &fr);
}

void SdlRendererBackend::SetScissor(const Rect* screen) {
    if (!mTarget) return;
    if (!screen) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    // A pixel is kept when its centre lies inside: an edge at 10.3 starts at pixel 10, one at 10.6
    // at pixel 11. Rectangles that share an edge therefore neither overlap nor leave a gap. A
    // negative extent collapses to zero.
    const int x0 = static_cast<int>(std::ceil(screen->x - 0.5f)), y0 = static_cast<int>(std::ceil(screen->y - 0.5f));
    const int x1 = static_cast<int>(std::ceil(screen->x + screen->width - 0.5f));
    const int y1 = static_cast<int>(std::ceil(screen->y + screen->height - 0.5f));
    const SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(mRenderer, &clip);
}

bool SdlRendererBackend::ReadFrame(SDL_Surface* out) {
    // The whole target is written into the surface, converted to the surface's format, so the
    // sizes must match exactly or the read would not fit its buffer.
    if (!mTarget || !out || out->w != mWidth || out->h != mHeight) return false;
    return SDL_RenderReadPixels(mRenderer, nullptr, out->format->format, out->pixels, out->pitch) == 0;
}

}  // namespace lw
