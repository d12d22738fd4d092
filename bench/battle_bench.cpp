// The cost of entering a battle (the scene, the database reads and every template of the stage)
// and the speed of the headless battle as it stands: rounds, spawns and the stage timer.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/battle/GameScene.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "game/battle/GameController.h"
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

// Game seconds of a land-5 battle with no heroes placed, per wall second (counter "gameSecondsPerSecond").
void BM_RunBattle(benchmark::State& state) {
    Prepare();
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EnterStage(5, 1);
        state.ResumeTiming();
        const double start = lw::Time::time();
        while (lw::Time::time() - start < 120) lw::Engine::Tick(1.0f / 60);
        gameSeconds += lw::Time::time() - start;
    }
    state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    lw::Engine::Reset();
}
BENCHMARK(BM_RunBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
