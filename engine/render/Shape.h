#pragma once
// A shape for painting sprites, described by its signed distance (pixels, negative inside), so
// any shape gets anti-aliased edges, outlines of any width and soft shadows the same way.
// Coordinates are canvas pixels: origin top left, y down; angles in degrees, clockwise on the
// picture, 0 pointing right. Shapes are small immutable values, cheap to copy and combine.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

class Shape {
public:
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    /// A rectangle (x, y of its top-left corner) with rounded corners.
    static Shape RoundedRect(Rect rect, float cornerRadius);
    /// A thick line from a to b with round ends.
    static Shape Capsule(Vec2 a, Vec2 b, float radius);
    /// A closed polygon through the points (either winding; self-crossings fill even-odd).
    static Shape Polygon(std::vector<Vec2> points);
    /// A star of `points` tips `outer` from the centre, the notches between them `inner`; the first
    /// tip points `turnDegrees` round from the right (straight up by default).
    static Shape Star(Vec2 centre, float outer, float inner, int points, float turnDegrees = -90);
    /// A circle's outline band of the given thickness.
    static Shape Ring(Vec2 centre, float radius, float thickness);
    /// A piece of a ring from one angle to another (clockwise), with round ends.
    static Shape Arc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees);

    static Shape Union(const Shape& a, const Shape& b);
    static Shape Intersection(const Shape& a, const Shape& b);
    /// The part of `a` outside `b`.
    static Shape Difference(const Shape& a, const Shape& b);

    Shape Moved(Vec2 offset) const;
    Shape Rotated(float degrees, Vec2 pivot) const;
    /// Rotated about the centre of its bounds.
    Shape Rotated(float degrees) const;
    /// Grown outward by `pixels` (negative shrinks), corners rounding as they grow.
    Shape Grown(float pixels) const;

    /// Signed distance to the edge at `p`: negative inside.
    float Distance(Vec2 p) const;
    /// A box that holds every point of the shape.
    Rect Bounds() const;

    struct Node;

private:
    explicit Shape(std::shared_ptr<const Node> node) : mNode(std::move(node)) {}
    std::shared_ptr<const Node> mNode;
};

}  // namespace lw
