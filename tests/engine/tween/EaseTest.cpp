/*
 * Checks the easing curves at their ends, at three inner points and outside 0 to 1, where the
 * result is clamped.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace lw;

TEST(EaseTest, CurvesHitTheirEndsExactlyAndBendAsNamed) {
    struct Case {
        Ease ease;
        float quarter, half, threeQuarters;
    };
    // Worked values at a quarter: in-quad 0.25² = 0.0625, out-quad 1 - 0.75² = 0.4375, in-out-quad
    // 2 · 0.25² = 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.25f), c.quarter);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.5f), c.half);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.75f), c.threeQuarters);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    }
}
