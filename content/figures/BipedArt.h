#pragma once
// Paints the parts of the two-legged figures (heroes, goblins, mummies, skeletons, brutes, the
// stage marker): the head with its headgear, the torso and its trim, limbs, hands, weapons and the
// boss crown. Each paints to the whole canvas it is given; the rig chooses the canvas size.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw {
class Canvas;
}

namespace lw::content {

class BipedArt {
public:
    /// Share of the head sprite's side that the head circle's diameter takes (the rest is room
    /// for hats, ears and crests), and where its centre sits (fraction of the side from the top).
    static constexpr float kHeadShare = 1 / 1.9f;
    static constexpr float kHeadCentreY = 0.58f;

    static void Head(Canvas& c, const FigureDesign& d, PartStyle s);
    static void Torso(Canvas& c, const FigureDesign& d, PartStyle s);
    /// The silver or gold band, belt and shoulder piece drawn over the torso in the upgrade skins.
    static void Trim(Canvas& c, const FigureDesign& d, PartStyle s);
    static void Arm(Canvas& c, const FigureDesign& d, PartStyle s, bool front);
    static void Hand(Canvas& c, const FigureDesign& d, PartStyle s);
    static void Leg(Canvas& c, const FigureDesign& d, PartStyle s, bool front);
    /// The weapon named by `kind` (the design's weapon, or its offhand), painted along the canvas's
    /// long side from grip end (left) to tip (right).
    static void Weapon(Canvas& c, const FigureDesign& d, PartStyle s, const std::string& kind);
    /// The gold crown a boss wears (any archetype).
    static void Crown(Canvas& c);
};

}  // namespace lw::content
