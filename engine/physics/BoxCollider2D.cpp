/*
 * Stores a changed box size and has the fixture refreshed.
 */
#include "engine/physics/BoxCollider2D.h"

namespace lw {

void BoxCollider2D::SetSize(Vec2 value) {
    if (value == mSize) return;
    mSize = value;
    ShapeChanged();
}

}  // namespace lw
