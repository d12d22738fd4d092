#pragma once
// Pieces every rig archetype shares: the names of skin variants of a part, the soft ground shadow
// under every unit, and the clip that greys a figure out.

#include <string>
#include <vector>

#include "content/figures/ClipWriter.h"
#include "content/figures/FigureRig.h"
#include "content/figures/RigBuilder.h"

namespace lw::content {

class FigureLooks {
public:
    /// The sprite shared by every figure for its ground shadow (painted by the effects family).
    static constexpr const char* kShadowSprite = "shadow";

    /// The sprite-name ending of a part in that style: "", "_s2", "_s3" or "_boss".
    static std::string Suffix(PartStyle style);
    /// Puts the ground shadow under the figure: an ellipse `width` wide on the slot "shadow".
    static void AttachShadow(RigBuilder& rig, float width, float figureHeight);
    /// A looping clip that shows every slot's "_gray" twin (see RigBuilder::AddGrayForms).
    static void GrayClip(ClipWriter& clip, const std::vector<std::string>& slots);
};

}  // namespace lw::content
