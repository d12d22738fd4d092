#pragma once
// Painter family "tile": the battle grid's tiles of each land (a light and a dark checker) and
// the green and red placement markers.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class TileArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
