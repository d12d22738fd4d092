#pragma once
// Paints the Goddess of a land and the shrine she stands before: her robe, feathered wings and
// halo (head, arms and staff come from the biped painters), and one shrine per land (a vine arch in
// the meadow, a sandstone gate in the desert, an ice arch, a basalt arch with braziers, a gothic
// arch under the moon).

#include "content/figures/FigureDesign.h"

namespace lw {
class Canvas;
}

namespace lw::content {

class GoddessArt {
public:
    static void Robe(Canvas& c, const FigureDesign& d);
    static void Wing(Canvas& c, const FigureDesign& d, bool near);
    static void Halo(Canvas& c, const FigureDesign& d);
    static void Shrine(Canvas& c, int land);
};

}  // namespace lw::content
