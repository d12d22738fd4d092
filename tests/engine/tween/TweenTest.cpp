/*
 * Runs single tweens through the engine's frame loop and checks when they start, what they write
 * and when they end. Creating a tween registers it with the module that the fixture adds; ticks
 * then advance it until it completes, is killed or loses its target. The tests count frames of
 * 1/60 s, so half a second is 30 frames, and compare end values exactly where the tween must land
 * on them. Cases that share a test often reset the engine first, to start from an empty scene and
 * fresh time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace lw;

namespace {
class TweenTest : public TweenFixture {};

// Starts a half-second move and a half-second wait together, from its first Update.
struct Launcher : Component {
    // Frame numbers at which each one finished; 0 means it has not happened yet.
    std::int64_t movedAt = 0, waitedAt = 0;
    bool launched = false;
    void Update() override {
        // Update runs every frame, and without this guard each one would start another move and
        // another wait.
        if (launched) return;
        launched = true;
        DOMoveX(gameObject(), 1, 0.5f)->SetEase(Ease::Linear).OnComplete([this] { movedAt = Time::frameCount(); });
        StartCoroutine(Wait());
    }
    Routine Wait() {
        co_await WaitForSeconds(0.5f);
        waitedAt = Time::frameCount();
    }
};
}  // namespace

TEST_F(TweenTest, EndsOnTimeUnderTimeScaleAndLandsExactlyOnItsEndValue) {
    GameObject* o = GameObject::Create("o");
    o->SetPosition({0.1f, 0.2f, 0});
    int completed = 0;
    TweenPtr t = DOMove(o, {0.3f, 0.7f, 0.9f}, 1.5f);
    t->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // At 1.5 times speed the 1.5 s move takes one real second, which is 60 frames.
    Time::SetTimeScale(1.5f);

    Frames(59);  // 59 real frames at 1.5 = 1.475 game seconds
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_NEAR(o->position().x, 0.1f + 0.2f * 1.475f / 1.5f, 1e-4f);

    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->IsActive());
    // Compared exactly, because start + (end - start) in floats may miss the end by a rounding
    // error; the last write has to be the end value itself.
    EXPECT_EQ(o->position(), Vec3(0.3f, 0.7f, 0.9f));
    Frames(10);
    EXPECT_EQ(completed, 1);
    // A finished tween also leaves the module, so the count returns to zero.
    EXPECT_EQ(module->Count(), 0u);
}

TEST_F(TweenTest, EndsOnTheFrameItsClockReachesTheEndWhateverTheFrameLength) {
    struct Case {
        float frame;  // real-time frames of this length
        int frames;
        float duration;
    };
    // Ten frames of 0.01f add up to a hair under 0.1f: still the tenth frame ends it.
    const Case cases[] = {{1.0f / 60, 60, 1.0f}, {0.01f, 10, 0.1f}, {0.01f, 15, 0.15f}, {0.25f, 6, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        TweenPtr t = DOMoveX(o, 1, c.duration);
        // One frame short of the end the tween must still be alive, so the allowance for rounding
        // has to stay well under a frame: nine frames of 0.01f must not finish 0.1f.
        for (int i = 0; i < c.frames - 1; ++i) Engine::Tick(c.frame);
        EXPECT_TRUE(t->IsActive());
        Engine::Tick(c.frame);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(o->position().x, 1.0f);
    }
}

TEST_F(TweenTest, TweenMadeDuringAFrameEndsWithAWaitOfTheSameLengthStartedWithIt) {
    GameObject* o = GameObject::Create("o");
    auto* launcher = o->AddComponent<Launcher>();
    Frames(1);  // Start and the first Update
    // Sampled now, because the frames that follow move the object on.
    const float afterLaunchFrame = o->position().x;
    Frames(40);
    EXPECT_EQ(afterLaunchFrame, 0.0f);  // not moved in the frame it was made in
    EXPECT_GT(launcher->waitedAt, 0);
    // Both last 0.5 s from the same Update. Equal frame numbers show that the tween and the
    // coroutine wait count time alike, with neither a frame ahead.
    EXPECT_EQ(launcher->movedAt, launcher->waitedAt);
    EXPECT_EQ(o->position().x, 1.0f);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroAndUnscaledOnesGoOn) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        GameObject* o = GameObject::Create("o");
        bool completed = false;
        DOMoveX(o, 1, 0.5f)->SetEase(Ease::Linear).SetUpdate(unscaled).OnComplete([&] { completed = true; });
        // Zero stops game time while frames keep coming. The unscaled tween is done after 30 of
        // them; the scaled one has not moved and needs 30 more once the scale is back at 1.
        Time::SetTimeScale(0);
        Frames(15);
        EXPECT_FLOAT_EQ(o->position().x, unscaled ? 0.5f : 0.0f);
        Frames(15);
        EXPECT_EQ(completed, unscaled);
        Time::SetTimeScale(1);
        Frames(30);
        EXPECT_TRUE(completed);
        EXPECT_EQ(o->position().x, 1.0f);
    }
}

TEST_F(TweenTest, PausedTweenHoldsItsClock) {
    GameObject* o = GameObject::Create("o");
    TweenPtr t = DOMoveX(o, 1, 1);
    t->SetEase(Ease::Linear);
    Frames(30);
    // A paused tween remains active but is not playing. Half its second is used up, and the 30
    // paused frames must not count, so it needs exactly 30 more after Play.
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsActive());
    Frames(30);
    EXPECT_FLOAT_EQ(o->position().x, 0.5f);
    t->Play();
    Frames(30);
    EXPECT_EQ(o->position().x, 1.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25s;  // x after 1.25 s of a 1 s loop from 0 to 1
        float end;
    };
    // After 75 frames each case is a quarter into its second loop: Restart gives 0.25, Yoyo 1 -
    // 0.25 = 0.75, and Incremental, which starts where the first loop ended, 1 + 0.25 = 1.25.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.25f, 1.0f},
        {LoopType::Yoyo, 2, 0.75f, 0.0f},  // back at the start after an even number of loops
        {LoopType::Incremental, 2, 1.25f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        int steps = 0, completed = 0;
        DOMoveX(o, 1, 1)
            ->SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        Frames(75);
        EXPECT_NEAR(o->position().x, c.at1_25s, 1e-4f);
        EXPECT_EQ(steps, 1);
        Frames(60 * c.loops - 75);
        EXPECT_EQ(o->position().x, c.end);
        // The last loop counts as a step too, so there are as many steps as loops, followed by one
        // completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, ForEverLoopRunsUntilKilledAndKillCompletesOnlyWhenAsked) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        int steps = 0, completed = 0;
        TweenPtr t = DOMoveX(o, 1, 1);
        t->SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completed; });
        // Ten whole loops and a quarter of the eleventh, hence 10 steps and x at 0.25.
        Frames(60 * 10 + 15);
        EXPECT_TRUE(t->IsActive());
        EXPECT_EQ(steps, 10);
        EXPECT_NEAR(o->position().x, 0.25f, 1e-4f);

        // With true, the kill writes the end value and calls OnComplete even though the loop has
        // no end of its own; with false, x stays where it was and nothing is called.
        t->Kill(complete);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(completed, complete ? 1 : 0);
        const float x = o->position().x;
        if (complete) {
            EXPECT_EQ(x, 1.0f);  // the end of the loop it was in
        } else {
            EXPECT_NEAR(x, 0.25f, 1e-4f);
        }
        Frames(30);
        EXPECT_EQ(o->position().x, x);
        EXPECT_EQ(completed, complete ? 1 : 0);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    GameObject* o = GameObject::Create("o");
    bool completed = false;
    DOMoveX(o, 10, 1)->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { completed = true; });
    Frames(15);
    o->SetPosition({4, 0, 0});  // moved by something else while the tween waits
    Frames(15);
    EXPECT_EQ(o->position().x, 4.0f);
    Frames(30);
    // The start was read as 4 when the delay ran out, so half way to 10 is 7; a start read at
    // creation would give 5.
    EXPECT_NEAR(o->position().x, 7.0f, 1e-4f);
    // Delay and move take 90 frames together, and this stops at 89.
    Frames(29);
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(o->position().x, 10.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilentlyButDeactivatedTargetDoesNot) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy);
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        bool completed = false;
        TweenPtr t = DOLocalMoveX(o, 1, 0.5f);
        t->OnComplete([&] { completed = true; });
        Frames(29);  // one frame before its end
        if (destroy) {
            Engine::Destroy(o);
        } else {
            o->SetActive(false);  // as an enemy despawned to the pool in the middle of a knock-back
        }
        Frames(30);
        // Only destruction suppresses the callback; a tween on an inactive object keeps running
        // and completes as usual.
        EXPECT_EQ(completed, !destroy);
        EXPECT_FALSE(t->IsActive());
        if (!destroy) {
            EXPECT_EQ(o->localPosition().x, 1.0f);
        }
    }
    EXPECT_EQ(module->Count(), 0u);
}

TEST_F(TweenTest, TweensOfOneObjectOnDifferentAxesAndPropertiesDoNotFight) {
    // A damage number: it pops to full size and back while it rises; its x is someone else's.
    GameObject* o = GameObject::Create("o");
    o->SetLocalScale({0.5f, 0.5f, 1});
    bool risen = false;
    // Two loops of 12 frames: full size at frame 12, back to the starting scale at frame 24.
    DOScale(o, {1, 1, 1}, 0.2f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    DOMoveY(o, 0.8f, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { risen = true; });
    for (int frame = 1; frame <= 30; ++frame) {
        // Passes y back as read, so this writes only x. The check after the frame then fails if
        // the y tween writes x as well.
        o->SetPosition({0.01f * frame, o->position().y, 0});
        Frames(1);
        if (frame == 12) {
            EXPECT_NEAR(o->localScale().x, 1.0f, 1e-5f);
        }
        if (frame == 24) {
            EXPECT_EQ(o->localScale(), Vec3(0.5f, 0.5f, 1));
        }
        EXPECT_FLOAT_EQ(o->position().x, 0.01f * frame);
    }
    EXPECT_TRUE(risen);
    EXPECT_EQ(o->position().y, 0.8f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensAndNewOnesWaitAFrame) {
    GameObject* o = GameObject::Create("o");
    int completedA = 0;
    TweenPtr a = DOMoveX(o, 1, 0.5f);
    // The kill comes at the end of the first of three loops, on frame 30. It is a plain kill, so
    // the completion count must stay at 0.
    a->SetLoops(3).OnStepComplete([&] { a->Kill(); }).OnComplete([&] { ++completedA; });

    GameObject* p = GameObject::Create("p");
    TweenPtr b;
    DOMoveX(p, 1, 0.5f)->SetEase(Ease::Linear).OnComplete([&] {
        // The tween is in the middle of completing here, so the module has to cope with its own
        // list changing during the pass.
        DOTween::Kill(p);  // its own target, from inside its own callback
        b = DOMoveY(p, 1, 0.5f);
        b->SetEase(Ease::Linear);
    });
    Frames(30);
    EXPECT_FALSE(a->IsActive());
    ASSERT_TRUE(b);
    EXPECT_EQ(p->position().y, 0.0f);  // made during the tween pass: not advanced in it
    Frames(1);
    // The first advance is one frame of a 30-frame move, so y is 1/30.
    EXPECT_NEAR(p->position().y, 1.0f / 30, 1e-4f);
    Frames(40);
    EXPECT_EQ(completedA, 0);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(p->position().y, 1.0f);
}

TEST_F(TweenTest, KillByTargetKillsEveryTweenOfItAndNoOther) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    TweenPtr move = DOMoveX(a, 1, 1);
    TweenPtr scale = DOScale(a, {2, 2, 2}, 1);
    TweenPtr other = DOMoveX(b, 1, 1);
    TweenPtr nested = DOMoveY(a, 1, 1);
    bool sequenceDone = false;
    auto s = Sequence::Create();
    s->Append(*nested).AppendCallback([&] { sequenceDone = true; });
    Frames(10);

    // The count takes in the move, the scale and the tween nested in the sequence. The sequence
    // itself is not a's and plays on to its callback.
    EXPECT_EQ(DOTween::Kill(a, true), 3);
    EXPECT_EQ(a->position().x, 1.0f);  // completed on the way out
    EXPECT_EQ(a->localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(nested->IsActive());
    const float y = a->position().y;
    Frames(60);
    EXPECT_EQ(a->position().y, y);
    EXPECT_TRUE(sequenceDone);
    EXPECT_EQ(b->position().x, 1.0f);
    // Tweens that are already dead are not counted again, and a null target matches nothing.
    EXPECT_EQ(DOTween::Kill(a), 0);
    EXPECT_EQ(DOTween::Kill(nullptr), 0);
}

TEST_F(TweenTest, BadArgumentsAreLoggedAndGiveDeadTweens) {
    GameObject* o = GameObject::Create("o");
    // Each call still returns a usable pointer to an inactive tween, so callers can chain settings
    // without a null check. Even Kill(true) must not run its completion callback.
    const TweenPtr bad[] = {
        DOMove(nullptr, {1, 1, 0}, 1),
        DOLocalJump(nullptr, {1, 0, 0}, 1, 1, 1),
        DOPath(o, {}, 1),
        DOFade(ColorTarget{}, 0, 1),
        DOColor(ColorTarget{o, nullptr, [](Color) {}}, Color{}, 1),
    };
    for (const TweenPtr& t : bad) {
        ASSERT_TRUE(t);
        t->SetEase(Ease::Linear).OnComplete([] { FAIL(); });
        EXPECT_FALSE(t->IsActive());
        t->Kill(true);
    }
    EXPECT_EQ(log.size(), std::size(bad));
    for (const std::string& line : log) EXPECT_EQ(line.rfind("tween: ", 0), 0u) << line;

    log.clear();
    bool done = false;
    // A negative duration is logged but not refused: the tween jumps to its end value and
    // completes on the next frame.
    DOMoveX(o, 1, -1)->OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(o->position().x, 1.0f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, WithoutTheModuleTweensAreDeadOnArrival) {
    Engine::RemoveModule(module.get());
    GameObject* o = GameObject::Create("o");
    TweenPtr t = DOMoveX(o, 1, 0.1f);
    // With no module to run it, the tween is inactive from the start and its target never moves.
    EXPECT_FALSE(t->IsActive());
    Frames(10);
    EXPECT_EQ(o->position().x, 0.0f);
    // Put back because TearDown removes the module that SetUp added.
    Engine::AddModule(module);
}
