#pragma once
// Colour arithmetic shared by every painter: the one soft shade and one highlight of the look are
// derived from a base colour here, so the whole game shades alike.

#include <algorithm>
#include <string_view>

#include "engine/core/Math.h"

namespace lw::content {

/// Parses "#rrggbb" (or "#rrggbbaa"); anything else gives `fallback`, and `ok` (if given) says which.
Color ParseHexColor(std::string_view text, Color fallback, bool* ok = nullptr);

inline Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
/// Towards black by `amount` (0..1), keeping alpha: the soft shade.
inline Color Shade(Color c, float amount = 0.22f) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}
/// Towards white by `amount` (0..1), keeping alpha: the highlight.
inline Color Light(Color c, float amount = 0.35f) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
/// Rec. 601 luma: the grey a colour reads as.
inline float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace lw::content
