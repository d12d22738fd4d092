/*
 * Recolours a single colour or a whole surface by multiplying red, green and blue with a 3x3
 * matrix chosen by the deficiency. The surface version unpacks each pixel to 0..1, runs it through
 * the colour version and packs it back with its alpha unchanged.
 */
#include "engine/render/ColourVision.h"

#include <SDL.h>

#include <algorithm>

namespace lw {
namespace {
using Matrix = float[3][3];
// Each row yields one output channel and sums to about 1, so greys stay grey.
constexpr Matrix kProtanopia = {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}};
constexpr Matrix kDeuteranopia = {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

Color ColourVision::Simulate(Color c, ColourVisionDeficiency kind) {
    const Matrix& m = kind == ColourVisionDeficiency::Protanopia ? kProtanopia : kDeuteranopia;
    // The clamp is needed because coefficients below 0 and above 1 overshoot: pure green under
    // protanopia gives red 1.05.
    return {Clamp01(m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b), Clamp01(m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b),
            Clamp01(m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b), c.a};
}

bool ColourVision::Simulate(SDL_Surface* surface, ColourVisionDeficiency kind) {
    if (!surface || surface->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may include padding, so the row is found before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            const Color s = Simulate({r / 255.0f, g / 255.0f, b / 255.0f, 1}, kind);
            // Adding 0.5 rounds to nearest, since the cast truncates.
            row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(s.r * 255 + 0.5f), static_cast<Uint8>(s.g * 255 + 0.5f),
                                 static_cast<Uint8>(s.b * 255 + 0.5f), a);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

std::optional<ColourVisionDeficiency> ColourVision::Named(const std::string& name) {
    if (name == "protanopia") return ColourVisionDeficiency::Protanopia;
    if (name == "deuteranopia") return ColourVisionDeficiency::Deuteranopia;
    return std::nullopt;
}

}  // namespace lw
