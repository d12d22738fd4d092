/*
 * Checks when a component's coroutines start, resume and stop, and when calls delayed by Invoke
 * arrive. Time moves only through Frames, which ticks the engine in steps of 1/60 s, so each wait
 * comes down to a number of frames. The routines write tags into the host's log as they pass each
 * point, and the tests compare that log to see both whether and in which order they ran. A fresh
 * host is made for each test after the engine is reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace lw;

namespace {
struct Host : Component {
    std::vector<std::string> log;
    int ticks = 0;
    // Invoke, IsInvoking and CancelInvoke are given this same name, not the method itself.
    Host() { OnMessage("Tick", &Host::Tick); }
    void Tick() { ++ticks; }

    // The tag is taken by value because the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary would dangle by the time ":end" is logged.
    Routine Wait(std::string tag, float seconds) {
        log.push_back(tag + ":begin");
        co_await WaitForSeconds(seconds);
        log.push_back(tag + ":end");
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("real");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick(1.0f / 60);
    }
    // Not owned here: once a test destroys the host's object, it must not use this pointer again.
    Host* host = nullptr;
};
}  // namespace

TEST_F(RoutineTest, StartRunsAtOnceAndZeroWaitResumesNextFrame) {
    // The body runs up to its first co_await inside StartCoroutine. A wait of zero still suspends
    // there, so the end is logged a frame later.
    host->StartCoroutine(host->Wait("a", 0));
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:begin"}));
    Frames(1);
    EXPECT_EQ(host->log.back(), "a:end");
}

TEST_F(RoutineTest, ResumesOnFirstFrameThatReachesItsTime) {
    host->StartCoroutine(host->Wait("a", 0.1f));  // 6 frames of 1/60 s
    Frames(5);
    EXPECT_EQ(host->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTest, DueRoutinesResumeInStartOrder) {
    // The 0.05 s waits both fall due on the third frame (3/60 s), where "late" goes before "same"
    // because it started earlier. "early" is due on the first frame and overtakes both.
    host->StartCoroutine(host->Wait("late", 0.05f));
    host->StartCoroutine(host->Wait("early", 0.0f));
    host->StartCoroutine(host->Wait("same", 0.05f));
    Frames(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"late:begin", "early:begin", "same:begin", "early:end", "late:end",
                                                   "same:end"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroUnscaledGoOn) {
    Time::SetTimeScale(0);
    host->StartCoroutine(host->Wait("scaled", 0.5f));
    host->StartCoroutine(host->WaitReal(0.5f));
    // 60 frames are 1 s of unscaled time but 0 s of scaled time, so only the realtime wait of 0.5
    // s ends.
    Frames(60);
    EXPECT_EQ(host->log, (std::vector<std::string>{"scaled:begin", "real"}));
    Time::SetTimeScale(1.5f);
    Frames(20);  // 20 frames at 1.5 = 0.5 s
    EXPECT_EQ(host->log.back(), "scaled:end");
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    host->StartCoroutine(host->Wait("a", 0.1f));
    host->gameObject()->SetActive(false);
    // Activating the object again does not bring the routine back: 30 frames are 0.5 s, well past
    // its 0.1 s.
    host->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(host->log.size(), 1u);

    host->StartCoroutine(host->Wait("b", 0.1f));
    Engine::Destroy(host->gameObject());
    // Checked without a frame in between, so the routine is gone as soon as Destroy returns.
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsRoutines) {
    host->StartCoroutine(host->Wait("a", 0.1f));
    host->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(host->log.back(), "a:end");
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    // Zero is the id of a refused start. The empty log shows that the body was not entered, not
    // even up to its first wait.
    EXPECT_EQ(host->StartCoroutine(host->Wait("a", 0)), 0u);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(RoutineTest, StopCoroutineAndWaitUntil) {
    bool open = false;
    // A lambda's captures live in the lambda object, not in the coroutine, so it is kept in a
    // named local that outlasts the frames run below.
    auto gate = [&]() -> Routine {
        co_await WaitUntil([&] { return open; });
        host->log.push_back("gate");
    };
    RoutineId stopped = host->StartCoroutine(host->Wait("x", 0.05f));
    host->StartCoroutine(gate());
    host->StopCoroutine(stopped);
    Frames(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"x:begin"}));
    open = true;
    Frames(1);
    EXPECT_EQ(host->log.back(), "gate");
}

TEST_F(RoutineTest, AwaitingAnotherRoutine) {
    auto parent = [&]() -> Routine {
        // The child runs to its own wait before the parent begins to wait for it, hence
        // "child:begin" comes first.
        RoutineId child = host->StartCoroutine(host->Wait("child", 0.05f));
        co_await WaitForRoutine(child);
        host->log.push_back("parent");
    };
    host->StartCoroutine(parent());
    Frames(10);
    EXPECT_EQ(host->log, (std::vector<std::string>{"child:begin", "child:end", "parent"}));
}

TEST_F(RoutineTest, InvokeCallsLaterAndCancelledNeverRuns) {
    host->Invoke("Tick", 0.1f);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    Frames(6);
    EXPECT_EQ(host->ticks, 1);
    EXPECT_FALSE(host->IsInvoking("Tick"));

    host->Invoke("Tick", 0.1f);
    host->CancelInvoke("Tick");
    Frames(30);
    EXPECT_EQ(host->ticks, 1);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwner) {
    auto selfDestruct = [&]() -> Routine {
        // Waiting a frame first makes the destruction happen while the engine is resuming this
        // very routine.
        co_await NextFrame();
        Engine::Destroy(host->gameObject());
        co_await WaitForSeconds(1);
        ADD_FAILURE() << "resumed after its owner was destroyed";
    };
    host->StartCoroutine(selfDestruct());
    // 120 frames are 2 s, enough for the 1 s wait to have ended if the routine were still alive.
    Frames(120);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}
