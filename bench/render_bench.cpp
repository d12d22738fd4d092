// A battle-sized frame on the CPU back end at 1280 x 720: a background, 65 tiles, 30 figures of
// 7 parts (most of them turning every frame), 12 HP bars, 60 texts and 100 particles, with
// the count of heap allocations per frame once the caches are warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"

namespace {
// Zero is a constant initialiser, so the counter is ready before any dynamic initialisation that
// allocates. Atomic because operator new may run on any thread. It only grows: the benchmarks read
// it before and after their loop and use the difference.
std::atomic<long long> gNews{0};
}  // namespace

// Every C++ allocation of the process is counted. Kept out of line: inlined into callers, GCC
// would pair each new expression with free() and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++gNews;
    // malloc(0) may return null, which would be taken for exhausted memory here, so a request for
    // 0 bytes asks for 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) {
    // Calls malloc itself instead of forwarding to the single-object form, so one array allocation
    // counts once.
    ++gNews;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The replaced forms of new hand out malloc memory, so each of these forms of delete has to give
// it back with free; the sized ones have no use for the size.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace lw;

namespace {
constexpr Color kInk{0.1f, 0.09f, 0.12f, 1};

// BuildBattle asks for these sprites by name, so the names must match and the scene registers them
// before it builds. Each painter draws in the coordinates of the size given beside it: the tile
// spans 3 to 87 of 90, which leaves room for its outline.
void RegisterLook() {
    SpriteRegistry& r = SpriteRegistry::Instance();
    r.RegisterPainter("bench_bg", {1280, 720}, [](Canvas& c) {
        c.Fill(Shape::RoundedRect({0, 0, 1280, 720}, 0), Paint::Linear({0, 0}, {0, 720}, Color{0.5f, 0.75f, 0.95f, 1}, Color{0.35f, 0.6f, 0.3f, 1}));
    });
    r.RegisterPainter("bench_tile", {90, 80}, [](Canvas& c) {
        c.Draw(Shape::RoundedRect({3, 3, 84, 74}, 10), {.fill = Color{0.45f, 0.7f, 0.35f, 1}, .outline = kInk, .outlineWidth = 2, .shade = 0.2f});
    });
    r.RegisterPainter("bench_body", {60, 70}, [](Canvas& c) {
        c.Draw(Shape::Ellipse({30, 35}, {26, 32}), {.fill = Color{0.8f, 0.25f, 0.2f, 1}, .outline = kInk, .outlineWidth = 3, .shade = 0.3f, .highlight = 0.3f});
    });
    r.RegisterPainter("bench_head", {40, 40}, [](Canvas& c) {
        c.Draw(Shape::Circle({20, 20}, 17), {.fill = Color{0.95f, 0.8f, 0.65f, 1}, .outline = kInk, .outlineWidth = 3, .shade = 0.25f});
    });
    r.RegisterPainter("bench_limb", {18, 40}, [](Canvas& c) {
        c.Draw(Shape::Capsule({9, 8}, {9, 32}, 6), {.fill = Color{0.3f, 0.3f, 0.6f, 1}, .outline = kInk, .outlineWidth = 2});
    });
    r.RegisterPainter("bench_weapon", {14, 64}, [](Canvas& c) {
        c.Draw(Shape::Polygon({{7, 2}, {12, 50}, {7, 62}, {2, 50}}), {.fill = Color{0.85f, 0.85f, 0.9f, 1}, .outline = kInk, .outlineWidth = 2});
    });
    r.RegisterPainter("bench_bar_back", {64, 10}, [](Canvas& c) { c.Fill(Shape::RoundedRect({0, 0, 64, 10}, 4), kInk); });
    r.RegisterPainter("bench_bar_fill", {64, 10}, [](Canvas& c) { c.Fill(Shape::RoundedRect({1, 1, 62, 8}, 3), Color{0.9f, 0.15f, 0.1f, 1}); });
}

// Limbs swing, as the parts of posed figures do every frame.
struct Swing : Component {
    float phase = 0;
    void Update() override {
        // The phase gains 6 a second, so a full swing between -25 and 25 takes 2 pi / 6, about
        // 1.05 s.
        phase += Time::deltaTime() * 6;
        gameObject()->SetLocalRotation(25 * std::sin(phase));
    }
};

// Enemies walk left and damage numbers float up.
struct Drift : Component {
    Vec2 velocity;
    void Update() override {
        Vec3 p = gameObject()->localPosition();
        p.x += velocity.x * Time::deltaTime();
        p.y += velocity.y * Time::deltaTime();
        // Wraps at the left and top edges only, so a velocity has to point left or up for its
        // object to stay on the field. At -0.4 units/s a walker needs 30 s for the 12 units from 6
        // to -6.
        if (p.x < -6) p.x = 6;
        if (p.y > 3) p.y = -2;
        gameObject()->SetLocalPosition(p);
    }
};

// Bursts replay as soon as they end, so 100 dots are always flying.
struct Replay : Component {
    // Must be set before the first Update, which uses it unchecked.
    ParticleBurst* burst = nullptr;
    void Update() override {
        if (burst->aliveCount() == 0) burst->Play();
    }
};

// A swing of 0 means no Swing component at all; another value is the phase it starts from, so that
// limbs do not move in step. The renderer is returned for callers that set a colour or sorting
// layer.
SpriteRenderer* Part(GameObject* parent, const char* sprite, Vec3 local, float swing) {
    GameObject* o = GameObject::Create(sprite, parent);
    o->SetLocalPosition(local);
    auto* s = o->AddComponent<SpriteRenderer>(sprite);
    if (swing != 0) o->AddComponent<Swing>()->phase = swing;
    return s;
}

// Tallied by hand while building, so code that adds objects must raise these counts too.
struct Battle {
    int sprites = 0, texts = 0, particles = 0;
};

Battle BuildBattle() {
    Battle b;
    GameObject* camObj = GameObject::Create("camera");
    camObj->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearBackground = true;
    GameObject* uiObj = GameObject::Create("ui camera");
    auto* ui = uiObj->AddComponent<Camera>();
    ui->depth = 10;
    ui->cullingMask = 1 << LayerMask::NameToLayer("UI");
    // The exact complement of the UI mask: no layer is in both cameras' masks, and none is left
    // out.
    cam->cullingMask = ~ui->cullingMask;

    Part(nullptr, "bench_bg", {0, 0, 50}, 0)->sortingLayerName = "BG";
    ++b.sprites;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 13; ++col) {
            const float y = -2.6f + row * 0.8f;
            Part(nullptr, "bench_tile", {-5.4f + col * 0.9f, y, 20}, 0);  // behind every unit
            ++b.sprites;
        }
    }
    for (int i = 0; i < 30; ++i) {
        const int row = i % 5;
        const float y = -2.5f + row * 0.8f;
        GameObject* unit = GameObject::Create("unit");
        // Five rows by six columns, filled row first: i = 7 is row 2, column 1, at x -3.1, y -0.9.
        // Depth equals y, so lower rows stand nearer the camera at z -10.
        unit->SetPosition({-5.0f + static_cast<float>(i / 5) * 1.9f, y, y});
        if (i % 3 == 0) unit->SetLocalScale({1.2f, 1.2f, 1});
        if (i >= 15) {
            // Mirrors by negating x of the scale set above, so it has to come after it: unit 15
            // goes from 1.2 to -1.2 and keeps its size.
            unit->SetLocalScale({-unit->localScale().x, unit->localScale().y, 1});
            unit->AddComponent<Drift>()->velocity = {-0.4f, 0};
        }
        // Small z offsets order the parts within a unit, legs behind the body and weapon in front.
        // They stay far below the 0.8 between rows, so parts of different rows do not mix.
        Part(unit, "bench_limb", {-0.12f, -0.3f, 0.01f}, 0.5f);
        Part(unit, "bench_limb", {0.12f, -0.3f, 0.01f}, 2.0f);
        SpriteRenderer* body = Part(unit, "bench_body", {0, 0, 0}, 0);
        if (i % 6 == 0) body->color = {0.6f, 0.8f, 1, 1};  // frozen
        Part(unit, "bench_head", {0, 0.45f, -0.01f}, 0);
        Part(unit, "bench_limb", {-0.28f, 0.05f, -0.01f}, 1.0f);
        Part(unit, "bench_limb", {0.28f, 0.05f, -0.01f}, 3.0f);
        Part(unit, "bench_weapon", {0.4f, 0.2f, -0.02f}, 1.5f);
        b.sprites += 7;
        if (i < 12) {
            Part(unit, "bench_bar_back", {0, 0.8f, -0.03f}, 0);
            GameObject* fill = GameObject::Create("bar", unit);
            fill->SetLocalPosition({0, 0.8f, -0.04f});
            // The unit-wide rectangle slides right with i: at i = 6 it spans -0.5 to 0.5 and
            // overlaps half of the range 0 to 1, at i = 0 none of it.
            fill->AddComponent<ClippedSprite>("bench_bar_fill")->clipRect = {static_cast<float>(i) / 12 - 1, 0, 1, 1};
            b.sprites += 2;
        }
    }
    // Damage numbers on the field and HUD texts.
    for (int i = 0; i < 60; ++i) {
        GameObject* o = GameObject::Create("text");
        auto* t = o->AddComponent<TextMesh>(i < 30 ? std::to_string(100 + i * 37) : "Wave " + std::to_string(i));
        if (i < 30) {
            o->SetPosition({-5.5f + static_cast<float>(i % 10) * 1.2f, -2 + static_cast<float>(i / 10) * 1.5f, -5});
            t->fontSize = 30;
            t->bold = true;
            t->outlineWidth = 3;
            t->SetColor({1, 0.6f, 0.1f, 1});
            o->AddComponent<Drift>()->velocity = {0, 0.6f};
        } else {
            // This layer moves the text from the field camera to the UI camera.
            o->layer = LayerMask::NameToLayer("UI");
            o->SetPosition({-5.5f + static_cast<float>(i % 6) * 2.2f, 3.4f - static_cast<float>((i - 30) / 6) * 0.28f, 0});
            t->fontSize = 22;
        }
        ++b.texts;
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* o = GameObject::Create("burst");
        o->SetPosition({-4.5f + static_cast<float>(i), -1.5f + static_cast<float>(i % 3), -6});
        auto* p = o->AddComponent<ParticleBurst>();
        p->count = 10;
        o->AddComponent<Replay>()->burst = p;
        b.particles += 10;
    }
    return b;
}

