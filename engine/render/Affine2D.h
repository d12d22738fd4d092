#pragma once
// A 2D affine map (rotation, scale, shear, translation). Drawing composes the object tree into
// one of these per drawable; skeleton renderers compose their bones the same way.

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace lw {

struct Affine2D {
    // Maps p to (a*x + c*y + tx, b*x + d*y + ty): (a, b) is the image of the x axis, (c, d) of y.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scale first, then rotation (degrees, counter-clockwise), then translation: the order of
    /// GameObject::TransformPoint.
    static Affine2D TRS(Vec2 position, float degrees, Vec2 scale) {
        float cs = 1, sn = 0;
        if (degrees != 0) {
            const float r = degrees * std::numbers::pi_v<float> / 180.0f;
            cs = std::cos(r);
            sn = std::sin(r);
        }
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    /// The object's local-to-world map (its own frame, parents included).
    static Affine2D Of(const GameObject& obj) {
        const Vec3 p = obj.localPosition();
        const Vec3 s = obj.localScale();
        const Affine2D local = TRS({p.x, p.y}, obj.localRotation(), {s.x, s.y});
        return obj.parent() ? Of(*obj.parent()) * local : local;
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Maps a direction (no translation).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `o` (o first).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

}  // namespace lw
