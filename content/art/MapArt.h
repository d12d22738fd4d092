#pragma once
// Painter family "map": the title and home screens, the land buttons and their pressed and
// locked highlights, the land maps with their paths, the stage buttons, and the shrine of each
// land that stands behind its Goddess.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class MapArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
