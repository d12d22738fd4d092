// Frame costs of the engine core: Update dispatch and routine resumption.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace lw;

namespace {
struct Mover : Component {
    float v = 0;
    void Update() override { v += Time::deltaTime(); }
};
struct Idle : Component {};

// 1,000 active objects with 3 components each (two that update, one that does not).
void BM_UpdateDispatch(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = GameObject::Create("o");
        o->AddComponent<Mover>();
        o->AddComponent<Mover>();
        o->AddComponent<Idle>();
    }
    Engine::Tick(1.0f / 60);  // Start pass
    for (auto _ : state) Engine::Tick(1.0f / 60);
    Engine::Reset();
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

Routine Sleeper(float seconds) {
    for (;;) co_await WaitForSeconds(seconds);
}

// 10,000 pending routines; `due` of them resume each frame.
void BM_RoutineResume(benchmark::State& state) {
    Engine::Reset();
    GameObject* o = GameObject::Create("host");
    auto* host = o->AddComponent<Idle>();
    const int due = static_cast<int>(state.range(0));
    for (int i = 0; i < 10000; ++i) host->StartCoroutine(Sleeper(i < due ? 0.0f : 1e9f));
    for (auto _ : state) Engine::Tick(1.0f / 60);
    state.counters["pending"] = static_cast<double>(RoutineScheduler::Count());
    Engine::Reset();
}
BENCHMARK(BM_RoutineResume)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
