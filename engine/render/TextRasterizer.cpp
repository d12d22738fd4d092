/*
 * Renders the text once for the fill and, with an outline, a second time in a wider font for the
 * rim. Only the coverage of these white renderings is used; colours are multiplied in afterwards,
 * and the fill is composed over the rim pixel by pixel.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"

namespace lw {
namespace {
int wrapAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Glyph coverage (0..255) of white text, as an ARGB8888 surface; null on failure.
SDL_Surface* coverage(TTF_Font* font, const std::string& text, const TextStyle& style) {
    // The alignment is a setting of the font object, which comes from a cache, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, wrapAlign(style.alignment));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // The first surface is freed whether or not the conversion worked; the caller frees the one
    // returned.
    SDL_FreeSurface(s);
    return converted;
}

std::uint32_t alphaAt(const SDL_Surface* s, int x, int y) {
    // Outside the surface counts as no coverage, so the fill can be read at an offset without
    // bounds checks in the loop.
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24;
}
}  // namespace

bool TextRasterizer::Rasterize(std::string_view utf8, const TextStyle& style, PixelImage& out) {
    out = {};
    if (utf8.empty()) return false;
    TTF_Font* font = FontCache::Get(style.size, style.bold);
    const int o = std::max(0, style.outlineWidth);
    TTF_Font* outlineFont = o > 0 ? FontCache::Get(style.size, style.bold, o) : nullptr;
    if (!font || (o > 0 && !outlineFont)) return false;

    const std::string text(utf8);
    SDL_Surface* fill = coverage(font, text, style);
    SDL_Surface* rim = outlineFont ? coverage(outlineFont, text, style) : nullptr;
    if (!fill || (outlineFont && !rim)) {
        Log::WarnOnce("render", "text:" + text, "cannot render the text '" + text + "': " + TTF_GetError());
        if (fill) SDL_FreeSurface(fill);
        if (rim) SDL_FreeSurface(rim);
        return false;
    }

    // The outline font's glyphs are `o` pixels bigger on every side: the fill sits inside.
    const int w = rim ? std::max(rim->w, fill->w + 2 * o) : fill->w;
    const int h = rim ? std::max(rim->h, fill->h + 2 * o) : fill->h;
    out = PixelImage(w, h);
    const std::uint32_t fillPixel = PixelImage::Pack(style.color);
    const std::uint32_t rimPixel = PixelImage::Pack(style.outlineColor);
    auto scaled = [](std::uint32_t p, std::uint32_t a) {
        // Adding 127 before dividing by 255 rounds to nearest, and full coverage leaves a channel
        // unchanged.
        return ((((p >> 24) & 0xffu) * a + 127) / 255) << 24 | ((((p >> 16) & 0xffu) * a + 127) / 255) << 16 |
               ((((p >> 8) & 0xffu) * a + 127) / 255) << 8 | (((p & 0xffu) * a + 127) / 255);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // With an outline of 2, output pixel (2, 2) reads the fill's (0, 0). Without one, o is
            // 0 and nothing shifts.
            const std::uint32_t af = alphaAt(fill, x - o, y - o);
            std::uint32_t p = scaled(fillPixel, af);
            if (rim) {
                const std::uint32_t below = scaled(rimPixel, alphaAt(rim, x, y));
                // The rim shows through what the fill leaves: a fill alpha of 100 keeps 155 of an
                // opaque rim, adding up to 255.
                const std::uint32_t keep = 255 - (p >> 24);
                p += scaled(below, keep);
            }
            out.At(x, y) = p;
        }
    }
    SDL_FreeSurface(fill);
    if (rim) SDL_FreeSurface(rim);
    return true;
}

}  // namespace lw
