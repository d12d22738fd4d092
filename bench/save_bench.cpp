// Saving and loading the player's progress through the preferences store. Budget: 5 ms for a full
// save, and 5 ms for a full load as a start does it (open the store, check every value, fill
// GameStatic). Nine repetitions each; the medians are the figures to read.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"

namespace {

using lw::GameStatic;
using lw::SaveGameController;

/// A fresh data folder for the run.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        lw::AppPaths::SetDataFolder(path);
        lw::Log::SetMinimumLevel(lw::LogLevel::Warning);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

/// Late-game progress: every land open, most talents bought, stars everywhere.
void PlayALot() {
    GameStatic::tutIndex = 100;
    GameStatic::SetTotalGold(123456);
    GameStatic::SetTotalTalent(4321);
    GameStatic::mLands = 5;
    GameStatic::mStageLock = {10, 10, 10, 10, 6};
    GameStatic::mStageUnlock = {10, 10, 10, 10, 6};
    GameStatic::mHeroesUnlock.fill(1);
    GameStatic::mHeroesPicked = {0, 3, 5, 7, 9, 11};
    GameStatic::mSkillOnMap = {12, 4, 9};
    for (auto& row : GameStatic::mSkillUnlock) row.fill(1);
    for (auto& row : GameStatic::mSkillDetail) row.fill(35);
    for (auto& row : GameStatic::mStageStar) row.fill(3);
}

SaveGameController* Start() { return lw::GameObject::Create("SaveGameController")->AddComponent<SaveGameController>(); }

void BM_SaveGame(benchmark::State& state) {
    Folder folder;
    lw::Engine::Reset();
    SaveGameController* controller = Start();
    PlayALot();
    for (auto _ : state) {
        ++GameStatic::mTotalGold;  // a real save always carries a change
        controller->SaveGame();
    }
    lw::Engine::Reset();
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// What a start does: the controller opens the store, checks every value and fills GameStatic.
void BM_LoadGameAtStart(benchmark::State& state) {
    Folder folder;
    lw::Engine::Reset();
    PlayALot();
    Start()->SaveGame();
    lw::Engine::Reset();
    for (auto _ : state) {
        GameStatic::ResetToInitial();
        SaveGameController* controller = Start();
        benchmark::DoNotOptimize(GameStatic::mSkillUnlock);
        state.PauseTiming();
        if (GameStatic::mStageStar[4][9] != 3) std::abort();  // the load really happened
        lw::Engine::Destroy(controller->gameObject());
        lw::Engine::SweepDestroyed();
        state.ResumeTiming();
    }
    lw::Engine::Reset();
}
BENCHMARK(BM_LoadGameAtStart)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// LoadGame alone on an open store (the decoding and the GameStatic writes).
void BM_LoadGameOnOpenStore(benchmark::State& state) {
    Folder folder;
    lw::Engine::Reset();
    PlayALot();
    SaveGameController* controller = Start();
    controller->SaveGame();
    for (auto _ : state) {
        controller->LoadGame();
        benchmark::DoNotOptimize(GameStatic::mSkillUnlock);
    }
    lw::Engine::Reset();
}
BENCHMARK(BM_LoadGameOnOpenStore)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
