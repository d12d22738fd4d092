#pragma once
// The Goddess of a land: a winged figure floating in front of her land's shrine, with a halo and a
// staff. Clips: born, stay, hurt, atk0 (the ultimate) and die.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class GoddessRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
