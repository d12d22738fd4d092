#pragma once
// Painter family "background": the battle backgrounds bg_1..bg_10 (two hours of each land: a
// day scene and a later one) and their foreground strips, painted from the land palettes.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class BackgroundArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
