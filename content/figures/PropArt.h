#pragma once
// Paints the obstacles: a mossy boulder, a broken sandstone pillar, an ice block, a lava rock with
// glowing seams, a tombstone. Each sits on the bottom edge of its canvas.

#include "content/figures/FigureDesign.h"

namespace lw {
class Canvas;
}

namespace lw::content {

class PropArt {
public:
    /// The obstacle whose shape is the design's `head` ("boulder", "pillar", "iceblock",
    /// "lavarock", "tomb"); anything else paints a crate.
    static void Body(Canvas& c, const FigureDesign& d);
    /// Width over height of the shape, so the rig sizes its canvas.
    static float Aspect(const std::string& shape);
};

}  // namespace lw::content
