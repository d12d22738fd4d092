#pragma once
// The open fonts, by pixel size, weight and outline width. DejaVu Sans and DejaVu Sans Bold
// (they carry the Vietnamese marks) from fonts-dejavu-core unless the files are set otherwise.
// A font that cannot be opened is logged once and text in it is skipped.

#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace lw {

class FontCache {
public:
    static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// The font at a pixel size (clamped to 1..512), bold or regular, whose glyphs are grown by
    /// an outline of `outline` pixels; nullptr when its file cannot be opened.
    static TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
    /// Uses other font files from now on (closes the open fonts).
    static void SetFontFiles(std::string regular, std::string bold);
    /// Closes every open font.
    static void Clear();
};

}  // namespace lw
