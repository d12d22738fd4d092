#pragma once
// The two-legged rig: hip, torso, head, two arms with hands, two legs, a weapon in the front hand
// and an offhand piece. Humanoids (heroes, goblins, skeletons), brutes (trolls, golems, giants:
// broad torso, small head, long arms, short legs) and the stage marker are the same bones in
// other proportions. Poses follow the clip manner ("shoot", "swing", "cast", "slam", ...).

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class BipedRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