// The battle on a headless display, every sprite and text painted once.
struct BattleScene {
    std::shared_ptr<RenderModule> module;
    Battle battle;
    BattleScene() {
        Engine::Reset();
        SpriteRegistry::Instance().Clear();
        module = std::make_shared<RenderModule>(WindowOptions{.headless = true});
        Engine::AddModule(module);
        RegisterLook();
        battle = BuildBattle();
        // Ten frames before timing starts, so first-use painting and the growth of caches stay out
        // of the measured loop.
        for (int i = 0; i < 10; ++i) Engine::Tick(1.0f / 60);
    }
    ~BattleScene() {
        Engine::RemoveModule(module.get());
        Engine::Reset();
        SpriteRegistry::Instance().Clear();
    }
    // Call it after the loop, when iterations() is the number of frames run: 600 allocations over
    // 200 frames give 3.
    void Report(benchmark::State& state, long long allocations) const {
        state.counters["sprites"] = battle.sprites;
        state.counters["texts"] = battle.texts;
        state.counters["particles"] = battle.particles;
        state.counters["renderers_drawn"] = module->renderersDrawn();
        state.counters["draw_calls"] = module->drawCalls();
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    }
};

// A whole frame: the figures' updates, then drawing.
void BM_BattleFrame(benchmark::State& state) {
    BattleScene scene;
    // Read once the scene is built and warm, so its set-up allocations are left out.
    const long long before = gNews.load();
    for (auto _ : state) Engine::Tick(1.0f / 60);
    scene.Report(state, gNews.load() - before);
    // Comes after the count is taken and outside the timed loop, so writing the image affects
    // neither figure. Each run overwrites the same file.
    scene.module->SaveScreenshot("render_bench.png");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Drawing alone (the render module's part of the frame).
void BM_BattleDraw(benchmark::State& state) {
    BattleScene scene;
    const long long before = gNews.load();
    // No Tick here, so nothing moves: each iteration draws the pose left by the last warm-up
    // frame.
    for (auto _ : state) scene.module->Draw();
    scene.Report(state, gNews.load() - before);
}
BENCHMARK(BM_BattleDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Painting one styled 128 x 128 sprite (what a first use costs).
void BM_PaintStyledSprite(benchmark::State& state) {
    for (auto _ : state) {
        // A new canvas each time, so its creation and the conversion to an image are part of the
        // cost.
        Canvas c(128, 128);
        // Drawn first, so the body covers most of it; the body ends at y 120 and the ellipse at
        // 126.
        c.Glow(Shape::Ellipse({64, 118}, {40, 8}), 6, Color{0, 0, 0, 0.3f});
        c.Draw(Shape::Ellipse({64, 64}, {48, 56}), {.fill = Color{0.8f, 0.3f, 0.2f, 1}, .outline = kInk, .outlineWidth = 3, .shade = 0.3f, .highlight = 0.3f});
        c.Draw(Shape::Circle({64, 40}, 20), {.fill = Color{0.95f, 0.8f, 0.65f, 1}, .outline = kInk, .outlineWidth = 3, .shade = 0.25f});
        benchmark::DoNotOptimize(c.ToImage());
    }
}
BENCHMARK(BM_PaintStyledSprite)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
