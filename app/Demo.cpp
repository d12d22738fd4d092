/*
 * Builds a small scene from code and runs it at a fixed step, exercising the pool, physics, tweens
 * and coroutines together. RegisterDemo stores the recipes for the walker prefab and the scene;
 * loading the scene creates the posts and a Director, whose coroutine spawns Walkers from the
 * pool. A Walker returns itself to the pool once past the left edge, so later spawns can reuse it.
 * Each part reports through Emit, and RunDemo adds a regular probe and a summary.
 */
#include "app/Demo.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenModule.h"

namespace lw {
namespace {

// `fields` is JSON text the caller has already quoted, without a leading comma; the comma is added
// only when there is something to follow. Emit("probe", "\"hits\":3") at one second prints
// {"t":1.000,"event":"probe","hits":3}.
void Emit(const std::string& event, const std::string& fields) {
    std::printf("{\"t\":%.3f,\"event\":\"%s\"%s%s}\n", Time::time(), event.c_str(), fields.empty() ? "" : ",",
                fields.c_str());
}

// Adds the quotes and escapes nothing, so the text must hold no quote or backslash for the line to
// stay valid JSON.
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Walks left until it leaves the field, then goes back to the pool.
struct Walker : Component {
    // Counts how often this object was enabled. The component stays on a pooled object, so a count
    // above 1 tells Director that the walker is reused.
    int lives = 0;
    void OnEnable() override {
        ++lives;
        // Set on each enable, not once in Start, so a reused walker gets a fresh random speed too.
        GetBody()->SetVelocity({-Random::Range(1.5f, 3.0f), 0});
    }
    void Update() override {
        // Walkers start at x 6 and so cover 12 units, which takes 4 to 8 seconds at speeds of 3 to
        // 1.5.
        if (gameObject()->position().x < -6) {
            Emit("despawn", "\"obj\":" + Quote(gameObject()->name));
            PoolManager::Pools("Spawn").Despawn(gameObject());
        }
    }
    // The tween's two Yoyo loops of 0.1 s go to the squashed scale and back, so the post ends at
    // the scale it started from.
    void OnTriggerEnter2D(Collider2D* other) override {
        Emit("trigger", "\"walker\":" + Quote(gameObject()->name) + ",\"post\":" + Quote(other->gameObject()->name));
        // A short squash on every contact shows tweens and triggers meeting.
        DOScale(other->gameObject(), {1.3f, 0.8f, 1}, 0.1f)->SetLoops(2, LoopType::Yoyo);
    }
    Rigidbody2D* GetBody() const { return gameObject()->GetComponent<Rigidbody2D>(); }
};

// Paces the spawns: one walker on a random lane every 0.75 s of game time.
struct Director : Component {
    int spawned = 0;
    void Start() override { StartCoroutine(Spawns()); }
    // Never finishes by itself; each co_await hands control back to the engine until the wait is
    // over.
    Routine Spawns() {
        const Prefab* walker = Resources::Load("Demo/Walker");
        for (;;) {
            const int lane = Random::Range(0, 3);
            // Lanes 0, 1 and 2 lie at y 1.5, 0 and -1.5, the same rows RegisterDemo gives the
            // posts.
            GameObject* w = PoolManager::Pools("Spawn").Spawn(walker, {6, 1.5f - 1.5f * static_cast<float>(lane), 0});
            // A '#' marks an object named on an earlier spawn. It keeps that name, so `spawned`
            // counts distinct walkers, not spawns.
            if (w->name.find('#') == std::string::npos) w->name = "walker#" + std::to_string(++spawned);
            const int lives = w->GetComponent<Walker>()->lives;
            Emit("spawn", "\"obj\":" + Quote(w->name) + ",\"lane\":" + std::to_string(lane) +
                              ",\"reused\":" + (lives > 1 ? "true" : "false"));
            co_await WaitForSeconds(0.75f);
        }
    }
};

// Only registers recipes, so it must run before LoadScene("demo") asks for them.
void RegisterDemo() {
    Resources::Register("Demo/Walker", [](GameObject& root) {
        root.AddComponent<Rigidbody2D>();
        root.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f}, true);
        root.AddComponent<Walker>();
    });
    SceneManager::Register("demo", [](SceneBuild&) {
        for (int lane = 0; lane < 3; ++lane)
            for (int col = 0; col < 3; ++col) {
                GameObject* post = GameObject::Create("post" + std::to_string(lane) + std::to_string(col));
                // The nine posts stand at x -3, 0 and 3 in each lane, inside the span the walkers
                // cross.
                post->SetPosition({-3.0f + 3.0f * static_cast<float>(col), 1.5f - 1.5f * static_cast<float>(lane), 0});
                post->layer = LayerMask::NameToLayer("Hero");
                post->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.6f});
            }
        GameObject::Create("director")->AddComponent<Director>();
    });
}
}  // namespace

int RunDemo(const AppOptions& options) {
    Engine::AddModule(std::make_shared<PhysicsModule>());
    Engine::AddModule(std::make_shared<TweenModule>());
    RegisterDemo();
    SceneManager::LoadScene("demo");
    const double maxTime = options.maxTime.value_or(10.0);
    int frames = 0;
    // The end is set by game time, not by a frame count; without --max-time it is 10 seconds.
    while (Time::time() < maxTime) {
        Engine::Tick(1.0f / 60);
        ++frames;
        if (frames % 60 == 0) {
            // Once every 60 frames, counts the hits on a line along y 0, the middle lane, across
            // the whole field.
            const int blocked = static_cast<int>(Physics2D::LinecastAll({-6, 0}, {6, 0}).size());
            Emit("probe", "\"hits\":" + std::to_string(blocked));
        }
    }
    // Written before Engine::Reset, so the routine count shows what was still running at the end.
    Emit("summary", "\"frames\":" + std::to_string(frames) + ",\"routines\":" +
                        std::to_string(RoutineScheduler::Count()));
    Engine::Reset();
    return 0;
}

}  // namespace lw
