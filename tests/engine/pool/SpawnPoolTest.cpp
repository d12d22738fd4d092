/*
 * Runs one object pool through real engine frames and checks what a pooled object keeps and loses
 * between lives. The fixture registers a prefab whose Unit component counts its callbacks, and
 * sends log lines into a vector that the misuse test reads. The tests then mix pool calls with
 * Frames, which advances the engine in steps of a sixtieth of a second, so delays can be counted
 * in frames. Engine and log sink are global, hence the reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/pool/PoolManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

using namespace lw;

namespace {
// A pooled unit: counts its lifecycle, keeps some state, and runs a routine while out.
struct Unit : Component {
    int awakes = 0, enables = 0, starts = 0, disables = 0;
    int hits = 0;
    int ticks = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        // Started here and not in Start, which runs once per instance, so that a reused unit gets
        // a routine in its new life too.
        StartCoroutine(Tick());
    }
    void Start() override { ++starts; }
    void OnDisable() override { ++disables; }
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Register("Test/Unit", [](GameObject& root) {
            root.SetLocalScale({0.5f, 0.5f, 1});
            root.AddComponent<Unit>();
        });
        prefab = Resources::Load("Test/Unit");
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the fixture dies; a later log
        // line would write into a destroyed vector.
        Log::SetSink({});
        Engine::Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick(1.0f / 60);
    }
    static SpawnPool& pool() { return PoolManager::Pools("Spawn"); }

    const Prefab* prefab = nullptr;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(SpawnPoolTest, DespawnedInstanceComesBackWithItsStateAndStartsOnlyOnce) {
    GameObject* a = pool().Spawn(prefab, {1, 2, 0});
    Unit* unit = a->GetComponent<Unit>();
    Frames(3);
    unit->hits = 5;
    EXPECT_TRUE(pool().IsSpawned(a));
    EXPECT_EQ(a->parent(), pool().group());

    pool().Despawn(a);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_FALSE(pool().IsSpawned(a));
    EXPECT_EQ(unit->disables, 1);
    const int ticks = unit->ticks;
    Frames(5);
    EXPECT_EQ(unit->ticks, ticks);  // its routine ended with the despawn

    GameObject* again = pool().Spawn(prefab, {3, 4, 0});
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->position(), Vec3(3, 4, 0));
    Frames(3);
    // The pool leaves component fields alone: a value set in one life is still there in the next,
    // and a component that needs a fresh one has to set it in OnEnable.
    EXPECT_EQ(unit->hits, 5);
    EXPECT_EQ(unit->awakes, 1);
    EXPECT_EQ(unit->enables, 2);
    EXPECT_EQ(unit->starts, 1);
    EXPECT_GT(unit->ticks, ticks);

    GameObject* second = pool().Spawn(prefab, {0, 0, 0});  // the first is out: a new one
    EXPECT_NE(second, a);
    EXPECT_EQ(second->GetComponent<Unit>()->hits, 0);
}

TEST_F(SpawnPoolTest, SpawnUnderAParentKeepsTheInstanceScaleThroughItsLives) {
    GameObject* anchor = GameObject::Create("anchor");
    anchor->SetPosition({10, 0, 0});
    anchor->SetLocalScale({2, 2, 1});
    anchor->SetLocalRotation(10);
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        // Position and rotation are world values while the scale stays local. Under an anchor
        // turned by 10 and scaled by 2, the object ends at world rotation 30 with local scale 0.5;
        // preserving world scale on reparenting would make that 0.25.
        GameObject* o = pool().Spawn(prefab, {12, 0, 0}, 30, anchor);
        EXPECT_EQ(o->parent(), anchor);
        EXPECT_NEAR(o->position().x, 12.0f, 1e-4f);
        EXPECT_NEAR(o->position().y, 0.0f, 1e-4f);
        EXPECT_FLOAT_EQ(o->rotation(), 30.0f);
        EXPECT_EQ(o->localScale(), Vec3(0.5f, 0.5f, 1));
        pool().Despawn(o);
        EXPECT_EQ(o->parent(), pool().group());
        EXPECT_EQ(o->localScale(), Vec3(0.5f, 0.5f, 1));
    }
}

TEST_F(SpawnPoolTest, DelayedDespawnComesOnScaledTime) {
    GameObject* o = pool().Spawn(prefab, {});
    pool().Despawn(o, 0.5f);
    // 0.5 s is 30 frames: after 29 one is still due, the 30 paused frames do not count, and the
    // first frame at normal speed completes the delay.
    Frames(29);
    EXPECT_TRUE(pool().IsSpawned(o));
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(pool().IsSpawned(o));
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_FALSE(pool().IsSpawned(o));
    EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(SpawnPoolTest, StaleDelayedDespawnLeavesTheNextLifeAlone) {
    // A projectile's 1 s lifetime despawn, but it hit something first and was reused.
    GameObject* o = pool().Spawn(prefab, {});
    pool().Despawn(o, 1);
    pool().Despawn(o, 0.6f);
    Frames(30);
    pool().Despawn(o);
    EXPECT_EQ(pool().Spawn(prefab, {}), o);
    pool().Despawn(o, 1.5f);  // this life's own timer
    // The old timers would fire 0.1 s and 0.5 s into the new life, so after 60 frames both moments
    // are past. The new timer needs 90 frames, reached with the next 30.
    Frames(60);
    EXPECT_TRUE(pool().IsSpawned(o));
    Frames(30);
    EXPECT_FALSE(pool().IsSpawned(o));
    EXPECT_EQ(o->GetComponent<Unit>()->disables, 2);
}

TEST_F(SpawnPoolTest, MisuseIsLoggedAndSafe) {
    EXPECT_EQ(pool().Spawn(nullptr, {}), nullptr);

    GameObject* stranger = GameObject::Create("stranger");
    Ref<GameObject> strangerRef(stranger);
    pool().Despawn(stranger);
    EXPECT_FALSE(strangerRef);  // destroyed instead
    pool().Despawn(nullptr);

    // Despawned twice: still handed out once.
    GameObject* o = pool().Spawn(prefab, {});
    pool().Despawn(o);
    pool().Despawn(o);
    GameObject* first = pool().Spawn(prefab, {});
    GameObject* second = pool().Spawn(prefab, {});
    EXPECT_EQ(first, o);
    EXPECT_NE(second, o);

    // A pool does not take another pool's objects.
    PoolManager::Pools("Other").Despawn(first);
    Frames(1);
    EXPECT_FALSE(pool().IsSpawned(first));

    // Five calls above are misuse but four lines are expected, so at least one of them stays
    // silent.
    ASSERT_EQ(log.size(), 4u);
    for (const std::string& line : log) EXPECT_EQ(line.rfind("pool: ", 0), 0u) << line;
}

TEST_F(SpawnPoolTest, DestroyedInstancesAreForgottenNotReused) {
    GameObject* o = pool().Spawn(prefab, {});
    pool().Despawn(o);
    Engine::Destroy(o);
    Frames(1);
    GameObject* fresh = pool().Spawn(prefab, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    // The address is not compared, because a new object may land where the old one was; the
    // counters tell, as a reused instance would show a second enable.
    EXPECT_EQ(fresh->GetComponent<Unit>()->awakes, 1);
    EXPECT_EQ(fresh->GetComponent<Unit>()->enables, 1);
}
