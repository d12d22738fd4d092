/*
 * Drives alpha and colour tweens against a plain struct through getter and setter callbacks and
 * checks what reaches it frame by frame. The tests build a target from an owning object and the
 * struct, tick 1/60 s frames, then look at the colour, the write count and the tween's state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace lw;

namespace {
// Stands in for a text mesh or sprite of the UI toolkit.
struct Swatch {
    Color color = Color::White();
    int writes = 0;
};

// The callbacks hold the swatch by reference, so it has to outlive every frame in which the tween
// may still write.
ColorTarget targetOf(GameObject* owner, Swatch& s) {
    return {owner, [&s] { return s.color; }, [&s](Color c) {
                s.color = c;
                ++s.writes;
            }};
}

class ColorTweenTest : public TweenFixture {};
}  // namespace

TEST_F(ColorTweenTest, BlinkFadesAlphaOnlyRestartingEachLoopThenCompletes) {
    GameObject* label = GameObject::Create("price");
    Swatch s;
    s.color = {1, 0, 0, 1};
    TweenPtr blink = DOFade(targetOf(label, s), 0, 0.1f);
    // Each fade lasts 6 frames, so three loops take 18. The callback's yellow survives only if no
    // fade write follows completion.
    blink->SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { s.color = {1, 1, 0, 1}; });

    Frames(3);
    EXPECT_NEAR(s.color.a, 0.5f, 1e-4f);
    s.color.g = 0.25f;  // someone else changes the colour while it fades
    Frames(6);
    EXPECT_NEAR(s.color.a, 0.5f, 1e-4f);  // second loop, again from full alpha
    EXPECT_EQ(s.color.g, 0.25f);
    EXPECT_EQ(s.color.r, 1.0f);
    Frames(8);
    EXPECT_TRUE(blink->IsActive());
    Frames(1);
    EXPECT_FALSE(blink->IsActive());
    EXPECT_EQ(s.color, (Color{1, 1, 0, 1}));
}

TEST_F(ColorTweenTest, ColourLoopingForEverRestartsFromItsStartColourUntilKilled) {
    GameObject* bar = GameObject::Create("bar");
    Swatch s;
    TweenPtr flash = DOColor(targetOf(bar, s), Color{1, 0, 0, 1}, 1);
    flash->SetEase(Ease::Linear).SetLoops(-1);
    // 90 frames are one and a half loops, so green and blue are half way from 1 to 0.
    Frames(90);
    EXPECT_NEAR(s.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(s.color.b, 0.5f, 1e-4f);
    EXPECT_EQ(s.color.r, 1.0f);
    Frames(600);
    EXPECT_TRUE(flash->IsPlaying());
    flash->Kill();
    s.color = Color::White();
    Frames(10);
    EXPECT_EQ(s.color, Color::White());
}

TEST_F(ColorTweenTest, DestroyedOwnerStopsTheWritesAtOnce) {
    GameObject* label = GameObject::Create("label");
    Swatch s;
    bool completed = false;
    DOFade(targetOf(label, s), 0, 1)->OnComplete([&] { completed = true; });
    Frames(10);
    const int writes = s.writes;
    EXPECT_GT(writes, 0);
    Engine::Destroy(label);
    Frames(60);
    EXPECT_EQ(s.writes, writes);
    EXPECT_FALSE(completed);
}
