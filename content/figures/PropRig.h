#pragma once
// The obstacles a stage sets on tiles: a boulder, a broken pillar, an ice block, a lava rock, a
// tombstone. One body that idles with a glint and crumbles when destroyed.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class PropRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
