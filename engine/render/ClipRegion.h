#pragma once
// Keeps what lies under this object inside a rectangle of its frame: a scroll list's window.
// Renderers of this object and of everything below it draw only inside the rectangle, and a
// touch outside it does not reach their colliders (a list button scrolled out of sight cannot be
// tapped). Nested regions intersect. The rectangle follows the object's position and scale;
// rotation is not taken into account.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace lw {

class ClipRegion : public Component {
public:
    ClipRegion();
    ~ClipRegion() override;

    /// Width and height in the object's units, centred on the object plus `offset`.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    /// The rectangle in the world (x, y of its bottom-left corner).
    Rect WorldRect() const;

    /// The intersection of the enabled regions on `object` and its ancestors; none when no
    /// region applies. An empty intersection gives a rectangle of no size.
    static std::optional<Rect> ClipOf(const GameObject& object);
    /// How many regions exist (drawing and picking skip the parent walk when none do).
    static int Count();
};

}  // namespace lw
