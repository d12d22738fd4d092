/*
 * Looks up a design's features and clips by exact name; a clip pointer holds while the clip list
 * is unchanged.
 */
#include "content/figures/FigureDesign.h"

#include <algorithm>

namespace lw::content {

bool FigureDesign::Has(const std::string& feature) const {
    return std::find(features.begin(), features.end(), feature) != features.end();
}

const ClipPlan* FigureDesign::Clip(const std::string& clip) const {
    for (const auto& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

}  // namespace lw::content
