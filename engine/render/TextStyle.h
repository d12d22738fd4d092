#pragma once
// How a piece of text looks, for text meshes and for text painted into sprites.

#include "engine/core/Math.h"

namespace lw {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    /// Height of the font in pixels at 720p (also canvas pixels when painting).
    int size = 24;
    bool bold = false;
    Color color{1, 1, 1, 1};
    /// Outline around every glyph; 0 for none. Field text is white with a dark outline.
    int outlineWidth = 0;
    Color outlineColor{0.08f, 0.07f, 0.1f, 1};
    /// How the lines of a multi-line text line up.
    TextAlignment alignment = TextAlignment::Center;
    /// Lines wrap at this width in pixels; 0 breaks lines only at '\n'.
    int wrapWidth = 0;
};

}  // namespace lw
