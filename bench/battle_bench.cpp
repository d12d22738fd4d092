// The cost of entering a battle (the scene, the database reads and every template of the stage)
// and the speed of the headless battle: rounds, spawns, enemies walking, probing and fighting.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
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
#include "game/battle/GameController.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace {

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    lw::AppPaths::SetDataFolder(pattern);
    lw::Log::SetMinimumLevel(lw::LogLevel::Error);
    lw::Engine::AddModule(std::make_shared<lw::PhysicsModule>());
    lw::Engine::AddModule(std::make_shared<lw::TweenModule>());
    lw::Engine::AddModule(std::make_shared<lw::AnimModule>());
    lw::content::RegisterContent(false);
    lw::content::RegisterBattleContent();
}

void EnterStage(int land, int stage) {
    lw::Engine::Reset();
    lw::GameStatic::mLandSelected = land;
    lw::GameStatic::mStageSelected = stage;
    lw::GameManager::Instance().gameState = lw::GameState::NullState;  // as the runner starts it
    lw::SceneManager::LoadScene("game");
    lw::Engine::Tick(1.0f / 60);
}

// One battle entered: scene built, database read, every template of the stage looked up.
void BM_LoadStage(benchmark::State& state) {
    Prepare();
    const int land = static_cast<int>(state.range(0));
    for (auto _ : state) EnterStage(land, 10);
    lw::Engine::Reset();
}
BENCHMARK(BM_LoadStage)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

bool BattleOver() {
    const lw::GameState s = lw::GameManager::Instance().gameState;
    return s == lw::GameState::GameOver || s == lw::GameState::GameWiner;
}

// Game seconds per wall second (counter "gameSecondsPerSecond") of a land-5 battle with no heroes
// placed, from its first frame until the Goddess falls, as the headless runner plays it (the
// stage's loading is BM_LoadStage's). Stage 1, and stage 9, the one with the most enemies.
void BM_RunBattle(benchmark::State& state) {
    Prepare();
    const int stage = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lw::Random::InitState(7);
        EnterStage(5, stage);
        state.ResumeTiming();
        const double start = lw::Time::time();
        while (!BattleOver() && lw::Time::time() - start < 600) lw::Engine::Tick(1.0f / 60);
        gameSeconds += lw::Time::time() - start;
    }
    state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    lw::Engine::Reset();
}
BENCHMARK(BM_RunBattle)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
