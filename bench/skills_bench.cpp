// The skill dialog on the home screen, drawn headless: one opening with the frame it is drawn in
// (its art painted by the first opening, outside the measure), and the memory a hundred openings
// and closings leave behind.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/TweenModule.h"
#include "game/meta/HomeController.h"
#include "game/state/GameStatic.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A veteran's home screen: every hero owned, a few talents bought, points to spend.
lw::GameObject* HomeDialog() {
    static lw::GameObject* dialog = nullptr;
    if (dialog) return dialog;
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return nullptr;
    lw::AppPaths::SetDataFolder(pattern);
    lw::Log::SetMinimumLevel(lw::LogLevel::Error);
    for (auto module : std::initializer_list<std::shared_ptr<lw::EngineModule>>{
             std::make_shared<lw::PhysicsModule>(), std::make_shared<lw::InputModule>(), std::make_shared<lw::TweenModule>(),
             std::make_shared<lw::AnimModule>(), std::make_shared<lw::RenderModule>(lw::WindowOptions{.headless = true})})
        lw::Engine::AddModule(module);
    lw::content::RegisterContent(false);
    lw::GameStatic::tutIndex = 100;
    lw::GameStatic::mHeroesUnlock.fill(1);
    for (auto& row : lw::GameStatic::mSkillUnlock)
        for (int i = 0; i < 12; ++i) row[static_cast<std::size_t>(i)] = 1;
    lw::GameStatic::SetTotalTalent(200);
    lw::SceneManager::LoadScene("home");
    for (int i = 0; i < 70; ++i) lw::Engine::Tick(kFrame);
    auto* home = lw::Engine::FindObjectOfType<lw::HomeController>();
    dialog = home ? home->Dialog_Skill.get() : nullptr;
    return dialog;
}

// One open-and-close: the dialog switched on and drawn, then switched off and the screen drawn.
void OpenAndClose(lw::GameObject* dialog) {
    dialog->SetActive(true);
    lw::Engine::Tick(kFrame);
    dialog->SetActive(false);
    lw::Engine::Tick(kFrame);
}

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The opening and the frame that shows it, after a first opening painted its art.
void BM_OpenSkillDialog(benchmark::State& state) {
    lw::GameObject* dialog = HomeDialog();
    if (!dialog) {
        state.SkipWithError("no skill dialog on the home screen");
        return;
    }
    const auto first = std::chrono::steady_clock::now();
    OpenAndClose(dialog);
    state.counters["first_open_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first).count();
    for (auto _ : state) {
        dialog->SetActive(true);
        lw::Engine::Tick(kFrame);
        state.PauseTiming();
        dialog->SetActive(false);
        lw::Engine::Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSkillDialog)->Unit(benchmark::kMillisecond);

// What the opening itself costs, without drawing it.
void BM_OpenSkillDialogWork(benchmark::State& state) {
    lw::GameObject* dialog = HomeDialog();
    if (!dialog) {
        state.SkipWithError("no skill dialog on the home screen");
        return;
    }
    OpenAndClose(dialog);
    for (auto _ : state) {
        dialog->SetActive(true);
        state.PauseTiming();
        dialog->SetActive(false);
        lw::Engine::Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSkillDialogWork)->Unit(benchmark::kMillisecond);

// A frame of the open dialog, for comparison: the drawing every frame of it costs.
void BM_OpenDialogFrame(benchmark::State& state) {
    lw::GameObject* dialog = HomeDialog();
    if (!dialog) {
        state.SkipWithError("no skill dialog on the home screen");
        return;
    }
    dialog->SetActive(true);
    lw::Engine::Tick(kFrame);
    for (auto _ : state) lw::Engine::Tick(kFrame);
    dialog->SetActive(false);
    lw::Engine::Tick(kFrame);
}
BENCHMARK(BM_OpenDialogFrame)->Unit(benchmark::kMillisecond);

// Resident memory after 100 more openings and closings, against after the first 100.
void BM_HundredOpenings(benchmark::State& state) {
    lw::GameObject* dialog = HomeDialog();
    if (!dialog) {
        state.SkipWithError("no skill dialog on the home screen");
        return;
    }
    for (int i = 0; i < 100; ++i) OpenAndClose(dialog);
    const long before = ResidentKilobytes();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) OpenAndClose(dialog);
    state.counters["rss_kb"] = static_cast<double>(ResidentKilobytes());
    state.counters["growth_kb"] = static_cast<double>(ResidentKilobytes() - before);
}
BENCHMARK(BM_HundredOpenings)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
