/*
 * Builds timelines from tweens, intervals and callbacks, ticks them at 60 frames a second and
 * checks positions and event order at chosen frames. Appended items extend the end of the
 * timeline, while joined and inserted ones overlap what is already there. Once placed, a tween is
 * driven by its sequence's clock, so delays, loops and kills are checked through the sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace lw;

namespace {
class SequenceTest : public TweenFixture {};
}  // namespace

TEST_F(SequenceTest, IntervalsMoveAndCallbackHappenInOrderAndOnTime) {
    // The camera's intro: wait 3 s, pan in 1.5 s, wait 0.5 s, then the callback.
    GameObject* camera = GameObject::Create("camera");
    camera->SetPosition({2, 0, -10});
    std::vector<std::string> events;
    auto intro = Sequence::Create();
    // The items end at 3, 4.5 and 5 s, so the final callback is due on frame 300.
    intro->AppendInterval(3)
        .Append(DOMoveX(camera, -4, 1.5f)->SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { events.push_back("intro"); });
    intro->OnComplete([&] { events.push_back("complete"); });

    Frames(120);
    camera->SetPosition({1, 0, -10});  // moved before the pan is reached: the pan starts from here
    Frames(105);                        // 3.75 s
    // The pan began at 3 s from x = 1; 0.75 s later it is half way to -4, which is -1.5.
    EXPECT_NEAR(camera->position().x, -1.5f, 1e-3f);
    Frames(45);  // 4.5 s
    EXPECT_EQ(camera->position().x, -4.0f);
    EXPECT_EQ(camera->position().z, -10.0f);
    Frames(29);
    EXPECT_TRUE(events.empty());
    Frames(1);  // 5 s
    // The callback at the very end of the timeline runs before the sequence's own completion, both
    // in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"intro", "complete"}));
    EXPECT_FALSE(intro->IsActive());
}

TEST_F(SequenceTest, InsertedTweensRunTogetherAndTheIntervalHoldsTheEnd) {
    // Clouds closing in from both sides, then staying for a second.
    GameObject* left = GameObject::Create("cloud_1");
    GameObject* right = GameObject::Create("cloud_2");
    left->SetLocalPosition({-18, 0, 0});
    right->SetLocalPosition({18, 0, 0});
    bool loaded = false;
    auto seq = Sequence::Create();
    // Both moves fill 0 to 1 s. The interval goes after the inserted tweens' end, so completion
    // comes at 2 s, frame 120.
    seq->Insert(0, DOLocalMoveX(left, 0, 1)->SetEase(Ease::Linear))
        .Insert(0, DOLocalMoveX(right, 0, 1)->SetEase(Ease::Linear))
        .AppendInterval(1);
    seq->OnComplete([&] { loaded = true; });
    Frames(30);
    EXPECT_NEAR(left->localPosition().x, -9.0f, 1e-3f);
    EXPECT_NEAR(right->localPosition().x, 9.0f, 1e-3f);
    Frames(30);
    EXPECT_EQ(left->localPosition().x, 0.0f);
    EXPECT_EQ(right->localPosition().x, 0.0f);
    Frames(59);
    EXPECT_FALSE(loaded);
    Frames(1);
    EXPECT_TRUE(loaded);
}

TEST_F(SequenceTest, JoinAndNestedDelaysPlaceTweensOnTheTimeline) {
    GameObject* o = GameObject::Create("o");
    auto seq = Sequence::Create();
    // Join shares the start of the move before it. The scale is appended at 0.5 s, waits until 1 s
    // and ends at 1.5 s, frame 90.
    seq->Append(DOMoveX(o, 1, 0.5f)->SetEase(Ease::Linear))
        .Join(DOMoveY(o, 1, 0.5f)->SetEase(Ease::Linear))
        .Append(DOScale(o, {2, 2, 2}, 0.5f)->SetEase(Ease::Linear).SetDelay(0.5f));
    Frames(15);
    EXPECT_NEAR(o->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(o->position().y, 0.5f, 1e-4f);
    Frames(45);  // 1 s: the scale waits out its delay until now
    EXPECT_EQ(o->localScale(), Vec3(1, 1, 1));
    Frames(30);
    EXPECT_EQ(o->localScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, LoopsReplayOrPlayBackTheTimelineAndCallbacksFireGoingForwards) {
    struct Case {
        LoopType type;
        int loops;
        float at0_75s;  // x on a timeline that moves x 0 -> 1 in 0.5 s, then calls back
        float end;
        int callbacks;
    };
    // At 0.75 s both cases are half way through their second pass, one going forwards and one
    // backwards, so x is 0.5 in each. The backward pass ends at 0 and does not fire the callback
    // again, hence one call for two loops.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5f, 1.0f, 3},
        {LoopType::Yoyo, 2, 0.5f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine::Reset();
        GameObject* o = GameObject::Create("o");
        int callbacks = 0, steps = 0;
        auto seq = Sequence::Create();
        seq->Append(DOMoveX(o, 1, 0.5f)->SetEase(Ease::Linear)).AppendCallback([&] { ++callbacks; });
        seq->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Frames(45);
        EXPECT_NEAR(o->position().x, c.at0_75s, 1e-4f);
        // Each loop lasts 30 frames; this runs what remains after the first 45.
        Frames(30 * c.loops - 45);
        EXPECT_EQ(o->position().x, c.end);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsTheRestAndDeadTargetsAreSkipped) {
    GameObject* doomed = GameObject::Create("doomed");
    GameObject* o = GameObject::Create("o");
    std::vector<std::string> events;
    // The callback below captures this pointer by reference, so the sequence does not own itself,
    // and clearing the pointer there really drops the test's reference.
    std::shared_ptr<Sequence> seq = Sequence::Create();
    seq->Append(*DOMoveX(doomed, 1, 0.5f))
        .AppendCallback([&] { events.push_back("first"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] {
            events.push_back("second");
            seq->Kill();
            seq = nullptr;  // dropping the last outside reference inside its own callback
        })
        .Append(*DOMoveX(o, 1, 0.5f))
        .AppendCallback([&] { events.push_back("third"); });
    Frames(10);
    Engine::Destroy(doomed);
    // These 90 frames would reach the end of the last move at 1.5 s, so x still being 0 shows that
    // the kill at 1 s stopped it.
    Frames(80);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(o->position().x, 0.0f);
}

TEST_F(SequenceTest, RefusesWhatItCannotDriveAndSaysSo) {
    GameObject* o = GameObject::Create("o");
    TweenPtr running = DOMoveX(o, 1, 1);
    Frames(1);  // it has started on its own
    auto seq = Sequence::Create();
    auto other = Sequence::Create();
    TweenPtr placed = DOMoveY(o, 1, 1);
    other->Append(*placed);
    // Refused in turn are a tween already started, the sequence itself, a tween placed in another
    // sequence and a negative interval. Only the scale gets in, at time 0, which makes the
    // sequence 0.5 s long, or 30 frames.
    seq->Append(*running).Append(*seq).Append(*placed).AppendInterval(-1).Insert(-1, *DOScale(o, {2, 2, 2}, 0.5f));
    EXPECT_EQ(log.size(), 5u);  // four refusals and the negative time placed at 0
    bool done = false;
    seq->OnComplete([&] { done = true; });
    Frames(29);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(o->localScale(), Vec3(2, 2, 2));
    // A sequence that has completed takes no more items; the attempt adds one log line.
    seq->Append(*DOScale(o, {1, 1, 1}, 1));
    EXPECT_EQ(log.size(), 6u);
}
