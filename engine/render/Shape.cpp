/*
 * Describes shapes as trees of nodes and answers how far a point is from the edge: negative
 * inside, positive outside. The factory functions build a leaf or wrap the nodes of existing
 * shapes, which are shared and not copied, so a node must not change once it is in use. Each
 * node's bounds are worked out at construction from those of its parts. Distance then walks the
 * tree from the root, and unions use the stored bounds to skip parts that are too far away to
 * matter.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lw {

struct Shape::Node {
    enum class Kind { Circle, Ellipse, Box, Capsule, Polygon, Ring, Arc, Union, Intersection, Difference, Moved, Rotated, Grown };
    Kind kind;
    Vec2 p0, p1;           // centre / corner / end points, radii, half sizes, offsets, pivot
    float f0 = 0, f1 = 0;  // radius, thickness, angles, cos/sin
    // Used by arcs: the start angle and the sweep, both in degrees.
    float f2 = 0, f3 = 0;
    std::vector<Vec2> points;
    std::shared_ptr<const Node> a, b;
    Rect bounds;
    // Outside `bounds`, the distance is at least the distance to them (true of exact distances, not
    // of the ellipse's estimate nor of an intersection, whose box can be far smaller than its parts).
    bool boundedBelow = true;
};

namespace {
using Kind = Shape::Node::Kind;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float length(Vec2 v) { return std::sqrt(dot(v, v)); }

Rect boxOf(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
Rect around(Vec2 c, float rx, float ry) { return boxOf(c.x - rx, c.y - ry, c.x + rx, c.y + ry); }
Rect unite(Rect a, Rect b) {
    return boxOf(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x + a.width, b.x + b.width), std::max(a.y + a.height, b.y + b.height));
}
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    // Boxes that do not meet give an empty box instead of a negative size: spans 0..2 and 5..6
    // yield start 5, width 0.
    return boxOf(x0, y0, std::max(x0, std::min(a.x + a.width, b.x + b.width)), std::max(y0, std::min(a.y + a.height, b.y + b.height)));
}
Rect grow(Rect r, float g) { return {r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g}; }

// How far p lies outside r (0 inside).
float outside(Rect r, Vec2 p) {
    const float dx = std::max({r.x - p.x, p.x - (r.x + r.width), 0.0f});
    const float dy = std::max({r.y - p.y, p.y - (r.y + r.height), 0.0f});
    return std::sqrt(dx * dx + dy * dy);
}
// A part of a union is skipped where it cannot be the nearest; the margin is far beyond float
// rounding, so a skip never changes the answer.
constexpr float kSkipMargin = 0.5f;

// Angle of v in [0, 360), clockwise on the picture.
float angleOf(Vec2 v) {
    float a = std::atan2(v.y, v.x) / kDegrees;
    return a < 0 ? a + 360 : a;
}

float distance(const Shape::Node& n, Vec2 p) {
    switch (n.kind) {
        case Kind::Circle:
            return length(p - n.p0) - n.f0;
        case Kind::Ellipse: {
            // Close to the true distance near the edge, which is where edges and outlines are drawn.
            const Vec2 q = p - n.p0, r = n.p1;
            // The scaled radius k0 is 1 on the edge, and dividing by its rate of change k1 turns
            // the excess into a length. Radii (4, 2) at offset (6, 0) give k0 = 1.5, k1 = 0.375
            // and a distance of 2.
            const float k0 = length({q.x / r.x, q.y / r.y});
            const float k1 = length({q.x / (r.x * r.x), q.y / (r.y * r.y)});
            // At the centre k1 vanishes and the division would fail; the nearest edge there is one
            // smaller radius away.
            if (k1 < 1e-6f) return -std::min(r.x, r.y);
            return k0 * (k0 - 1) / k1;
        }
        case Kind::Box: {
            // Folds the point into one quadrant and measures to the box shrunk by the corner
            // radius, which is subtracted again at the end. Half size (10, 5), radius 2 and offset
            // (13, 0) give q = (5, -3) and 5 - 2 = 3.
            const Vec2 q{std::fabs(p.x - n.p0.x) - n.p1.x + n.f0, std::fabs(p.y - n.p0.y) - n.p1.y + n.f0};
            return length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - n.f0;
        }
        case Kind::Capsule: {
            const Vec2 pa = p - n.p0, ba = n.p1 - n.p0;
            const float bb = dot(ba, ba);
            // The position of the nearest point along the segment, 0 at one end and 1 at the
            // other. Coinciding ends would divide by zero, so they are treated as a circle.
            const float h = bb > 0 ? std::clamp(dot(pa, ba) / bb, 0.0f, 1.0f) : 0.0f;
            return length(pa - ba * h) - n.f0;
        }
        case Kind::Polygon: {
            const auto& v = n.points;
            float d = dot(p - v[0], p - v[0]);
            float s = 1;
            // Starting j at the last point includes the closing edge. The smallest squared
            // distance is kept, so one square root at the end is enough.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                const Vec2 e = v[j] - v[i], w = p - v[i];
                const float ee = dot(e, e);
                const Vec2 b = w - e * (ee > 0 ? std::clamp(dot(w, e) / ee, 0.0f, 1.0f) : 0.0f);
                d = std::min(d, dot(b, b));
                // The sign flips for each edge crossed by a horizontal line from p, so the winding
                // direction of the points does not matter. Using >= at one end and < at the other
                // counts a corner shared by two edges once.
                const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
        }
        case Kind::Ring:
            // Distance to the centre line of the band less half its thickness: radius 10 and
            // thickness 4 at 13 from the centre give 3 - 2 = 1.
            return std::fabs(length(p - n.p0) - n.f0) - n.f1 / 2;
        case Kind::Arc: {
            const Vec2 q = p - n.p0;
            float rel = angleOf(q) - n.f2;
            // Lets the sweep pass through 0 degrees: from 350 over 20, a point at 5 gives -345,
            // then 15, which is within the sweep.
            if (rel < 0) rel += 360;
            if (rel <= n.f3) return std::fabs(length(q) - n.f0) - n.f1 / 2;
            // Beyond the sweep the nearer end point decides, which gives the arc round ends.
            const Vec2 e0{std::cos(n.f2 * kDegrees) * n.f0, std::sin(n.f2 * kDegrees) * n.f0};
            const float end = (n.f2 + n.f3) * kDegrees;
            const Vec2 e1{std::cos(end) * n.f0, std::sin(end) * n.f0};
            return std::min(length(q - e0), length(q - e1)) - n.f1 / 2;
        }
        case Kind::Union: {
            // Pictures fold many parts into one union: each part far from p is left out.
            const float da = distance(*n.a, p);
            if (n.b->boundedBelow) {
                // Part b is at least gap away, so with da = 2 and gap = 5 it cannot win and its
                // subtree is not visited. Only b is tested this way, so when folding a list the
                // accumulated union should be passed as a.
                const float gap = outside(n.b->bounds, p);
                if (gap > 0 && da < gap - kSkipMargin) return da;
            }
            return std::min(da, distance(*n.b, p));
        }
        case Kind::Intersection:
            return std::max(distance(*n.a, p), distance(*n.b, p));
        case Kind::Difference:
            // Negating b swaps its inside and outside: a point 3 deep in a and 1 deep in b gives
            // max(-3, 1) = 1, outside.
            return std::max(distance(*n.a, p), -distance(*n.b, p));
        case Kind::Moved:
            // The point is moved back instead of the shape, so the shared child stays untouched.
            return distance(*n.a, p - n.p0);
        case Kind::Rotated: {
            // Undo the rotation about the pivot (cos f0, sin f1).
            const Vec2 q = p - n.p0;
            return distance(*n.a, Vec2{q.x * n.f0 + q.y * n.f1, -q.x * n.f1 + q.y * n.f0} + n.p0);
        }
        case Kind::Grown:
            return distance(*n.a, p) - n.f0;
    }
    return 1e9f;
}

std::shared_ptr<Shape::Node> make(Kind kind, Rect bounds) {
    auto n = std::make_shared<Shape::Node>();
    n->kind = kind;
    n->bounds = bounds;
    return n;
}
}  // namespace

Shape Shape::Circle(Vec2 c, float r) {
    auto n = make(Kind::Circle, around(c, r, r));
    n->p0 = c;
    n->f0 = r;
    return Shape(n);
}

Shape Shape::Ellipse(Vec2 c, Vec2 radii) {
    // The distance divides by the radii and their squares, so zero or negative radii are raised to
    // a tiny positive size.
    radii = {std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
    auto n = make(Kind::Ellipse, around(c, radii.x, radii.y));
    n->boundedBelow = false;
    n->p0 = c;
    n->p1 = radii;
    return Shape(n);
}

Shape Shape::RoundedRect(Rect r, float radius) {
    // Negative extents are accepted: x 10 with width -4 gives centre 8 and half width 2, covering
    // 6 to 10.
    const Vec2 half{std::fabs(r.width) / 2, std::fabs(r.height) / 2};
    const Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
    auto n = make(Kind::Box, around(c, half.x, half.y));
    n->p0 = c;
    n->p1 = half;
    // A radius beyond half the shorter side is cut back, so a 20 x 10 box with radius 100 gets 5
    // and fully round ends.
    n->f0 = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return Shape(n);
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
    auto n = make(Kind::Capsule, grow(boxOf(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)), radius));
    n->p0 = a;
    n->p1 = b;
    n->f0 = radius;
    return Shape(n);
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    // The distance code reads the first point and size() - 1, so an empty list is replaced by a
    // single point at the origin.
    if (points.empty()) points.push_back({0, 0});
    Rect b{points[0].x, points[0].y, 0, 0};
    for (Vec2 p : points) b = unite(b, {p.x, p.y, 0, 0});
    auto n = make(Kind::Polygon, b);
    n->points = std::move(points);
    return Shape(n);
}

Shape Shape::Star(Vec2 centre, float outer, float inner, int points, float turnDegrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate in equal steps, 36 degrees apart for five points, with
        // the first outer corner at turnDegrees. A count of zero or less yields no corners, which
        // Polygon turns into one point.
        const float a = (turnDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * 0.0174533f;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return Polygon(corners);
}

Shape Shape::Ring(Vec2 c, float radius, float thickness) {
    auto n = make(Kind::Ring, around(c, radius + thickness / 2, radius + thickness / 2));
    n->p0 = c;
    n->f0 = radius;
    n->f1 = thickness;
    return Shape(n);
}

Shape Shape::Arc(Vec2 c, float radius, float thickness, float fromDegrees, float toDegrees) {
    // The box is that of the full ring whatever the sweep, so it may be larger than the arc but
    // does not cut it.
    auto n = make(Kind::Arc, around(c, radius + thickness / 2, radius + thickness / 2));
    n->p0 = c;
    n->f0 = radius;
    n->f1 = thickness;
    // fmod keeps the sign, so -90 stays -90 and is lifted to 270.
    float from = std::fmod(fromDegrees, 360.0f);
    if (from < 0) from += 360;
    n->f2 = from;
    // The sweep comes from the angles as passed, so 350 to 370 is 20 degrees, while 350 to 10 is
    // negative and clamps to 0.
    n->f3 = std::clamp(toDegrees - fromDegrees, 0.0f, 360.0f);
    return Shape(n);
}

Shape Shape::Union(const Shape& a, const Shape& b) {
    auto n = make(Kind::Union, unite(a.Bounds(), b.Bounds()));
    n->a = a.mNode;
    n->b = b.mNode;
    // One part with an unreliable box makes the whole union's box unreliable for skipping.
    n->boundedBelow = a.mNode->boundedBelow && b.mNode->boundedBelow;
    return Shape(n);
}

Shape Shape::Intersection(const Shape& a, const Shape& b) {
    auto n = make(Kind::Intersection, intersect(a.Bounds(), b.Bounds()));
    n->a = a.mNode;
    n->b = b.mNode;
    n->boundedBelow = false;
    return Shape(n);
}

Shape Shape::Difference(const Shape& a, const Shape& b) {
    // Subtracting only removes area, so the box of a still encloses the result.
    auto n = make(Kind::Difference, a.Bounds());
    n->a = a.mNode;
    n->b = b.mNode;
    n->boundedBelow = a.mNode->boundedBelow;
    return Shape(n);
}

Shape Shape::Moved(Vec2 offset) const {
    const Rect b = Bounds();
    auto n = make(Kind::Moved, {b.x + offset.x, b.y + offset.y, b.width, b.height});
    n->a = mNode;
    n->boundedBelow = mNode->boundedBelow;
    n->p0 = offset;
    return Shape(n);
}

Shape Shape::Rotated(float degrees, Vec2 pivot) const {
    const float cs = std::cos(degrees * kDegrees), sn = std::sin(degrees * kDegrees);
    const Rect b = Bounds();
    Rect out{};
    bool first = true;
    // Encloses the four turned corners of the old box, not the shape itself: a 10 x 10 box turned
    // by 45 degrees becomes about 14.1 wide, and repeated rotations keep widening it.
    for (Vec2 corner : {Vec2{b.x, b.y}, Vec2{b.x + b.width, b.y}, Vec2{b.x, b.y + b.height}, Vec2{b.x + b.width, b.y + b.height}}) {
        const Vec2 q = corner - pivot;
        const Vec2 r = Vec2{q.x * cs - q.y * sn, q.x * sn + q.y * cs} + pivot;
        // The first corner seeds the box; uniting with the empty one would pull in the point (0,
        // 0).
        out = first ? Rect{r.x, r.y, 0, 0} : unite(out, {r.x, r.y, 0, 0});
        first = false;
    }
    auto n = make(Kind::Rotated, out);
    n->a = mNode;
    n->boundedBelow = mNode->boundedBelow;
    n->p0 = pivot;
    n->f0 = cs;
    n->f1 = sn;
    return Shape(n);
}

Shape Shape::Rotated(float degrees) const {
    const Rect b = Bounds();
    // The default pivot is the middle of the bounds, which for an uneven shape can differ from its
    // visual centre.
    return Rotated(degrees, {b.x + b.width / 2, b.y + b.height / 2});
}

Shape Shape::Grown(float pixels) const {
    // A negative amount shrinks the shape but leaves the box at its old size, which still encloses
    // it.
    auto n = make(Kind::Grown, grow(Bounds(), std::max(pixels, 0.0f)));
    n->a = mNode;
    n->boundedBelow = mNode->boundedBelow;
    n->f0 = pixels;
    return Shape(n);
}

float Shape::Distance(Vec2 p) const { return distance(*mNode, p); }
Rect Shape::Bounds() const { return mNode->bounds; }

}  // namespace lw
