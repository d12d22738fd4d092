// Cost of following the finger on a battle-sized screen: a pick through two cameras, and a whole
// frame of dragging (pick, hover, the gesture) through the input module.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/TouchItem.h"
#include "engine/ui/TouchPicker.h"

using namespace lw;

namespace {
// 65 tiles with touch items, 200 unit colliders moving over them, 30 HUD buttons on the UI camera.
void BuildBattle() {
    Engine::Reset();
    Engine::ClearModules();
    Engine::AddModule(std::make_shared<PhysicsModule>());
    Engine::AddModule(std::make_shared<InputModule>());
    Input::Reset();
    GameObject* world = GameObject::Create("MainCamera");
    world->tag = "MainCamera";
    world->AddComponent<Camera>()->cullingMask = ~LayerMask::GetMask({"UI"});
    auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    ui->depth = 10;
    ui->cullingMask = LayerMask::GetMask({"UI"});
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 13; ++col) {
            GameObject* tile = GameObject::Create("tile");
            tile->layer = LayerMask::NameToLayer("Tile");
            tile->SetPosition({-6 + static_cast<float>(col), -2.5f + static_cast<float>(row) * 0.9f, 1});
            tile->AddComponent<BoxCollider2D>(Vec2(0.95f, 0.85f));
            tile->AddComponent<TouchItem>();
        }
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* unit = GameObject::Create("unit");
        unit->layer = LayerMask::NameToLayer(i % 2 ? "Enemy" : "Hero");
        const float y = -2.5f + static_cast<float>(i % 5) * 0.9f;
        unit->SetPosition({-6 + static_cast<float>(i % 40) * 0.3f, y, y});
        unit->AddComponent<BoxCollider2D>(Vec2(0.5f, 0.8f), true);
    }
    for (int i = 0; i < 30; ++i) {
        GameObject* button = GameObject::Create("button");
        button->layer = LayerMask::NameToLayer("UI");
        button->SetPosition({-6 + static_cast<float>(i % 15) * 0.8f, i < 15 ? 3.2f : -3.2f, -2});
        button->AddComponent<BoxCollider2D>(Vec2(0.6f, 0.5f));
        button->AddComponent<TouchItem>();
    }
    Engine::Tick(1.0f / 60);
}

void BM_PickOverTheField(benchmark::State& state) {
    BuildBattle();
    float x = 100;
    for (auto _ : state) {
        x = x > 1180 ? 100 : x + 7;
        benchmark::DoNotOptimize(TouchPicker::Pick({x, 400}));
    }
    Engine::Reset();
    Engine::ClearModules();
}
BENCHMARK(BM_PickOverTheField)->Unit(benchmark::kMicrosecond);

// One frame of a drag across the field with gesture handlers listening, per iteration.
void BM_DragFrame(benchmark::State& state) {
    BuildBattle();
    int drags = 0;
    const EventHandle h = Gestures::OnDrag.Subscribe([&](const Gesture&) { ++drags; });
    Input::InjectPointerDown({100, 400});
    Engine::Tick(1.0f / 60);
    float x = 100;
    for (auto _ : state) {
        x = x > 1180 ? 100 : x + 7;
        Input::InjectPointerMove({x, 400});
        Engine::Tick(1.0f / 60);
    }
    Gestures::OnDrag.Unsubscribe(h);
    state.counters["drags"] = drags;
    Engine::Reset();
    Engine::ClearModules();
    Input::Reset();
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

// The same frame with no finger: what the drag frame costs beyond it is the input's share.
void BM_IdleFrame(benchmark::State& state) {
    BuildBattle();
    for (auto _ : state) Engine::Tick(1.0f / 60);
    Engine::Reset();
    Engine::ClearModules();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
