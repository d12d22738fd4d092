// The loading scene: its bar follows the real asynchronous load of "game", which then comes in.
#include "game/meta/Loading.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ClippedSprite.h"
#include "tests/game/meta/MetaSceneFixture.h"

namespace lw::test {
namespace {

using LoadingTest = MetaSceneTest;

TEST_F(LoadingTest, TheBarFollowsTheLoadOfTheBattleWhichThenComesIn) {
    // A battle built in four steps, one a frame, as an asynchronous load spreads them.
    int built = 0;
    SceneManager::Register("game", [&built](SceneBuild& build) {
        for (int i = 0; i < 3; ++i) build.Then([&built] { ++built; });
        ++built;
    });
    ClippedSprite* bar = nullptr;
    SceneManager::Register("loading", [&bar](SceneBuild&) {
        bar = GameObject::Create("Fill")->AddComponent<ClippedSprite>("loading_bar_fill");
        bar->clipRect = {0, 0, 1, 1};
        GameObject::Create("Loading")->AddComponent<Loading>()->progress = bar;
    });
    SceneManager::LoadScene("loading");
    Engine::Tick(kFrame);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Scene(), "loading");
    EXPECT_FLOAT_EQ(bar->clipRect.x, -1) << "nothing of the bar shows before the load has begun";
    EXPECT_FLOAT_EQ(bar->clipRect.width, 1);

    std::vector<float> shown;
    for (int frame = 0; frame < 20 && Scene() == "loading"; ++frame) {
        shown.push_back(bar->clipRect.x + 1);
        EXPECT_EQ(bar->clipRect.y, 0);
        EXPECT_EQ(bar->clipRect.height, 1);
        Engine::Tick(kFrame);
    }
    EXPECT_EQ(Scene(), "game");
    EXPECT_EQ(built, 4);
    // The load's own progress, one step of four a frame up to 0.9, as it stood when the routine
    // looked: before that frame's build step, so the bar is a frame behind the load.
    const std::vector<float> expected{0, 0, 0.225f, 0.45f, 0.675f};
    ASSERT_EQ(shown.size(), expected.size()) << ::testing::PrintToString(shown);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-5f) << i;
}

}  // namespace
}  // namespace lw::test
