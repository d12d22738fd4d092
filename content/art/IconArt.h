#pragma once
// Painter family "icon": hero portraits and hero-bar icons, skill and talent icons, currency
// and status icons, grades, ranks, hero name plates, shop and gift pictures.

#include "content/art/PainterFamilies.h"

namespace lw::content {

class IconArt {
public:
    static void Register(PainterFamilies& families);
};

}  // namespace lw::content
