/*
 * Builds a table of running lengths by sampling every span at even steps of t, then answers
 * PointAt by finding the wanted length in that table and turning it back into a span and a t for
 * Evaluate. The table holds spans * resolution + 1 entries, and stays empty with fewer than two
 * distinct points.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace lw {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution) : mResolution(std::max(1, resolution)) {
    // Compares with the last point kept, so a run of near-equal points shrinks to its first.
    for (const Vec3& p : points)
        if (mPoints.empty() || (p - mPoints.back()).Length() > 1e-6f) mPoints.push_back(p);
    if (mPoints.size() < 2) return;
    const std::size_t spans = mPoints.size() - 1;
    mLengths.reserve(spans * static_cast<std::size_t>(mResolution) + 1);
    mLengths.push_back(0);
    Vec3 previous = mPoints.front();
    for (std::size_t s = 0; s < spans; ++s) {
        for (int k = 1; k <= mResolution; ++k) {
            const Vec3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(mResolution));
            mLengths.push_back(mLengths.back() + (p - previous).Length());
            previous = p;
        }
    }
}

Vec3 CatmullRomPath::Evaluate(std::size_t span, float t) const {
    const std::size_t last = mPoints.size() - 1;
    // The first and last spans have no outer neighbour, so their own end point stands in.
    const Vec3& p0 = mPoints[span == 0 ? 0 : span - 1];
    const Vec3& p1 = mPoints[span];
    const Vec3& p2 = mPoints[span + 1];
    const Vec3& p3 = mPoints[std::min(span + 2, last)];
    // Returns the stored points at the ends, free of rounding in the polynomial.
    if (t <= 0) return p1;
    if (t >= 1) return p2;
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vec3 CatmullRomPath::PointAt(float percentage) const {
    if (mPoints.empty()) return {};
    if (mPoints.size() < 2 || percentage <= 0) return mPoints.front();
    if (percentage >= 1) return mPoints.back();
    const float wanted = percentage * Length();
    // The first sample at or past the wanted length, and how far it is from the one before.
    const auto it = std::lower_bound(mLengths.begin() + 1, mLengths.end(), wanted);
    const std::size_t sample = static_cast<std::size_t>(it - mLengths.begin());
    const float before = mLengths[sample - 1];
    const float piece = mLengths[sample] - before;
    const float within = piece > 0 ? (wanted - before) / piece : 0.0f;
    const std::size_t index = sample - 1;  // the piece runs from sample index to index + 1
    // With resolution 10 and sample 14, index is 13: span 1, and with within 0.5, t = (3 + 0.5) /
    // 10 = 0.35.
    const std::size_t span = index / static_cast<std::size_t>(mResolution);
    const float t = (static_cast<float>(index % static_cast<std::size_t>(mResolution)) + within) /
                    static_cast<float>(mResolution);
    return Evaluate(span, t);
}

}  // namespace lw
