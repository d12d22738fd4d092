#pragma once
// Painter families "hud" and "button": the battle HUD's plates, bars and markers, and the big
// round-cornered buttons of every screen, each with its pictogram.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class HudArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
