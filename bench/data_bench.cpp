// Opening the game database and reading what a battle needs to start: the stage, its rounds as
// spawn lists, and the unit row of every unit the stage spawns or places. Budget: 5 ms with a fresh
// connection ("cold"), 1 ms on an open one ("warm").

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "game/data/DataConnector.h"

namespace {

using lw::DataConnector;
using lw::DataService;

/// A fresh data folder; the packaged database is the one the build put beside the benchmarks.
struct Folders {
    Folders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        lw::AppPaths::SetDataFolder(folder);
        lw::Log::SetMinimumLevel(lw::LogLevel::Warning);
    }
    ~Folders() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

/// What the battle controller reads while a stage loads; returns the number of unit rows read.
int ReadStage(const DataService& service, const std::string& stageId) {
    const auto stage = service.GetGameLevelById(stageId);
    if (!stage) std::abort();
    const auto rows = service.GetEnemyCreaterByIdGameLevel(stageId);
    const auto rounds = DataConnector::Instance().GetRoundsOfGameLevel(stageId);
    std::set<std::string> ids{stage->goddessId};
    for (const auto& round : rounds) {
        for (const auto& entry : round) ids.insert(entry.mUnitId);
    }
    // Pre-placed units: "row,column,unitId" pieces.
    std::string_view placed = stage->unitcreater;
    while (!placed.empty()) {
        const std::string_view piece = placed.substr(0, placed.find(';'));
        placed.remove_prefix(std::min(placed.size(), piece.size() + 1));
        if (const size_t comma = piece.rfind(','); comma != std::string_view::npos) {
            ids.emplace(piece.substr(comma + 1));
        }
    }
    int read = 0;
    for (const std::string& id : ids) {
        auto unit = service.GetUnitById(id);
        if (!unit) std::abort();
        benchmark::DoNotOptimize(unit);
        ++read;
    }
    benchmark::DoNotOptimize(rows);
    return read;
}

const char* StageOf(int64_t arg) { return arg == 0 ? "1010" : "1059"; }

void BM_OpenAndReadStageCold(benchmark::State& state) {
    Folders folders;
    { DataService first(DataConnector::kDatabaseFileName); }  // the first-start copy is not timed here
    int units = 0;
    for (auto _ : state) {
        DataConnector::Instance().SetDbService(std::make_unique<DataService>(DataConnector::kDatabaseFileName));
        units = ReadStage(*DataConnector::Instance().dbService(), StageOf(state.range(0)));
    }
    DataConnector::Instance().SetDbService(nullptr);
    state.counters["units"] = units;
}
BENCHMARK(BM_OpenAndReadStageCold)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadStageWarm(benchmark::State& state) {
    Folders folders;
    DataConnector::Instance().SetDbService(std::make_unique<DataService>(DataConnector::kDatabaseFileName));
    int units = 0;
    for (auto _ : state) units = ReadStage(*DataConnector::Instance().dbService(), StageOf(state.range(0)));
    DataConnector::Instance().SetDbService(nullptr);
    state.counters["units"] = units;
}
BENCHMARK(BM_ReadStageWarm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FirstStartCopy(benchmark::State& state) {
    Folders folders;
    for (auto _ : state) {
        std::filesystem::remove(folders.folder / DataConnector::kDatabaseFileName);
        DataService service(DataConnector::kDatabaseFileName);
        if (!service.IsOpen()) std::abort();
    }
}
BENCHMARK(BM_FirstStartCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
