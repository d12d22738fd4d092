#pragma once
// Turns UTF-8 text (NFC, so Vietnamese marks are single glyphs) into a premultiplied image
// through SDL_ttf: the glyphs in the style's colour over their outline.

#include <string_view>

#include "engine/render/PixelImage.h"
#include "engine/render/TextStyle.h"

namespace lw {

class TextRasterizer {
public:
    /// Renders `utf8` into `out`; false (out emptied) for empty text or when the font is
    /// missing or rendering fails (logged once).
    static bool Rasterize(std::string_view utf8, const TextStyle& style, PixelImage& out);
};

}  // namespace lw
