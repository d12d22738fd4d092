/*
 * Rasterises on the CPU through two paths that share one set of rules. Textures sit in a table of
 * slots, and a handle names a slot plus the generation it was made in, so each draw begins by
 * resolving its handle. A quad then goes either to the plain copy or to the bilinear resampler;
 * both clip to the scissor, multiply by the tint and blend source-over into the frame. Pixels are
 * premultiplied ARGB words throughout. When the frame could not be created its pointer stays null
 * and drawing calls return without effect.
 */
#include "engine/render/SurfaceBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace lw {
namespace {
// Per-channel factors 0..256 of a tint, applied to premultiplied texels.
struct TintFactors {
    // The scale ends at 256, not 255, so that a shift by 8 undoes a full factor exactly: 255 * 256
    // >> 8 is 255 again.
    std::uint32_t r, g, b, a;
    bool identity;
};

TintFactors factorsOf(Color c) {
    auto f = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    TintFactors t{f(c.r * a), f(c.g * a), f(c.b * a), f(a), false};
    t.identity = t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256;
    return t;
}

inline std::uint32_t modulate(std::uint32_t s, const TintFactors& t) {
    return (((s >> 24) * t.a) >> 8) << 24 | ((((s >> 16) & 0xffu) * t.r) >> 8) << 16 |
           ((((s >> 8) & 0xffu) * t.g) >> 8) << 8 | (((s & 0xffu) * t.b) >> 8);
}

// Multiplies all four channels by k/256, two channels per multiply.
inline std::uint32_t scale(std::uint32_t c, std::uint32_t k) {
    // Red and blue sit 16 bits apart, and 255 * 256 still fits in 16 bits, so neither product
    // spills into the other for k up to 256. Alpha and green are shifted down before the multiply,
    // which leaves their results already in place.
    return (((c & 0x00ff00ffu) * k) >> 8 & 0x00ff00ffu) | (((c >> 8) & 0x00ff00ffu) * k & 0xff00ff00u);
}

// Source-over for premultiplied pixels.
inline void blend(std::uint32_t& d, std::uint32_t s) {
    // The sum stays within a byte only while no colour channel of s exceeds its alpha. Over a
    // white pixel, a = 128 keeps 255 * 128 >> 8 = 127, and 127 + 128 = 255; a carry would run into
    // the next channel.
    const std::uint32_t a = s >> 24;
    if (a == 0) return;
    d = a == 255 ? s : s + scale(d, 256 - a);
}

inline std::uint32_t lerp(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    // The weights add up to 256, so a lane never outgrows its 16 bits. From 0 to 200 with w = 64
    // gives 50.
    const std::uint32_t iw = 256 - w;
    const std::uint32_t rb = (((p & 0x00ff00ffu) * iw + (q & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    const std::uint32_t ag = (((p >> 8) & 0x00ff00ffu) * iw + ((q >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

// The whole pixels px in [first, end) with 0 <= a + k * px < 1.
void unitSpan(float a, float k, int& first, int& end) {
    // Zero is inside and one is outside, so both ends round up. With a = -0.25 and k = 0.5 the
    // span is [1, 3): pixels 1 and 2 give 0.25 and 0.75.
    if (k > 0) {
        first = static_cast<int>(std::ceil(-a / k));
        end = static_cast<int>(std::ceil((1 - a) / k));
    } else if (k < 0) {
        // Falling values swap the ends: the bound at one comes first and is excluded, hence floor
        // plus one. With a = 1 and k = -0.25 the span is [1, 5), from 0.75 down to 0.
        first = static_cast<int>(std::floor((1 - a) / k)) + 1;
        end = static_cast<int>(std::floor(-a / k)) + 1;
    } else if (a >= 0 && a < 1) {
        // The value is the same along the whole row, so this span is wide enough to leave the
        // limits to the caller's other bounds.
        first = -1 << 30;
        end = 1 << 30;
    } else {
        first = end = 0;
    }
}

bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
bool whole(float v) { return near(v, std::round(v)); }
}  // namespace

SurfaceBackend::SurfaceBackend(int width, int height) {
    mFrame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!mFrame) {
        Log::Error("render", std::string("cannot create the ") + std::to_string(width) + "x" + std::to_string(height) +
                                 " frame surface: " + SDL_GetError());
        return;
    }
    // The scissor starts out zero-sized, which would clip away everything drawn.
    SetScissor(nullptr);
}

SurfaceBackend::~SurfaceBackend() {
    if (mFrame) SDL_FreeSurface(mFrame);
}

bool SurfaceBackend::ResizeFrame(int width, int height) {
    if (mFrame && mFrame->w == width && mFrame->h == height) return true;
    // The new surface is made before the old one is freed, so a failure leaves the old frame
    // usable. The picture is not carried over, and a pointer taken from frame() before a
    // successful change of size must be fetched again.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) {
        Log::Error("render", std::string("cannot create the ") + std::to_string(width) + "x" + std::to_string(height) +
                                 " frame surface: " + SDL_GetError());
        return false;
    }
    if (mFrame) SDL_FreeSurface(mFrame);
    mFrame = frame;
    // The old scissor could reach outside a smaller frame, and the drawing loops rely on it for
    // their bounds.
    SetScissor(nullptr);
    return true;
}

TextureHandle SurfaceBackend::CreateTexture(PixelImage image) {
    // The drawing code indexes texels from width and height alone, so the pixel count has to match
    // them here. The product is taken in size_t to keep large sizes from overflowing int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        Log::Error("render", "cannot create a texture from an empty or malformed image");
        return {};
    }
    std::uint32_t slot;
    if (!mFreeSlots.empty()) {
        // A reused slot keeps the generation that DestroyTexture raised, so handles to its former
        // texture do not match the new one.
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(mSlots.size());
        mSlots.emplace_back();
    }
    Slot& s = mSlots[slot];
    // Opacity must be read before the move on the next line empties the image.
    s.opaque = image.IsOpaque();
    s.image = std::move(image);
    s.used = true;
    return {serial(), slot, s.generation};
}

const SurfaceBackend::Slot* SurfaceBackend::Find(TextureHandle t) const {
    if (!Owns(t) || t.slot >= mSlots.size()) return nullptr;
    const Slot& s = mSlots[t.slot];
    return s.used && s.generation == t.generation ? &s : nullptr;
}

void SurfaceBackend::DestroyTexture(TextureHandle t) {
    // A stale or repeated destroy stops here; otherwise the slot could enter the free list twice
    // and be given to two textures.
    if (!Find(t)) return;
    Slot& s = mSlots[t.slot];
    s.used = false;
    ++s.generation;
    s.image = {};
    mFreeSlots.push_back(t.slot);
}

void SurfaceBackend::Clear(Color color) {
    if (!mFrame) return;
    color.a = 1;  // the screen has no transparency
    const std::uint32_t p = PixelImage::Pack(color);
    for (int y = 0; y < mFrame->h; ++y) {
        // The pitch is in bytes and may exceed the row's pixels, so the row address is worked out
        // in bytes before the cast.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(mFrame->pixels) + y * mFrame->pitch);
        std::fill(row, row + mFrame->w, p);
    }
}

void SurfaceBackend::SetScissor(const Rect* screen) {
    if (!mFrame) return;
    if (!screen) {
        mScissor = {0, 0, mFrame->w, mFrame->h};
        return;
    }
    // A pixel belongs to the rectangle when its centre does, with the left edge included and the
    // right one not: x = 10.5 and width 4 keep pixels 10 to 13. Rectangles sharing an edge
    // therefore neither overlap nor leave a gap. The far edges are clamped from x0 and y0 up, so a
    // rectangle off the frame gets size zero, not a negative one.
    const int x0 = std::clamp(static_cast<int>(std::ceil(screen->x - 0.5f)), 0, mFrame->w);
    const int y0 = std::clamp(static_cast<int>(std::ceil(screen->y - 0.5f)), 0, mFrame->h);
    const int x1 = std::clamp(static_cast<int>(std::ceil(screen->x + screen->width - 0.5f)), x0, mFrame->w);
    const int y1 = std::clamp(static_cast<int>(std::ceil(screen->y + screen->height - 0.5f)), y0, mFrame->h);
    mScissor = {x0, y0, x1 - x0, y1 - y0};
}

void SurfaceBackend::FillRect(Rect r, Color color) {
    if (!mFrame || color.a <= 0) return;
    const SDL_Rect keep = mScissor;
    // Same centre rule as in SetScissor. A rectangle outside the scissor ends up with its end
    // before its start, and the loops do not run.
    const int x0 = std::max(static_cast<int>(std::ceil(r.x - 0.5f)), keep.x);
    const int y0 = std::max(static_cast<int>(std::ceil(r.y - 0.5f)), keep.y);
    const int x1 = std::min(static_cast<int>(std::ceil(r.x + r.width - 0.5f)), keep.x + keep.w);
    const int y1 = std::min(static_cast<int>(std::ceil(r.y + r.height - 0.5f)), keep.y + keep.h);
    const std::uint32_t p = PixelImage::Pack(color);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(mFrame->pixels) + y * mFrame->pitch);
        for (int x = x0; x < x1; ++x) blend(row[x], p);
    }
}

void SurfaceBackend::DrawQuad(TextureHandle texture, const TexturedQuad& q) {
    const Slot* tex = Find(texture);
    if (!tex || !mFrame || q.tint.a <= 0) return;
    const Rect& s = q.source;
    if (s.width <= 0 || s.height <= 0) return;
    const bool axisAligned = near(q.axisX.y, 0) && near(q.axisY.x, 0);
    // The sign is ignored because a negative axis only mirrors: a 64 pixel wide source with
    // axisX.x = -64 is still copied, flipped.
    const bool unitScale = near(std::fabs(q.axisX.x), s.width) && near(std::fabs(q.axisY.y), s.height);
    if (axisAligned && unitScale && whole(s.x) && whole(s.y) && whole(s.width) && whole(s.height)) {
        CopyQuad(*tex, q, q.axisX.x < 0, q.axisY.y < 0);
    } else {
        ResampleQuad(tex->image, q);
    }
}

void SurfaceBackend::CopyQuad(const Slot& slot, const TexturedQuad& q, bool flipX, bool flipY) {
    const PixelImage& tex = slot.image;
    const int sx = static_cast<int>(std::round(q.source.x)), sy = static_cast<int>(std::round(q.source.y));
    const int w = static_cast<int>(std::round(q.source.width)), h = static_cast<int>(std::round(q.source.height));
    // The copy reads texels without clamping, so a source that leaves the texture is not drawn at
    // all.
    if (sx < 0 || sy < 0 || sx + w > tex.width || sy + h > tex.height) return;
    // Snapped to whole pixels so a sprite at its own size stays texel-sharp.
    const int left = static_cast<int>(std::floor(std::min(q.origin.x, q.origin.x + q.axisX.x) + 0.5f));
    // A mirrored quad has its origin at the far edge, so the smaller end is taken: origin 110 with
    // axis -64 starts at 46.
    const int top = static_cast<int>(std::floor(std::min(q.origin.y, q.origin.y + q.axisY.y) + 0.5f));
    const int x0 = std::max(left, mScissor.x), x1 = std::min(left + w, mScissor.x + mScissor.w);
    const int y0 = std::max(top, mScissor.y), y1 = std::min(top + h, mScissor.y + mScissor.h);
    if (x0 >= x1 || y0 >= y1) return;
    const TintFactors t = factorsOf(q.tint);
    for (int y = y0; y < y1; ++y) {
        const int ty = sy + (flipY ? h - 1 - (y - top) : y - top);
        const std::uint32_t* src = tex.pixels.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex.width);
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(mFrame->pixels) + y * mFrame->pitch);
        if (!flipX) {
            const std::uint32_t* sp = src + sx + (x0 - left);
            // An opaque, untinted row would replace each pixel anyway, so it is copied without
            // reading the frame.
            if (t.identity && slot.opaque) {
                std::copy(sp, sp + (x1 - x0), row + x0);
            } else if (t.identity) {
                for (int x = x0; x < x1; ++x) blend(row[x], *sp++);
            } else {
                for (int x = x0; x < x1; ++x) blend(row[x], modulate(*sp++, t));
            }
        } else {
            // Mirrored rows are read backwards. With w = 8 and three pixels clipped at the left,
            // reading starts at texel 4 of the source row.
            const std::uint32_t* sp = src + sx + (w - 1 - (x0 - left));
            for (int x = x0; x < x1; ++x) blend(row[x], t.identity ? *sp-- : modulate(*sp--, t));
        }
    }
}

