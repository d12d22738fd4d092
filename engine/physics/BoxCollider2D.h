#pragma once
// A box collider: `size` in the object's frame, centred on the collider's offset, scaled by the
// object's lossy scale. Heroes, enemies, projectiles, tiles and touch targets all use it.

#include "engine/physics/Collider2D.h"

namespace lw {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;
    /// A box of `size` (object units), optionally a trigger.
    explicit BoxCollider2D(Vec2 size, bool trigger = false) : mSize(size) { SetIsTrigger(trigger); }

    /// Width and height in the object's frame, before scale (1 x 1 by default). Applies at once.
    Vec2 size() const { return mSize; }
    void SetSize(Vec2 value);

protected:
    Vec2 ShapeSize() const override { return mSize; }

private:
    Vec2 mSize{1, 1};
};

}  // namespace lw
