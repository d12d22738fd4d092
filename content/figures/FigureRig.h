#pragma once
// What a rig archetype builds for one figure design: the shared skeleton (bones, slots, skins,
// clips) and every body-part sprite its attachments name, each with the painter that draws it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace lw {
class Canvas;
}

namespace lw::content {

/// How one painted part differs between skins: trim 0 (none), 1 (silver) or 2 (gold); a boss's
/// parts carry the red outline.
struct PartStyle {
    int trim = 0;
    bool boss = false;
};

struct FigurePart {
    std::string sprite;
    /// Size in world units; the texture is this times the style sheet's pixels per unit.
    float width = 0;
    float height = 0;
    std::function<void(Canvas&)> paint;
};

struct FigureRig {
    std::shared_ptr<SkeletonData> data;
    std::vector<FigurePart> parts;
};

}  // namespace lw::content