void SurfaceBackend::ResampleQuad(const PixelImage& tex, const TexturedQuad& q) {
    const Vec2 o = q.origin, ax = q.axisX, ay = q.axisY;
    // A determinant near zero means the quad has collapsed to a line or point, and the inverse
    // mapping below would divide by it.
    const float det = ax.x * ay.y - ay.x * ax.y;
    if (std::fabs(det) < 1e-6f) return;
    // Screen point -> (u, v) in the unit square of the source.
    const float dudx = ay.y / det, dudy = -ay.x / det, dvdx = -ax.y / det, dvdy = ax.x / det;

    const float xs[4] = {o.x, o.x + ax.x, o.x + ay.x, o.x + ax.x + ay.x};
    const float ys[4] = {o.y, o.y + ax.y, o.y + ay.y, o.y + ax.y + ay.y};
    const int bx0 = std::max(static_cast<int>(std::floor(*std::min_element(xs, xs + 4))), mScissor.x);
    const int bx1 = std::min(static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))), mScissor.x + mScissor.w);
    const int by0 = std::max(static_cast<int>(std::floor(*std::min_element(ys, ys + 4))), mScissor.y);
    const int by1 = std::min(static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))), mScissor.y + mScissor.h);
    if (bx0 >= bx1 || by0 >= by1) return;

    // Texels that may be read: the source rectangle, within the texture.
    const int tx0 = std::clamp(static_cast<int>(std::floor(q.source.x)), 0, tex.width - 1);
    // Clamping to the source rectangle keeps the filter from mixing in texels that lie next to it
    // in the same texture.
    const int ty0 = std::clamp(static_cast<int>(std::floor(q.source.y)), 0, tex.height - 1);
    const int tx1 = std::clamp(static_cast<int>(std::ceil(q.source.x + q.source.width)) - 1, tx0, tex.width - 1);
    const int ty1 = std::clamp(static_cast<int>(std::ceil(q.source.y + q.source.height)) - 1, ty0, tex.height - 1);
    const TintFactors t = factorsOf(q.tint);
    const float sw = q.source.width, sh = q.source.height;
    // Texels moved per screen pixel, in 16.16: a 64 texel source across 128 pixels steps by 0.5,
    // or 32768. Rows start afresh from floats, so rounding error builds up only along one row.
    const std::int32_t dtx = static_cast<std::int32_t>(std::lround(sw * dudx * 65536.0f));
    const std::int32_t dty = static_cast<std::int32_t>(std::lround(sh * dvdx * 65536.0f));

    for (int py = by0; py < by1; ++py) {
        const float cy = static_cast<float>(py) + 0.5f - o.y;
        // u and v at the centre of pixel 0 of this row.
        const float u0 = dudx * (0.5f - o.x) + dudy * cy;
        const float v0 = dvdx * (0.5f - o.x) + dvdy * cy;
        int ua, ub, va, vb;
        unitSpan(u0, dudx, ua, ub);
        unitSpan(v0, dvdx, va, vb);
        // Limiting x to where u and v are both in the unit square spares the inner loop any inside
        // test, also for rotated quads.
        const int x0 = std::max({bx0, ua, va}), x1 = std::min({bx1, ub, vb});
        if (x0 >= x1) continue;
        const float fx = static_cast<float>(x0);
        // Fixed point 16.16 texel coordinates, minus half a texel for bilinear centres.
        std::int32_t tx = static_cast<std::int32_t>(std::lround((q.source.x + sw * (u0 + dudx * fx)) * 65536.0f)) - 32768;
        std::int32_t ty = static_cast<std::int32_t>(std::lround((q.source.y + sh * (v0 + dvdx * fx)) * 65536.0f)) - 32768;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(mFrame->pixels) + py * mFrame->pitch);
        for (int x = x0; x < x1; ++x, tx += dtx, ty += dty) {
            // The shift rounds down for negatives too: -32768 gives texel -1 with weight 128, and
            // clamping turns both neighbours into the edge texel.
            const int ix = tx >> 16, iy = ty >> 16;
            const std::uint32_t wx = static_cast<std::uint32_t>(tx >> 8) & 0xffu;
            const std::uint32_t wy = static_cast<std::uint32_t>(ty >> 8) & 0xffu;
            const int xa = std::clamp(ix, tx0, tx1), xb = std::clamp(ix + 1, tx0, tx1);
            const int ya = std::clamp(iy, ty0, ty1), yb = std::clamp(iy + 1, ty0, ty1);
            const std::uint32_t* ra = tex.pixels.data() + static_cast<std::size_t>(ya) * static_cast<std::size_t>(tex.width);
            const std::uint32_t* rb = tex.pixels.data() + static_cast<std::size_t>(yb) * static_cast<std::size_t>(tex.width);
            const std::uint32_t p00 = ra[xa], p10 = ra[xb], p01 = rb[xa], p11 = rb[xb];
            if ((p00 | p10 | p01 | p11) == 0) continue;  // the transparent margin around a shape
            std::uint32_t p = lerp(lerp(p00, p10, wx), lerp(p01, p11, wx), wy);
            if (!t.identity) p = modulate(p, t);
            blend(row[x], p);
        }
    }
}

bool SurfaceBackend::ReadFrame(SDL_Surface* out) {
    // SDL_ConvertPixels changes the format but does not scale, so the sizes must be equal.
    if (!mFrame || !out || out->w != mFrame->w || out->h != mFrame->h) return false;
    return SDL_ConvertPixels(mFrame->w, mFrame->h, mFrame->format->format, mFrame->pixels, mFrame->pitch,
                             out->format->format, out->pixels, out->pitch) == 0;
}

}  // namespace lw
