#pragma once
// The four-legged rig: a body with a head at the front, a tail at the back, two pairs of legs
// (the far pair behind the body) and, for the sphinx and the bone dragon, a pair of wings.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class QuadrupedRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
