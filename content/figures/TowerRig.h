#pragma once
// The energy tower: a stone plinth and a floating crystal with two orbiting shards, glowing
// brighter before each seed. Its upgrade skins band the plinth in silver, then gold, and grow the
// crystal.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class TowerRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
