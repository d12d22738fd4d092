// Frame cost of the animation step for a battle's worth of figures: every figure moves its clip
// and raises its events each frame; with a renderer reading them, the bones are posed too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace lw;

namespace {
// A unit-sized rig: 12 bones, 10 slots, a looping walk keyed on six bones and an attack with two
// events.
std::shared_ptr<SkeletonData> UnitFigure() {
    auto data = std::make_shared<SkeletonData>("unit");
    data->AddBone({.name = "root"});
    data->AddBone({.name = "hip", .parent = "root", .y = 0.3f});
    data->AddBone({.name = "body", .parent = "hip", .y = 0.2f});
    data->AddBone({.name = "head", .parent = "body", .y = 0.3f});
    for (const char* side : {"l", "r"}) {
        const std::string s = side;
        data->AddBone({.name = s + "arm", .parent = "body", .x = 0.15f, .y = 0.2f});
        data->AddBone({.name = s + "hand", .parent = s + "arm", .y = -0.15f});
        data->AddBone({.name = s + "leg", .parent = "hip", .x = 0.08f});
        data->AddBone({.name = s + "foot", .parent = s + "leg", .y = -0.2f});
    }
    for (const char* bone : {"body", "head", "larm", "lhand", "rarm", "rhand", "lleg", "lfoot", "rleg", "rfoot"}) {
        data->AddSlot({.name = bone, .bone = bone, .attachment = bone});
        data->AddAttachment("default", bone, bone, {.sprite = std::string("unit_") + bone, .width = 0.2f, .height = 0.2f});
    }
    AnimationClip run("run", 0.6f, true);
    for (const char* bone : {"larm", "rarm", "lleg", "rleg", "body", "head"}) {
        run.Bone(bone).rotate.Add({0.0f, -20});
        run.Bone(bone).rotate.Add({0.3f, 20, Curve::Eased(Ease::InOutQuad)});
        run.Bone(bone).rotate.Add({0.6f, -20});
    }
    run.Bone("hip").translate.Add({0.0f, {0, 0}});
    run.Bone("hip").translate.Add({0.3f, {0, 0.04f}});
    run.Bone("hip").translate.Add({0.6f, {0, 0}});
    run.AddEvent(0.3f, "step");
    data->AddClip(std::move(run));
    return data;
}

// Frames of `figures` units walking out of step, as in a battle; with `posed` every pose is
// read each frame, as the renderer does.
void RunFigures(benchmark::State& state, bool posed) {
    Engine::Reset();
    if (!Engine::FindModule<AnimModule>()) Engine::AddModule(std::make_shared<AnimModule>());
    const auto data = UnitFigure();
    int events = 0;
    std::vector<SkeletonAnimation*> figures;
    for (int i = 0; i < state.range(0); ++i) {
        auto* anim = GameObject::Create("unit")->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(data);
        anim->state().Event.Subscribe([&events](AnimationState&, int, const std::string&) { ++events; });
        anim->SetAnimation(0, "run", true);
        anim->timeScale = 1.0f + 0.001f * static_cast<float>(i);  // out of step, as a battle is
        figures.push_back(anim);
    }
    Engine::Tick(1.0f / 60);
    float sink = 0;
    for (auto _ : state) {
        Engine::Tick(1.0f / 60);
        if (posed)
            for (const SkeletonAnimation* anim : figures) sink += anim->skeleton().bones().back().world.tx;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["events"] = static_cast<double>(events);
    Engine::Reset();
}

// Headless: nothing draws, so only clip time and events.
void BM_AnimationStep(benchmark::State& state) { RunFigures(state, false); }
BENCHMARK(BM_AnimationStep)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Windowed: every figure is drawn, so every pose is worked out.
void BM_AnimationStepPosed(benchmark::State& state) { RunFigures(state, true); }
BENCHMARK(BM_AnimationStepPosed)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
