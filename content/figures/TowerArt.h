#pragma once
// Paints the energy tower: the plinth (banded in silver or gold by the upgrade skins), the crystal,
// its glow and the small orbiting shards.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw {
class Canvas;
}

namespace lw::content {

class TowerArt {
public:
    static void Plinth(Canvas& c, const FigureDesign& d, PartStyle s);
    static void Crystal(Canvas& c, const FigureDesign& d, PartStyle s);
    static void Glow(Canvas& c, const FigureDesign& d);
    static void Shard(Canvas& c, const FigureDesign& d);
};

}  // namespace lw::content
