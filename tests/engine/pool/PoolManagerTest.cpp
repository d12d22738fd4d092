#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/PoolManager.h"

using namespace lw;

namespace {
// Returns itself to the pool when it is switched off, as effects that clean up after
// themselves do; during a scene switch that must not crash.
struct SelfReturning : Component {
    void OnDisable() override { PoolManager::Pools("Spawn").Despawn(gameObject()); }
};

class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Register("Test/Effect", [](GameObject& root) { root.AddComponent<SelfReturning>(); });
        SceneManager::Register("next", [](SceneBuild&) {});
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        Engine::Reset();
    }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(PoolManagerTest, PoolsAreNamedPerSceneAndForgetTheirObjectsWithIt) {
    const Prefab* prefab = Resources::Load("Test/Effect");
    SpawnPool& spawn = PoolManager::Pools("Spawn");
    EXPECT_EQ(&PoolManager::Pools("Spawn"), &spawn);
    EXPECT_NE(&PoolManager::Pools("SoundController"), &spawn);
    EXPECT_EQ(spawn.group()->scene(), SceneManager::ActiveScene());

    GameObject* o = spawn.Spawn(prefab, {});
    Ref<GameObject> ref(o);
    spawn.Despawn(o);  // OnDisable asks to despawn it again: already parked, nothing happens
    EXPECT_EQ(spawn.Spawn(prefab, {}), o);

    SceneManager::LoadScene("next");
    Engine::Tick(1.0f / 60);
    EXPECT_FALSE(ref);  // went with its scene, despawning itself on the way out
    SpawnPool& fresh = PoolManager::Pools("Spawn");
    EXPECT_EQ(fresh.group()->scene(), SceneManager::ActiveScene());
    GameObject* next = fresh.Spawn(prefab, {});
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(fresh.IsSpawned(next));
    EXPECT_FALSE(log.empty());  // the request made mid-switch was refused and logged
    for (const std::string& line : log) EXPECT_EQ(line.rfind("pool: ", 0), 0u) << line;
}
