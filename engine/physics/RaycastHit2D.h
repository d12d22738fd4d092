#pragma once
// What a ray or line query found: the collider, where the ray met it and how far along.

#include "engine/core/Math.h"

namespace lw {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    /// The collider hit, or nullptr when nothing was hit. Valid until the end of the frame.
    Collider2D* collider = nullptr;
    /// World point where the ray entered the collider (the origin when it starts inside).
    Vec2 point{};
    /// Surface normal at `point` (the reverse of the direction when the ray starts inside).
    Vec2 normal{};
    /// World units from the origin to `point`; 0 when the origin is inside the collider.
    float distance = 0;
    /// `distance` as a fraction of the query's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    /// The object of the collider hit, or nullptr.
    GameObject* gameObject() const;
};

}  // namespace lw
