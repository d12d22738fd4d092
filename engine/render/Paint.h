#pragma once
// What a shape is filled with: a solid colour, or a linear or radial gradient through colour
// stops. Positions are canvas pixels, as for Shape.

#include <vector>

#include "engine/core/Math.h"

namespace lw {

struct GradientStop {
    float at;  ///< 0..1 along the gradient
    Color color;
};

class Paint {
public:
    Paint(Color solid) : mStops{{0, solid}} {}  // NOLINT: a colour is the common paint
    /// From `from` (first stop) to `to` (last stop); constant beyond either end.
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 from, Vec2 to, Color a, Color b) { return Linear(from, to, {{0, a}, {1, b}}); }
    /// From the centre (first stop) out to `radius` (last stop).
    static Paint Radial(Vec2 centre, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) { return Radial(centre, radius, {{0, inner}, {1, outer}}); }

    /// The straight-alpha colour at a canvas point.
    Color At(Vec2 p) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Paint() = default;
    Color Along(float t) const;

    Kind mKind = Kind::Solid;
    Vec2 mFrom, mTo;
    float mRadius = 1;
    std::vector<GradientStop> mStops;
};

}  // namespace lw
