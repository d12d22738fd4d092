// A battle is a function of its seed: played twice from the same seed, a stage gives the same
// spawns, hits and deaths at the same moments. Whatever the engine does to go faster (contacts it
// leaves out, poses it does not work out, syncs it skips) must leave that untouched.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "content/battle/GameScene.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameResources.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw::test {
namespace {

class BattleReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* env = std::getenv("LANEWATCH_BINARY_DIR");
        const std::filesystem::path binary = env ? std::filesystem::path(env) : std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-replay-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        AppPaths::SetDataFolder(pattern);
        AppPaths::SetPackagedFolder(binary / "assets");
        Log::SetMinimumLevel(LogLevel::Error);
        Engine::ClearModules();
        Engine::AddModule(std::make_shared<PhysicsModule>());
        Engine::AddModule(std::make_shared<TweenModule>());
        Engine::AddModule(std::make_shared<AnimModule>());
        content::RegisterBattleContent();
    }
    static void TearDownTestSuite() {
        Engine::Reset();
        Engine::ClearModules();
        Log::SetMinimumLevel(LogLevel::Info);  // the suites after this one read warnings
    }

    // Everything the battle tells the outside, with the game time of each line.
    static std::string Play(int land, int stage, std::uint64_t seed, double seconds) {
        Engine::Reset();
        GameStatic::ResetToInitial();
        GameResources::Instance().UnloadResources();
        Random::InitState(seed);
        GameStatic::mLandSelected = land;
        GameStatic::mStageSelected = stage;
        GameManager& gm = GameManager::Instance();
        gm.gameState = GameState::NullState;

        std::ostringstream log;
        log.precision(9);
        const auto line = [&log] { return &(log << Time::time() << ' '); };
        const EventHandle spawn = BattleEvents::UnitSpawned.Subscribe(
            [&](GameObject*, const std::string& unit, const std::string&, int lane) { *line() << "spawn " << unit << ' ' << lane << '\n'; });
        const EventHandle damage = BattleEvents::DamageTaken.Subscribe(
            [&](GameObject*, float amount, int type, float hp) { *line() << "damage " << amount << ' ' << type << ' ' << hp << '\n'; });
        const EventHandle death = BattleEvents::UnitDied.Subscribe(
            [&](GameObject*, const std::string& kind) { *line() << "death " << kind << '\n'; });
        const EventHandle goddess = BattleEvents::GoddessHpShown.Subscribe([&](float hp) { *line() << "goddess " << hp << '\n'; });

        SceneManager::LoadScene("game");
        while (Time::time() < seconds && gm.gameState != GameState::GameOver && gm.gameState != GameState::GameWiner)
            Engine::Tick(1.0f / 60);

        BattleEvents::UnitSpawned.Unsubscribe(spawn);
        BattleEvents::DamageTaken.Unsubscribe(damage);
        BattleEvents::UnitDied.Unsubscribe(death);
        BattleEvents::GoddessHpShown.Unsubscribe(goddess);
        return log.str();
    }
};

// Land 5 stage 1 places two heroes and an obstacle itself: shots fly, enemies stop and fight,
// others walk through to the Goddess.
TEST_F(BattleReplayTest, TheSameSeedPlaysTheSameBattle) {
    const std::string first = Play(5, 1, 7, 30);
    const std::string second = Play(5, 1, 7, 30);
    ASSERT_NE(first.find("damage"), std::string::npos) << first;
    ASSERT_NE(first.find("goddess"), std::string::npos) << first;
    EXPECT_EQ(first, second);
    EXPECT_NE(Play(5, 1, 8, 30), first);  // and the seed is what decides
}

}  // namespace
}  // namespace lw::test
