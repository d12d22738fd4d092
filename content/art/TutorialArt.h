#pragma once
// Painter family "tutorial": the pointer's white glove (its fingertip at the top, where the
// pointer's pivot goes), the ripple of its tap, the glow on the tile of the first drag and the
// light bubble of the hints.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class TutorialArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
