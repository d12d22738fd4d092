// Frame cost of running tweens: 2,000 at once, first all moves, then a mix of every kind.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenModule.h"

using namespace lw;

namespace {
constexpr float kFrame = 1.0f / 60;

struct Setup {
    Setup() {
        Engine::Reset();
        // The Setup keeps its own shared pointer, so the benchmarks can still ask the module for
        // its Count() after a run, and the destructor can name the module to the engine before
        // letting go of it.
        module = std::make_shared<TweenModule>();
        Engine::AddModule(module);
    }
    ~Setup() {
        Engine::RemoveModule(module.get());
        Engine::Reset();
    }
    std::shared_ptr<TweenModule> module;
};

// 2,000 objects moving back and forth for ever.
void BM_RunningMoves(benchmark::State& state) {
    Setup setup;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("o");
        // Durations run from 0.5 s for the first object to 2.499 s for the last of 2,000, so the
        // turning points spread over many frames. Endless loops keep the load steady however long
        // the run is.
        DOMove(o, {static_cast<float>(i % 50), 3, 0}, 0.5f + 0.001f * i)->SetLoops(-1, LoopType::Yoyo);
    }
    // One frame goes by untimed, so work done only on the tweens' first frame stays out of the
    // figure.
    Engine::Tick(kFrame);
    for (auto _ : state) Engine::Tick(kFrame);
    state.counters["tweens"] = static_cast<double>(setup.module->Count());
}
BENCHMARK(BM_RunningMoves)->Arg(2000)->Unit(benchmark::kMicrosecond);

// 2,000 tweens of every kind: local jumps, paths, scales, colours and sequences of moves.
void BM_RunningMixed(benchmark::State& state) {
    Setup setup;
    const int count = static_cast<int>(state.range(0));
    Color swatch;
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("o");
        const float f = static_cast<float>(i % 50);
        // With 2,000 objects each of the five kinds gets 400.
        switch (i % 5) {
            case 0:
                DOLocalJump(o, {f, 0, 0}, 0.5f, 2, 1)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                DOPath(o, {{f, 1, 0}, {f - 3, -0.5f, 0}, {-5, 3, 0}}, 2)->SetEase(Ease::InQuad).SetLoops(-1);
                break;
            case 2:
                DOScale(o, {2, 2, 1}, 0.2f)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 3:
                // The 400 colour tweens share one swatch by reference, so no renderer is needed;
                // it has to stay alive while frames are ticked.
                DOColor(ColorTarget{o, [&swatch] { return swatch; }, [&swatch](Color c) { swatch = c; }},
                        Color{1, 0, 0, 1}, 1)
                    ->SetLoops(-1);
                break;
            default: {
                auto s = Sequence::Create();
                // One pass takes 0.5 + 0.2 + 0.5 = 1.2 s, then starts again.
                s->Append(*DOMoveX(o, f, 0.5f)).AppendInterval(0.2f).Append(*DOMoveY(o, 2, 0.5f));
                s->SetLoops(-1);
            }
        }
    }
    Engine::Tick(kFrame);
    for (auto _ : state) Engine::Tick(kFrame);
    state.counters["tweens"] = static_cast<double>(setup.module->Count());
}
BENCHMARK(BM_RunningMixed)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The engine frame with no tween at all, to tell the tweens' share from the rest.
void BM_EmptyFrame(benchmark::State& state) {
    Setup setup;
    // Matches the Arg(2000) of the other two benchmarks; change them together, or the subtraction
    // no longer holds.
    for (int i = 0; i < 2000; ++i) GameObject::Create("o");
    for (auto _ : state) Engine::Tick(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
