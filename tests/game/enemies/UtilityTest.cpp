/*
 * Checks a weighted random pick by its frequencies and zero-weight edges, and the text form of a
 * time in seconds.
 */
#include "game/enemies/Utility.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"

namespace lw::test {
namespace {

TEST(UtilityTest, ChooseFollowsTheWeightsAndNeverDrawsAZeroWeightThatIsNotLast) {
    Random::InitState(7);
    std::array<int, 3> counts{};
    constexpr int kDraws = 120000;
    // The sum is 120, so index 1 is due 5 / 120 of the draws, 5000 of 120000; the tolerance of
    // 0.005 allows 600 either way.
    const std::array<int, 3> weights{100, 5, 15};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(Utility::Choose(weights))];
    EXPECT_NEAR(counts[0] / double(kDraws), 100 / 120.0, 0.01);
    EXPECT_NEAR(counts[1] / double(kDraws), 5 / 120.0, 0.005);
    EXPECT_NEAR(counts[2] / double(kDraws), 15 / 120.0, 0.005);

    const std::array<int, 3> zeroMiddle{10, 0, 10};
    for (int i = 0; i < 20000; ++i) ASSERT_NE(Utility::Choose(zeroMiddle), 1);
    const std::array<int, 2> allZero{0, 0};
    EXPECT_EQ(Utility::Choose(allZero), 1);  // nothing is below 0: the last index
}

TEST(UtilityTest, FormatTimeMinutesShowsMinutesAndSecondsOnly) {
    EXPECT_EQ(Utility::FormatTimeMinutes(0), "00:00");
    EXPECT_EQ(Utility::FormatTimeMinutes(65), "01:05");
    // 3725 s is 62 min 5 s; the full hour is dropped, leaving 02.
    EXPECT_EQ(Utility::FormatTimeMinutes(3725), "02:05");
}

}  // namespace
}  // namespace lw::test
