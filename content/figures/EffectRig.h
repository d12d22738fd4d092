#pragma once
// The rig of an effect: one catalogued sprite on one bone, posed by its clips (a burst that pops,
// a ring that rises, a strike that falls from the sky and lands at its "attack" event, a charge
// that swells, a sweep that wobbles while it flies), so effect templates get completion and event
// callbacks like any figure.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class EffectRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
