// What opening the dialogs of the home and map screens costs once their art is painted: one frame
// with the dialog switched on and drawn (the gallery, the shop, the gift panel, and the house
// video, which is built anew each time), and whether memory grows over 100 openings and closings.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/video/HouseVideo.h"
#include "content/video/HouseVideoPlayer.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/VideoAds.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/TweenModule.h"
#include "game/meta/DialogGift.h"
#include "game/meta/DialogHero.h"
#include "game/meta/DialogShop.h"
#include "game/services/AdsController.h"
#include "game/state/GameStatic.h"

using namespace lw;

namespace {

constexpr float kFrame = 1.0f / 60;

double RssKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4.0;
}

// The map of land 1 on a headless display, as the player sees it.
void EnterMap() {
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) AppPaths::SetDataFolder(pattern);
        Log::SetMinimumLevel(LogLevel::Error);
        Engine::AddModule(std::make_shared<PhysicsModule>());
        Engine::AddModule(std::make_shared<InputModule>());
        Engine::AddModule(std::make_shared<TweenModule>());
        Engine::AddModule(std::make_shared<AnimModule>());
        Engine::AddModule(std::make_shared<RenderModule>(WindowOptions{.headless = true}));
        content::RegisterContent(false);
        content::HouseVideo::Install(content::HouseVideo::Mode::House);
    }
    Engine::Reset();
    GameStatic::ResetToInitial();
    GameStatic::tutIndex = 100;
    GameStatic::mLandSelected = 1;
    SceneManager::LoadScene("map");
    for (int i = 0; i < 70; ++i) Engine::Tick(kFrame);  // the clouds are gone
}

template <typename T>
T* Find() {
    T* found = nullptr;
    SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
        if (!found && o.IsLive()) found = o.GetComponent<T>();
    });
    return found;
}

struct Dialog {
    std::function<void()> open, close;
};

// Times the frame in which the dialog opens (the opening itself, then the frame that shows it,
// drawing included). Counters: the first opening (its art painted then), the opening's own work
// a later frame with the dialog open and a frame of the screen without it, as medians, and the memory after 100 more
// openings and closings.
void MeasureOpenings(benchmark::State& state, const Dialog& dialog) {
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::vector<double> openings, idles, steadies;
    const auto cycle = [&] {
        auto start = Clock::now();
        dialog.open();
        const double open = since(start);
        Engine::Tick(kFrame);
        const double frame = since(start);
        start = Clock::now();
        Engine::Tick(kFrame);
        steadies.push_back(since(start));
        dialog.close();
        Engine::Tick(kFrame);
        start = Clock::now();
        Engine::Tick(kFrame);
        idles.push_back(since(start));
        openings.push_back(open);
        return frame;
    };
    const double first = cycle();
    for (int i = 0; i < 10; ++i) cycle();  // settle caches and pools
    openings.clear();
    idles.clear();
    steadies.clear();
    const double before = RssKiB();
    for (auto _ : state) state.SetIterationTime(cycle() / 1000);
    for (int i = 0; i < 100; ++i) cycle();
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["first_frame_ms"] = first;
    state.counters["open_work_ms"] = median(openings);
    state.counters["idle_frame_ms"] = median(idles);
    state.counters["open_frame_ms"] = median(steadies);
    state.counters["rss_growth_KiB"] = RssKiB() - before;
}

void BM_OpenGallery(benchmark::State& state) {
    EnterMap();
    GameObject* gallery = Find<DialogHero>()->gameObject();
    MeasureOpenings(state, {[gallery] { gallery->SetActive(true); }, [gallery] { gallery->SetActive(false); }});
    Engine::Reset();
}
BENCHMARK(BM_OpenGallery)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_OpenShop(benchmark::State& state) {
    EnterMap();
    GameObject* shop = Find<DialogShop>()->gameObject();
    MeasureOpenings(state, {[shop] { shop->SetActive(true); }, [shop] { shop->SetActive(false); }});
    Engine::Reset();
}
BENCHMARK(BM_OpenShop)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_OpenGift(benchmark::State& state) {
    EnterMap();
    DialogGift* gift = Find<DialogGift>();
    MeasureOpenings(state, {[gift] { gift->OnClickOpen(); }, [gift] { gift->OnClickClose(); }});
    Engine::Reset();
}
BENCHMARK(BM_OpenGift)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The short is made afresh for every showing, figures and all.
void BM_OpenHouseVideo(benchmark::State& state) {
    EnterMap();
    MeasureOpenings(state, {[] { AdsController::ShowRewardedVideo(); },
                            [] {
                                if (auto* player = Find<content::HouseVideoPlayer>()) player->OnClickSkip();
                            }});
    Engine::Reset();
}
BENCHMARK(BM_OpenHouseVideo)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
