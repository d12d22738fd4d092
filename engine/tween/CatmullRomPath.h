#pragma once
// A smooth curve through a list of points (uniform Catmull-Rom, the end points repeated as their
// own outer control points), walked by length so that equal steps of progress cover equal
// distances whatever the spacing of the points.

#include <vector>

#include "engine/core/Math.h"

namespace lw {

class CatmullRomPath {
public:
    /// The curve through `points` (repeated neighbours are dropped). `resolution` is the number
    /// of straight pieces per span used to measure length (at least 1).
    CatmullRomPath(std::vector<Vec3> points, int resolution);

    /// The point `percentage` (0..1, clamped) of the way along the curve by length; exactly the
    /// first and last points at 0 and 1.
    Vec3 PointAt(float percentage) const;
    /// Length of the curve as measured.
    float Length() const { return mLengths.empty() ? 0.0f : mLengths.back(); }

private:
    /// Point at parameter t (0..1) of span i (between points i and i + 1).
    Vec3 Evaluate(std::size_t span, float t) const;

    std::vector<Vec3> mPoints;
    int mResolution;
    std::vector<float> mLengths;  // length up to each sample, resolution samples per span
};

}  // namespace lw
