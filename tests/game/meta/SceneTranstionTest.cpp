/*
 * Steps the cloud transition by hand through its two halves: closing over the old scene and
 * loading the next, then opening and removing itself. Each test makes its own transition in a
 * small registered scene and checks a moment shortly before and shortly after the expected time.
 */
#include "game/meta/SceneTranstion.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "tests/game/meta/BareTransition.h"

namespace lw {
namespace {

constexpr float kFrame = 1.0f / 60;

class SceneTranstionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // TearDown leaves the modules installed, so from the second test on the module may already
        // be there.
        if (!Engine::FindModule<TweenModule>()) Engine::AddModule(std::make_shared<TweenModule>());
        test::RegisterBareTransition();
        SceneManager::Register("home", [](SceneBuild&) { GameObject::Create("Home"); });
        SceneManager::Register("map", [](SceneBuild&) { GameObject::Create("Map"); });
        SceneManager::LoadScene("home");
        Engine::Tick(kFrame);
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        Engine::Reset();
    }
    static void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Engine::Tick(kFrame);
    }
    static std::string Scene() { return SceneManager::ActiveScene()->name(); }
};

TEST_F(SceneTranstionTest, LoadInClosesTheCloudsAndLoadsTwoSecondsAfterTheCall) {
    Time::SetTimeScale(0);  // a paused game still leaves
    SceneTranstion* t = SceneTranstion::Create();
    ASSERT_NE(t, nullptr);
    GameObject* left = t->cloud_1.get();
    t->DoLoadIn("map");
    // The cloud has to be at its open place right after the call, before any frame has run.
    EXPECT_FLOAT_EQ(left->localPosition().x, -SceneTranstion::kOpenX);
    Run(1.0f);
    EXPECT_NEAR(left->localPosition().x, -3, 0.35f);
    // The load is bracketed: 60 and 54 frames make 1.9 s, still at home, and 12 more make 2.1 s,
    // when the map must be in.
    Run(0.9f);
    EXPECT_EQ(Scene(), "home");
    Run(0.2f);
    EXPECT_EQ(Scene(), "map");
}

TEST_F(SceneTranstionTest, LoadOutOpensTheCloudsAndRemovesItselfAfterOneSecond) {
    SceneTranstion* t = SceneTranstion::Create();
    // The Ref turns empty when the object is destroyed, so it can be asked afterwards where a
    // plain pointer could not.
    Ref<GameObject> obj = t->gameObject();
    GameObject* right = t->cloud_2.get();
    t->DoLoadOut();
    Run(0.9f);
    ASSERT_TRUE(obj);
    EXPECT_GT(right->localPosition().x, 3);
    Run(0.2f);
    EXPECT_FALSE(obj);
}

}  // namespace
}  // namespace lw
