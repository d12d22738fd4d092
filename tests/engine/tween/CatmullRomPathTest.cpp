#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/DOTween.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace lw;

namespace {
float distanceToLine(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 d = b - a, v = p - a;
    return std::abs(d.x * v.y - d.y * v.x) / d.Length();
}

class CatmullRomPathTest : public TweenFixture {};
}  // namespace

TEST_F(CatmullRomPathTest, PassesThroughEveryWaypointOnACurve) {
    const std::vector<Vec3> points{{0, 0}, {1, 1}, {2, 0}, {4, 0.5f}};
    const CatmullRomPath path(points, 10);
    EXPECT_EQ(path.PointAt(0), points.front());
    EXPECT_EQ(path.PointAt(1), points.back());
    for (const Vec3& w : points) {
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i <= 4000; ++i) nearest = std::min(nearest, (path.PointAt(i / 4000.0f) - w).Length());
        EXPECT_LT(nearest, 2e-3f) << w.x << "," << w.y;
    }
    // Between the first two waypoints it bends out of the straight line.
    EXPECT_GT(distanceToLine(path.PointAt(0.12f), points[0], points[1]), 0.05f);
}

TEST_F(CatmullRomPathTest, EqualStepsCoverAboutEqualDistancesHoweverThePointsAreSpaced) {
    // Spans of length 1 and 3: walked by span, half way would be at x = 1 and steps would
    // differ threefold. Measured with 10 pieces a span, speed stays within a few tens of percent.
    const CatmullRomPath path({{0, 0}, {1, 0}, {4, 0}}, 10);
    EXPECT_NEAR(path.Length(), 4.0f, 1e-3f);
    EXPECT_NEAR(path.PointAt(0.5f).x, 2.0f, 0.1f);
    float shortest = std::numeric_limits<float>::max(), longest = 0;
    Vec3 previous = path.PointAt(0);
    for (int i = 1; i <= 100; ++i) {
        const Vec3 p = path.PointAt(i / 100.0f);
        shortest = std::min(shortest, (p - previous).Length());
        longest = std::max(longest, (p - previous).Length());
        previous = p;
    }
    EXPECT_LT(longest / shortest, 1.5f);
}

TEST_F(CatmullRomPathTest, PathTweenStartsWhereTheObjectIsAndEndsOnTheLastWaypoint) {
    // A power seed: from its position, past a low point, to the counter.
    GameObject* seed = GameObject::Create("seed");
    seed->SetPosition({2, 0, 0});
    const std::vector<Vec3> waypoints{{2, 0, 0}, {-1, -0.5f, 0}, {-5, 3, 0}};
    bool arrived = false;
    DOPath(seed, waypoints, 2)->SetEase(Ease::InQuad).OnComplete([&] { arrived = true; });
    Frames(60);
    const CatmullRomPath expected(waypoints, 10);
    const Vec3 at = expected.PointAt(0.25f);  // in-quad at half time
    EXPECT_NEAR(seed->position().x, at.x, 1e-4f);
    EXPECT_NEAR(seed->position().y, at.y, 1e-4f);
    Frames(60);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(seed->position(), waypoints.back());
}
