#pragma once
// Painter family "panel": dialog frames (dark translucent slate with a gold rim), ribbons,
// boxes, slots, tabs, selection frames and the loading bar.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class PanelArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
