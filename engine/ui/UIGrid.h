#pragma once
// Lays out the children of its object in cells: a row of hero boxes, a page of avatars, a table
// of talent icons. The first cell is centred on the grid's origin; with Horizontal the children
// fill a row to the right and then the next row below, with Vertical a column downwards and then
// the next column to the right. Each child keeps its own z.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace lw {

class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    /// Distance between cell centres, in the grid's local units.
    Vec2 cellSize{1, 1};
    /// Cells per row (Horizontal) or column (Vertical); 0 or less puts every child on one line.
    int maxPerLine = 0;
    /// Inactive children take no cell (hidden hero boxes close up).
    bool hideInactive = true;

    /// Raised after each Reposition, with the new content size.
    Event<UIGrid&> OnReposition;

    /// Lays the children out once the object is first live.
    void Start() override { Reposition(); }
    /// Lays the children out now; call it after adding, removing or (de)activating children.
    void Reposition();
    /// Children laid out by the last Reposition.
    int ItemCount() const { return mItemCount; }
    /// Width and height of the cells used by the last Reposition (columns x cellSize.x,
    /// rows x cellSize.y): the content length a scroll view around the grid needs.
    Vec2 ContentSize() const { return mContentSize; }

private:
    int mItemCount = 0;
    Vec2 mContentSize;
};

}  // namespace lw
