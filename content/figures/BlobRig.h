#pragma once
// The blob rig: one squashing body with its face, and a piece on top (a fuse, a sprout). Slimes,
// the snowball that bursts and the magma blob.

#include "content/figures/FigureDesign.h"
#include "content/figures/FigureRig.h"

namespace lw::content {

class BlobRig {
public:
    static FigureRig Build(const FigureDesign& design);
};

}  // namespace lw::content
