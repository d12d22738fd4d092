// Memory and frame cost of spawn / despawn churn over 100,000 frames: the pool must reach a
// steady set of instances and the process must stop growing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenModule.h"

using namespace lw;

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 100000;

struct Shot : Component {
    int lives = 0;
    float damage = 0;
    void OnEnable() override { ++lives; }
    void Update() override { damage += 1; }
};

// Peak resident set so far, in KiB.
double peakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

// Resident set now, in KiB.
double currentRssKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4.0;
}

struct Setup {
    Setup() {
        Engine::Reset();
        module = std::make_shared<TweenModule>();
        Engine::AddModule(module);
        for (int k = 0; k < 4; ++k) {
            const std::string path = "Bench/Shot_" + std::to_string(k);
            Resources::Register(path, [k](GameObject& root) {
                root.AddComponent<Shot>();
                for (int c = 0; c < k; ++c) GameObject::Create("part", &root);
            });
            prefabs[k] = Resources::Load(path);
        }
    }
    ~Setup() {
        Engine::RemoveModule(module.get());
        Engine::Reset();
    }
    std::shared_ptr<TweenModule> module;
    const Prefab* prefabs[4] = {};
};

// Each frame 20 objects of 4 templates are spawned; a quarter go back at once, the rest after
// 0.1..0.5 s, some of them despawned early and their delayed despawn left stale.
void BM_SpawnDespawnChurn(benchmark::State& state) {
    Setup setup;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> delay(0.1f, 0.5f);
    double rss10k = 0, peak10k = 0;
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            SpawnPool& pool = PoolManager::Pools("Spawn");
            for (int i = 0; i < 20; ++i) {
                GameObject* o = pool.Spawn(setup.prefabs[(frame + i) % 4], {static_cast<float>(i), 0, 0});
                if (i % 4 == 0) {
                    pool.Despawn(o);
                } else {
                    pool.Despawn(o, delay(rng));
                    if (i % 7 == 0) pool.Despawn(o);
                }
            }
            Engine::Tick(kFrame);
            if (frame == 10000) {
                rss10k = currentRssKiB();
                peak10k = peakRssKiB();
            }
        }
    }
    state.counters["frames"] = kFrames;
    state.counters["rss_10k_KiB"] = rss10k;
    state.counters["rss_100k_KiB"] = currentRssKiB();
    state.counters["peak_rss_10k_KiB"] = peak10k;
    state.counters["peak_rss_100k_KiB"] = peakRssKiB();
    state.counters["instances"] = static_cast<double>(PoolManager::Pools("Spawn").group()->children().size());
}
BENCHMARK(BM_SpawnDespawnChurn)->Iterations(1)->Unit(benchmark::kMillisecond);

// Damage numbers: 5 a frame, each popping (scale yoyo) while it rises, despawned when the rise
// ends, so pool and tweens churn together.
void BM_DamageNumberChurn(benchmark::State& state) {
    Setup setup;
    double rss10k = 0, peak10k = 0;
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            for (int i = 0; i < 5; ++i) {
                GameObject* o = PoolManager::Pools("Spawn").Spawn(setup.prefabs[i % 4], {static_cast<float>(i), 0, 0});
                Ref<GameObject> number(o);
                DOScale(o, {1, 1, 1}, 0.2f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
                DOMoveY(o, o->position().y + 0.8f, 0.5f)->SetEase(Ease::Linear).OnComplete([number] {
                    if (number) PoolManager::Pools("Spawn").Despawn(number.get());
                });
            }
            Engine::Tick(kFrame);
            if (frame == 10000) {
                rss10k = currentRssKiB();
                peak10k = peakRssKiB();
            }
        }
    }
    state.counters["frames"] = kFrames;
    state.counters["rss_10k_KiB"] = rss10k;
    state.counters["rss_100k_KiB"] = currentRssKiB();
    state.counters["peak_rss_10k_KiB"] = peak10k;
    state.counters["peak_rss_100k_KiB"] = peakRssKiB();
    state.counters["tweens"] = static_cast<double>(setup.module->Count());
    state.counters["instances"] = static_cast<double>(PoolManager::Pools("Spawn").group()->children().size());
}
BENCHMARK(BM_DamageNumberChurn)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
