#pragma once
// Paints the parts of the beasts: four-legged bodies, heads, legs, tails and wings (boars, jackals,
// scorpions, wolves, mammoths, salamanders, the sphinx and the bone dragon), the blobs (slimes,
// the snowball, the magma blob) and the flyers (imps, wraiths, gargoyles, drakes). Each paints to
// the whole canvas it is given; figures face right.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw {
class Canvas;
}

namespace lw::content {

class BeastArt {
public:
    static void QuadBody(Canvas& c, const FigureDesign& d, PartStyle s);
    static void QuadHead(Canvas& c, const FigureDesign& d, PartStyle s);
    static void QuadLeg(Canvas& c, const FigureDesign& d, PartStyle s, bool near);
    static void Tail(Canvas& c, const FigureDesign& d, PartStyle s);
    static void Wing(Canvas& c, const FigureDesign& d, PartStyle s, bool near);

    static void BlobBody(Canvas& c, const FigureDesign& d, PartStyle s);
    /// What sits on a blob: the snowball's fuse, the king slime's drip crest.
    static void BlobTop(Canvas& c, const FigureDesign& d, PartStyle s);

    static void FlyerBody(Canvas& c, const FigureDesign& d, PartStyle s);
    static void FlyerHead(Canvas& c, const FigureDesign& d, PartStyle s);
    /// The wraiths' ragged arm in place of wings.
    static void WraithArm(Canvas& c, const FigureDesign& d, PartStyle s, bool near);
};

}  // namespace lw::content
