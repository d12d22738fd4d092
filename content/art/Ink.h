#pragma once
// The pen every painter draws with: the dark outline of the look and the one soft shade and one
// highlight on each shape. Boss parts use the red boss outline, a little thicker.

#include <algorithm>

#include "content/art/StyleSheet.h"
#include "engine/render/Canvas.h"

namespace lw::content {

struct Ink {
    Color outline{0.11f, 0.1f, 0.14f, 1};
    /// Pixels of the outline (centred on the edge).
    float width = 3;

    static Ink Of(const StyleSheet& style) { return {style.outline, style.outlineWidth}; }
    static Ink Boss(const StyleSheet& style) { return {style.bossOutline, style.outlineWidth + 1}; }
    /// The same pen, no thicker than `share` of `size` (small parts keep some fill).
    Ink Fit(float size, float share = 0.14f) const { return {outline, std::min(width, std::max(1.5f, size * share))}; }

    ShapeStyle Toon(Paint fill, float shade = 0.22f, float highlight = 0.3f) const {
        return {fill, outline, width, shade, highlight};
    }
    /// Outlined, no shade or highlight: small details that would turn to mush.
    ShapeStyle Flat(Paint fill) const { return {fill, outline, width, 0, 0}; }
};

}  // namespace lw::content
