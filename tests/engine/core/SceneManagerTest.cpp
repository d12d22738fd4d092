/*
 * Checks how scenes replace one another, at once at the end of a frame or spread over several
 * frames, and what happens to the objects of the old scene. The fixture registers two scenes by
 * name; their builders run when a load needs them. A shared counter tells how often a destroyed
 * object carried a Counter, so it is zeroed after the engine reset.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace lw;

namespace {
int destroyed = 0;
struct Counter : Component {
    void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        destroyed = 0;
        SceneManager::Register("one", [](SceneBuild& b) {
            GameObject::Create("first")->AddComponent<Counter>();
            // The builder makes one object itself and leaves two for later steps, which a plain
            // load finishes in one frame and an async load spreads out.
            b.Then([] { GameObject::Create("second"); });
            b.Then([] { GameObject::Create("third"); });
        });
        SceneManager::Register("two", [](SceneBuild&) { GameObject::Create("other"); });
    }
    void TearDown() override { Engine::Reset(); }
    static void Frame() { Engine::Tick(1.0f / 60); }
};
}  // namespace

TEST_F(SceneManagerTest, LoadSceneSwitchesAtEndOfFrame) {
    SceneManager::LoadScene("one");
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "");
    Frame();
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "one");
    EXPECT_EQ(SceneManager::ActiveScene()->roots().size(), 3u);
    SceneManager::LoadScene("two");
    Frame();
    // Three objects go with scene "one", but just "first" carries a Counter.
    EXPECT_EQ(destroyed, 1);
    EXPECT_NE(Engine::Find("other"), nullptr);
    EXPECT_EQ(Engine::Find("first"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenSwitches) {
    auto op = SceneManager::LoadSceneAsync("one");
    std::vector<float> seen;
    // The limit of ten frames turns a load that never completes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 10 && !op->isDone; ++i) {
        Frame();
        seen.push_back(op->progress);
        if (!op->isDone) {
            EXPECT_EQ(SceneManager::ActiveScene()->name(), "") << "the old scene stays until done";
        }
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "one");
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.size(), 2u) << "three build steps take several frames";
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadKeepsAnObject) {
    SceneManager::LoadScene("one");
    Frame();
    GameObject* keep = Engine::Find("first");
    SceneManager::DontDestroyOnLoad(keep);
    SceneManager::LoadScene("two");
    Frame();
    EXPECT_EQ(Engine::Find("first"), keep);
    // The single Counter sits on the kept object, so any count above 0 would mean it was destroyed
    // in the switch.
    EXPECT_EQ(destroyed, 0);
}

TEST_F(SceneManagerTest, ObjectMadeWhileTheOldSceneGoesDiesWithIt) {
    struct LeavesSomething : Component {
        // This runs while scene "one" is being torn down, so the new object appears in a scene
        // that is already going and must not slip into "two".
        void OnDisable() override { GameObject::Create("leftover"); }
    };
    SceneManager::LoadScene("one");
    Frame();
    GameObject::Create("host")->AddComponent<LeavesSomething>();
    SceneManager::LoadScene("two");
    Frame();
    EXPECT_EQ(Engine::Find("leftover"), nullptr);
    EXPECT_NE(Engine::Find("other"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsIgnored) {
    SceneManager::LoadScene("nowhere");
    Frame();
    EXPECT_EQ(SceneManager::ActiveScene()->name(), "");
    // An unknown name still gives an operation, already done, so code that waits for isDone does
    // not wait forever.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("nowhere")->isDone);
}
