#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace lw;

namespace {
class JumpTweenTest : public TweenFixture {};
}  // namespace

TEST_F(JumpTweenTest, HopsPeakAtTheirMiddleAndLandExactly) {
    struct Case {
        int jumps;
        int frame;  // of a 1 s jump, local x from 1 to 1.8, at height 0
        float x, y;
    };
    const Case cases[] = {
        {1, 30, 1.4f, 0.5f},  // one hop: top at half time
        {1, 15, 1.2f, 0.375f},
        {2, 15, 1.2f, 0.5f},  // two hops: tops at a quarter and three quarters, down at half
        {2, 30, 1.4f, 0.0f},
        {2, 45, 1.6f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumps << " jumps, frame " << c.frame);
        Engine::Reset();
        GameObject* parent = GameObject::Create("lane");
        parent->SetPosition({5, 5, 0});
        GameObject* o = GameObject::Create("enemy", parent);
        o->SetLocalPosition({1, 0, 2});
        bool landed = false;
        DOLocalJump(o, o->localPosition() + Vec3{0.8f, 0, 0}, 0.5f, c.jumps, 1)
            ->SetEase(Ease::Linear)
            .OnComplete([&] { landed = true; });
        Frames(c.frame);
        EXPECT_NEAR(o->localPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(o->localPosition().y, c.y, 1e-4f);
        EXPECT_FLOAT_EQ(o->localPosition().z, 2.0f);
        Frames(60 - c.frame);
        EXPECT_TRUE(landed);
        EXPECT_EQ(o->localPosition(), (Vec3{1.8f, 0, 2}));
    }
}

TEST_F(JumpTweenTest, WorldJumpToAnotherHeightEndsThere) {
    GameObject* shot = GameObject::Create("shot");
    shot->SetPosition({0, 0, 0});
    const Vec3 target{2, 1, 0};
    DOJump(shot, target, 1, 1, 0.5f)->SetEase(Ease::Linear);
    Frames(15);
    // Hop top (1) plus three quarters of the climb (out-quad at half time).
    EXPECT_NEAR(shot->position().y, 1.75f, 1e-4f);
    EXPECT_NEAR(shot->position().x, 1.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(shot->position(), target);
}
