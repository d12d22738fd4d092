// Clip timing on the game clock: when events and completions reach the game, under the time scales
// the battle uses, across loops and skipped frames, and when callbacks change the clip.

#include <cmath>

#include "tests/engine/anim/AnimFixture.h"

namespace lw::test {
namespace {

struct ScaleCase {
    float gameScale;
    float figureScale;
};

class ClipTiming : public AnimTest, public ::testing::WithParamInterface<ScaleCase> {};

// Events come in the first frame whose clip time has reached them, and completion in the frame
// that reaches the clip's length: in real time, duration / (game scale * figure scale).
TEST_P(ClipTiming, EventsAndCompletionFollowTheScaledClock) {
    const ScaleCase c = GetParam();
    const float dt = 1.0f / 60;
    Time::SetTimeScale(c.gameScale);
    SkeletonAnimation* anim = Spawn();
    anim->timeScale = c.figureScale;
    Frames(1);  // Start has run; the figure is live
    anim->SetAnimation(0, "atk0", false);
    const double t0 = Time::time();
    const double r0 = Time::unscaledTime();
    Frames(120);

    const double rate = c.gameScale * c.figureScale;
    const double frameGame = dt * c.gameScale;
    ASSERT_EQ(Names(), (std::vector<std::string>{"start atk0", "event attack", "event attack", "complete atk0 1"}));
    for (const auto& [index, at] : {std::pair{1, 0.25}, std::pair{2, 0.75}, std::pair{3, 1.0}}) {
        const double clipTime = (journal[index].time - t0) * c.figureScale;
        EXPECT_GE(clipTime, at - 1e-6) << journal[index].what;
        EXPECT_LT(clipTime, at + frameGame * c.figureScale) << journal[index].what;
    }
    EXPECT_NEAR(journal[3].realTime - r0, 1.0 / rate, dt);
    EXPECT_EQ(anim->CurrentAnimationName(), "atk0");  // a clip played once holds its end
}

INSTANTIATE_TEST_SUITE_P(Scales, ClipTiming,
                         ::testing::Values(ScaleCase{1.0f, 1.0f}, ScaleCase{1.5f, 1.0f}, ScaleCase{1.0f, 2.0f},
                                           ScaleCase{1.5f, 0.5f}));

TEST_F(AnimTest, NothingMovesWhileTheGameClockIsStopped) {
    SkeletonAnimation* anim = Spawn();
    Frames(1);
    anim->SetAnimation(0, "atk0", false);
    Frames(1);
    Time::SetTimeScale(0);
    Frames(300);
    EXPECT_EQ(Names(), std::vector<std::string>{"start atk0"});
    EXPECT_NEAR(anim->state().TrackTime(), 1.0 / 60, 1e-6);

    Time::SetTimeScale(1);
    Frames(60);
    EXPECT_EQ(Names().back(), "complete atk0 1");
}

TEST_F(AnimTest, LoopingClipCompletesAtEveryPassEnd) {
    SkeletonAnimation* anim = Spawn();
    Frames(1);
    anim->SetAnimation(0, "stay", true);
    const double t0 = Time::time();
    Frames(150);  // 2.5 s
    std::vector<double> completes;
    std::vector<std::string> names;
    for (const auto& c : journal) {
        if (c.what.rfind("complete", 0) == 0) {
            completes.push_back(c.time - t0);
            names.push_back(c.what);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"complete stay 1", "complete stay 2"}));
    ASSERT_EQ(completes.size(), 2u);
    EXPECT_NEAR(completes[0], 1.0, 1.0 / 60);
    EXPECT_NEAR(completes[1], 2.0, 1.0 / 60);
}

// One long frame (a stall, the 1/3 s cap of the clock) covers three passes of a 0.1 s loop: each
// pass still delivers its event once, before its own completion.
TEST_F(AnimTest, AFrameThatSkipsPassesDeliversEachPassOnce) {
    SkeletonAnimation* anim = Spawn();
    Frames(1);
    anim->SetAnimation(0, "tick", true);
    Frames(1);  // time 0 of the clip
    journal.clear();
    Engine::Tick(0.3f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"event beat", "complete tick 1", "event beat", "complete tick 2",
                                                 "event beat", "complete tick 3"}));
}

