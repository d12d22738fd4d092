/*
 * Numbers the children in one pass, turns each number into a cell position, and sizes the content
 * from the lines used.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"

namespace lw {

void UIGrid::Reposition() {
    const int perLine = maxPerLine > 0 ? maxPerLine : INT_MAX;
    int placed = 0;
    int lines = 0, along = 0;  // lines used, and the longest line
    for (const auto& child : gameObject()->children()) {
        // A skipped child leaves placed unchanged, so the next one takes its cell.
        if (!child->IsLive() || (hideInactive && !child->activeSelf())) continue;
        const int inLine = placed % perLine;
        const int line = placed / perLine;
        const int column = arrangement == Arrangement::Horizontal ? inLine : line;
        const int row = arrangement == Arrangement::Horizontal ? line : inLine;
        const Vec3 old = child->localPosition();
        child->SetLocalPosition({static_cast<float>(column) * cellSize.x, -static_cast<float>(row) * cellSize.y, old.z});
        ++placed;
        lines = line + 1;
        along = std::max(along, inLine + 1);
    }
    mItemCount = placed;
    const int columns = arrangement == Arrangement::Horizontal ? along : lines;
    const int rows = arrangement == Arrangement::Horizontal ? lines : along;
    mContentSize = {static_cast<float>(columns) * cellSize.x, static_cast<float>(rows) * cellSize.y};
    // Comes last so that handlers read the new count and size.
    OnReposition.Raise(*this);
}

}  // namespace lw
