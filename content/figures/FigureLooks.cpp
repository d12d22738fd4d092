#include "content/figures/FigureLooks.h"

#include <algorithm>

namespace lw::content {

std::string FigureLooks::Suffix(PartStyle style) {
    if (style.boss) return "_boss";
    if (style.trim == 1) return "_s2";
    if (style.trim >= 2) return "_s3";
    return "";
}

void FigureLooks::AttachShadow(RigBuilder& rig, float width, float figureHeight) {
    // Wide and flat, a little wider than the feet, never taller than a tenth of the figure.
    const float w = std::max(width, figureHeight * 0.4f);
    rig.AttachListed(SkeletonData::kDefaultSkin, "shadow", "shadow", kShadowSprite, w, std::min(w * 0.3f, figureHeight * 0.12f),
                     {0, 0}, 0);
}

void FigureLooks::GrayClip(ClipWriter& clip, const std::vector<std::string>& slots) {
    for (const auto& s : slots) {
        if (s == "shadow") continue;
        clip.Show(s, 0, s + "_gray");
    }
}

}  // namespace lw::content