// The hero's way: when an attack completes it goes back to "stay" from inside the callback.
TEST_F(AnimTest, SettingAClipInsideCompleteStartsItAtThatFrame) {
    SkeletonAnimation* anim = Spawn();
    anim->state().Complete.Subscribe([anim](AnimationState& s, int track, int) {
        if (s.CurrentAnimationName(track) == "atk0") anim->SetAnimation(0, "stay", true);
    });
    Frames(1);
    anim->SetAnimation(0, "atk0", false);
    Frames(61);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start atk0", "event attack", "event attack", "complete atk0 1",
                                                 "start stay"}));
    EXPECT_EQ(anim->CurrentAnimationName(), "stay");
    const double switchedAt = journal.back().time;
    Frames(60);
    EXPECT_EQ(Names().back(), "complete stay 1");
    EXPECT_NEAR(journal.back().time - switchedAt, 1.0, 1.0 / 60);
}

// An event that switches to another clip ends the old one's delivery at once; the new clip's
// events at time 0 still come in that frame.
TEST_F(AnimTest, SettingAClipInsideAnEventDropsTheRestOfTheOldClip) {
    SkeletonAnimation* anim = Spawn();
    anim->state().Event.Subscribe([anim](AnimationState& s, int track, const std::string& name) {
        if (name == "attack" && s.CurrentAnimationName(track) == "atk0") anim->SetAnimation(0, "die", false);
    });
    Frames(1);
    anim->SetAnimation(0, "atk0", false);
    Frames(120);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start atk0", "event attack", "start die", "event fall",
                                                 "complete die 1"}));
    EXPECT_EQ(journal[1].time, journal[3].time);
}

TEST_F(AnimTest, DestroyingTheFigureInACallbackStopsItsCallbacks) {
    SkeletonAnimation* anim = Spawn();
    anim->state().Event.Subscribe(
        [anim](AnimationState&, int, const std::string&) { Engine::Destroy(anim->gameObject()); });
    Frames(1);
    anim->SetAnimation(0, "tick", true);
    Frames(1);
    Engine::Tick(0.3f);  // three passes are due; the first event ends it
    EXPECT_EQ(Names(), (std::vector<std::string>{"start tick", "event beat"}));
    EXPECT_EQ(AnimModule::TrackedCount(), 0u);
}

TEST_F(AnimTest, UnknownClipIsLoggedOnceAndNothingPlays) {
    SkeletonAnimation* anim = Spawn();
    Frames(1);
    anim->SetAnimation(0, "stay", true);
    EXPECT_FALSE(anim->SetAnimation(0, "atk3", false));
    EXPECT_FALSE(anim->SetAnimation(0, "atk3", false));
    Frames(120);
    EXPECT_EQ(anim->CurrentAnimationName(), "");
    EXPECT_EQ(Names(), std::vector<std::string>{"start stay"});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("anim: skeleton 'figure' has no clip 'atk3'"), std::string::npos) << log[0];
}

TEST_F(AnimTest, OnlyTrackZeroExists) {
    SkeletonAnimation* anim = Spawn();
    Frames(1);
    anim->SetAnimation(0, "stay", true);
    EXPECT_FALSE(anim->SetAnimation(1, "atk0", false));
    EXPECT_EQ(anim->CurrentAnimationName(), "stay");
    EXPECT_EQ(log.size(), 1u);
}

// A figure on a pooled object that is put away stops where it is and goes on when it comes back.
TEST_F(AnimTest, InactiveFigureNeitherMovesNorCallsBack) {
    SkeletonAnimation* anim = Spawn();
    Frames(1);
    anim->SetAnimation(0, "atk0", false);
    Frames(6);
    anim->gameObject()->SetActive(false);
    Frames(120);
    EXPECT_EQ(Names(), std::vector<std::string>{"start atk0"});
    anim->gameObject()->SetActive(true);
    Frames(60);
    EXPECT_EQ(Names().back(), "complete atk0 1");
}

}  // namespace
}  // namespace lw::test
