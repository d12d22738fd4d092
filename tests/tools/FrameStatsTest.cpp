// The frame figures of a run: the slowest frames are kept in order with the scene they showed,
// what their time went on (parts timed inside others counted once) and their notes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"
#include "engine/core/FrameProfile.h"

using namespace lw;

namespace {

// The profile is static state shared by the whole process, so each test starts with timing on and
// emptied, and leaves it off and emptied for whatever runs next.
class FrameStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameProfile::SetEnabled(true);
        FrameProfile::Take();
    }
    void TearDown() override {
        FrameProfile::SetEnabled(false);
        FrameProfile::Take();
        // A test that wrote no file is fine here: removing a missing path just returns false.
        std::filesystem::remove(path);
    }
    // EXPECT, since ASSERT cannot be used in a function that returns a value; if the write failed,
    // the parse then throws.
    nlohmann::json Written(const FrameStats& stats) {
        EXPECT_TRUE(stats.Write(path.string()));
        return nlohmann::json::parse(std::ifstream(path));
    }
    std::filesystem::path path = std::filesystem::temp_directory_path() / "lw-frame-stats-test.json";
};

TEST_F(FrameStatsTest, TheSlowestFramesAreKeptInOrderWithTheirPartsAndNotes) {
    FrameStats stats;
    for (int frame = 1; frame <= 20; ++frame) {
        stats.FrameBegun();
        {
            // The inner braces close this scope before FrameDone, so its time belongs to the frame
            // being ended.
            const FrameProfile::Scope update("update");
            // The two sleeping frames stand out from the rest and fall on either side of the scene
            // change at frame 10.
            if (frame == 7 || frame == 15) {
                const FrameProfile::Scope paint("paint");
                FrameProfile::Note(frame == 7 ? "menu_bg" : "logo");
                std::this_thread::sleep_for(std::chrono::milliseconds(frame == 7 ? 30 : 15));
            }
        }
        stats.FrameDone(frame < 10 ? "menu" : "home");
    }
    const nlohmann::json out = Written(stats);
    EXPECT_EQ(out["frames"], 20);
    const nlohmann::json& slowest = out["slowest"];
    // Of 20 frames only 12 are kept; ASSERT, because indexing a const array past its end is
    // undefined.
    ASSERT_EQ(slowest.size(), 12u);
    EXPECT_EQ(slowest[0]["frame"], 7);
    EXPECT_EQ(slowest[0]["scene"], "menu");
    EXPECT_EQ(slowest[0]["notes"], "menu_bg");
    EXPECT_EQ(slowest[1]["frame"], 15);
    EXPECT_EQ(slowest[1]["scene"], "home");
    EXPECT_EQ(slowest[1]["notes"], "logo");
    // The sleep counts as painting, not again as the update around it.
    EXPECT_GE(slowest[0]["parts"]["paint"].get<double>(), 29.0);
    // Counted twice, the 30 ms sleep would push this to at least 30.
    EXPECT_LT(slowest[0]["parts"]["update"].get<double>(), 10.0);
    for (std::size_t i = 1; i < slowest.size(); ++i)
        EXPECT_GE(slowest[i - 1]["workMs"].get<double>(), slowest[i]["workMs"].get<double>()) << i;
    // Notes stay with their own frame: the third slowest made none.
    EXPECT_EQ(slowest[2]["notes"], "");
}

TEST_F(FrameStatsTest, NothingIsTimedOrNotedWhileTimingIsOff) {
    // SetUp turned timing on, so it is switched off before the scope opens.
    FrameProfile::SetEnabled(false);
    {
        const FrameProfile::Scope update("update");
        FrameProfile::Note("menu_bg");
    }
    const FrameProfile::Frame frame = FrameProfile::Take();
    EXPECT_TRUE(frame.parts.empty());
    EXPECT_TRUE(frame.notes.empty());
}

}  // namespace
