#pragma once
// A 2D affine transform: the frame of a bone in its skeleton's space (y up, degrees counter-clockwise).

#include <cmath>

#include "engine/core/Math.h"

namespace lw {

struct BoneMatrix {
    // | a b x |
    // | c d y |
    float a = 1, b = 0, c = 0, d = 1;
    float x = 0, y = 0;

    /// Translate * rotate * scale, the order a bone's local values are applied in.
    static BoneMatrix FromTRS(float tx, float ty, float degrees, float sx, float sy) {
        const float r = degrees * 0.017453292519943295f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, -sn * sy, sn * sx, cs * sy, tx, ty};
    }

    /// This frame followed by `child` (child expressed in this frame).
    BoneMatrix operator*(const BoneMatrix& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.x + b * o.y + x, c * o.x + d * o.y + y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }

    /// The rotation of the frame's x axis, in degrees.
    float Rotation() const { return std::atan2(c, a) * 57.29577951308232f; }
    float ScaleX() const { return std::sqrt(a * a + c * c); }
    /// Signed: negative when the frame is mirrored.
    float ScaleY() const {
        const float sx = ScaleX();
        return sx > 0 ? (a * d - b * c) / sx : std::sqrt(b * b + d * d);
    }
};

}  // namespace lw
