#pragma once
// The flying rig: a body hovering above its shadow, a head, two wings (or, for wraiths, two ragged
// arms) and a tail. Imps, wraiths, gargoyles and drakes.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class FlyerRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
