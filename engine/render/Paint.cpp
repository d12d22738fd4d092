/*
 * Turns a point into a colour: At reduces the point to a position t along the gradient, and Along
 * blends the two stops around t. The factories sort the stops, which Along relies on.
 */
#include "engine/render/Paint.h"

#include <algorithm>

namespace lw {
namespace {
std::vector<GradientStop> sorted(std::vector<GradientStop> stops) {
    // Guarantees one stop, so reading the first or last stop is valid; an empty list paints
    // transparent.
    if (stops.empty()) stops.push_back({0, Color{0, 0, 0, 0}});
    std::stable_sort(stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) { return a.at < b.at; });
    return stops;
}
}  // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.mKind = Kind::Linear;
    p.mFrom = from;
    p.mTo = to;
    p.mStops = sorted(std::move(stops));
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p.mKind = Kind::Radial;
    p.mFrom = centre;
    // Keeps At from dividing by zero.
    p.mRadius = std::max(radius, 1e-3f);
    p.mStops = sorted(std::move(stops));
    return p;
}

Color Paint::At(Vec2 p) const {
    switch (mKind) {
        case Kind::Solid:
            return mStops[0].color;
        case Kind::Linear: {
            const Vec2 d = mTo - mFrom;
            const float dd = d.x * d.x + d.y * d.y;
            const Vec2 q = p - mFrom;
            // Projects the point onto the gradient line: from (0, 0) to (10, 0), point (5, 7)
            // gives 50 / 100 = 0.5.
            return Along(dd > 0 ? (q.x * d.x + q.y * d.y) / dd : 0.0f);
        }
        case Kind::Radial:
            return Along((p - mFrom).Length() / mRadius);
    }
    return mStops[0].color;
}

Color Paint::Along(float t) const {
    if (t <= mStops.front().at) return mStops.front().color;
    for (std::size_t i = 1; i < mStops.size(); ++i) {
        if (t <= mStops[i].at) {
            const float span = mStops[i].at - mStops[i - 1].at;
            // With stops at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
            return Color::Lerp(mStops[i - 1].color, mStops[i].color, span > 0 ? (t - mStops[i - 1].at) / span : 1.0f);
        }
    }
    return mStops.back().color;
}

}  // namespace lw
