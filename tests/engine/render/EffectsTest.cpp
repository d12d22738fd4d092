// Hit flashes and particle bursts.
#include <gtest/gtest.h>

#include "engine/render/HitFlash.h"
#include "engine/render/ParticleBurst.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace lw;
using namespace lw::test;

namespace {

class EffectsTest : public RenderTest {};

TEST_F(EffectsTest, HitFlashTurnsTheFigureWhiteAndFadesBackInATenthOfASecond) {
    AddCamera();
    SolidSprite("body", kBlue);
    SolidSprite("arm", kRed, 20, 20);
    SpriteRenderer* body = AddSprite("body", {0, 0, 0});
    AddSprite("arm", {1, 0, 0}, body->gameObject());
    auto* flash = body->gameObject()->AddComponent<HitFlash>();
    Frame();
    flash->Flash();
    Frame();
    const Color hit = PixelAtWorld(0, 0);
    EXPECT_GT(hit.r, 0.75f);
    EXPECT_GT(hit.g, 0.75f);
    EXPECT_GT(PixelAtWorld(1, 0).g, 0.75f);  // the child too
    // Only the sprite turns white, not its transparent surroundings.
    EXPECT_TRUE(Near(PixelAtWorld(0.7f, 0), kBackground));
    for (int i = 0; i < 6; ++i) Frame();  // 0.1 s at 60 frames a second
    EXPECT_FALSE(flash->flashing());
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kBlue));
    EXPECT_TRUE(Near(PixelAtWorld(1, 0), kRed));

    // A figure going back to the pool mid-flash comes back unflashed.
    flash->Flash();
    body->gameObject()->SetActive(false);
    body->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(Near(PixelAtWorld(0, 0), kBlue));
}

TEST_F(EffectsTest, BurstFliesOutFadesAndReplaysWhenReenabled) {
    AddCamera();
    GameObject* o = GameObject::Create("burst");
    o->SetPosition({0, 0, 0});
    auto* burst = o->AddComponent<ParticleBurst>();
    burst->count = 12;
    burst->colorA = burst->colorB = kGreen;
    burst->gravity = 0;
    burst->Play();  // the burst on enable used the defaults
    auto greenPixels = [&] {
        int n = 0;
        for (int y = 200; y < 520; y += 2)
            for (int x = 480; x < 800; x += 2) n += Pixel(x, y).g > 0.5f && Pixel(x, y).r < 0.3f;
        return n;
    };
    EXPECT_EQ(burst->aliveCount(), 12);
    Frame();
    Frame();
    EXPECT_GT(greenPixels(), 10);
    // Dots leave the centre.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(Pixel(640, 360).g > 0.5f);
    // Paused game time freezes them.
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(burst->aliveCount(), 12);
    Time::SetTimeScale(1);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(burst->aliveCount(), 0);
    EXPECT_EQ(greenPixels(), 0);

    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(burst->aliveCount(), 12);
}

}  // namespace
