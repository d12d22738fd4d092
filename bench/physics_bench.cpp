// Cost of one physics step of a busy battle: 500 moving trigger bodies (enemies and projectiles),
// 500 standing colliders (heroes, tiles, obstacles) and 200 range probes, through the engine
// (game objects, Physics2D, PhysicsModule) and through raw Box2D doing the same work in the same
// run. Targets: a step within 1 ms, and within 1.5x of raw Box2D.
//
// Both sides build the same field from the same seed and, per step, do the same work:
//   - 200 probes: 100 "heroes" cast right against the enemy layer from inside their own box,
//     100 "enemies" cast left against the hero layer from inside theirs; nearest hit, the origin
//     tested for containment first (Box2D does not report a shape around the ray's origin);
//   - movers that left the field on the left re-enter on the right (game code moving them);
//   - velocities in, one Box2D step, positions out;
//   - enter / exit events delivered to both sides (a counter per object).
// Medians of repeated runs are printed after the benchmark table, with the ratio; a second
// measurement steps the two sides alternately in one loop, for a ratio that machine noise between
// the two runs cannot skew.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

using namespace lw;

namespace {
constexpr int kMovers = 500;
constexpr int kStanding = 500;
constexpr int kProbes = 200;
constexpr float kProbeLength = 3;
constexpr float kDt = Time::fixedDeltaTime;
constexpr int kHeroLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kBulletLayer = 12;

// The field both sides build: the battle's geometry made big enough for 1,000 bodies. Twenty
// lanes one unit apart and 50 units long; 25 heroes standing in each lane every 2 units; 25
// movers in each lane at random places: four in five are enemies walking left at 0.5 to 3
// units/s, one in five a projectile flying right at 12 units/s.
constexpr int kLanes = 20;
constexpr float kFieldWidth = 50;
struct Layout {
    struct Thing {
        float x, y, w, h, vx;
        int layer;
    };
    std::vector<Thing> movers, standing;

    static Layout Make() {
        Layout l;
        std::mt19937 rng(20240611);
        std::uniform_real_distribution<float> x(0, kFieldWidth), speed(0.5f, 3.0f);
        for (int lane = 0; lane < kLanes; ++lane) {
            const float y = static_cast<float>(lane);
            for (int i = 0; i < kStanding / kLanes; ++i)
                l.standing.push_back({1.0f + 2.0f * static_cast<float>(i), y, 0.5f, 0.7f, 0, kHeroLayer});
            for (int i = 0; i < kMovers / kLanes; ++i) {
                if (i % 5 == 4)
                    l.movers.push_back({x(rng), y + 0.1f, 0.2f, 0.2f, 12.0f, kBulletLayer});
                else
                    l.movers.push_back({x(rng), y, 0.4f, 0.6f, -speed(rng), kEnemyLayer});
            }
        }
        return l;
    }
};

// --- Through the engine --------------------------------------------------------------------------

struct Counter : Component {
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

struct EngineField {
    std::vector<GameObject*> movers, standing;
    std::vector<Counter*> counters;
    PhysicsModule module;
    long hits = 0;

    explicit EngineField(const Layout& layout) {
        Engine::Reset();
        for (const auto& t : layout.movers) {
            GameObject* o = GameObject::Create("mover");
            o->layer = t.layer;
            o->SetPosition({t.x, t.y, t.y});
            o->AddComponent<BoxCollider2D>(Vec2(t.w, t.h), true);
            o->AddComponent<Rigidbody2D>()->SetVelocity({t.vx, 0});
            counters.push_back(o->AddComponent<Counter>());
            movers.push_back(o);
        }
        for (const auto& t : layout.standing) {
            GameObject* o = GameObject::Create("hero");
            o->layer = t.layer;
            o->SetPosition({t.x, t.y, t.y});
            o->AddComponent<BoxCollider2D>(Vec2(t.w, t.h));
            counters.push_back(o->AddComponent<Counter>());
            standing.push_back(o);
        }
    }
    ~EngineField() { Engine::Reset(); }

    void Step() {
        const int enemyMask = 1 << kEnemyLayer, heroMask = 1 << kHeroLayer;
        for (int i = 0; i < kProbes / 2; ++i) {
            const Vec3 h = standing[static_cast<std::size_t>(i)]->position();
            hits += static_cast<bool>(Physics2D::Raycast(h.xy(), {1, 0}, kProbeLength, enemyMask));
            const Vec3 e = movers[static_cast<std::size_t>(i)]->position();
            hits += static_cast<bool>(Physics2D::Raycast(e.xy(), {-1, 0}, kProbeLength, heroMask));
        }
        for (GameObject* m : movers) {
            const Vec3 p = m->position();
            if (p.x < 0) m->SetPosition({p.x + kFieldWidth, p.y, p.z});
            if (p.x > kFieldWidth) m->SetPosition({p.x - kFieldWidth, p.y, p.z});
        }
        module.FixedStep(kDt);
    }
    long enters() const {
        long n = 0;
        for (const Counter* c : counters) n += c->enters;
        return n;
    }
};

// --- Raw Box2D -----------------------------------------------------------------------------------

struct RawThing {
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    float x = 0, y = 0, z = 0, vx = 0;  // the "object" it moves
    int enters = 0, exits = 0;
};

struct RawListener : b2ContactListener {
    struct Event {
        RawThing* a;
        RawThing* b;
        bool begin;
    };
    std::vector<Event> events;
    bool inStep = false;
    static RawThing* thing(b2Fixture* f) { return reinterpret_cast<RawThing*>(f->GetUserData().pointer); }
    void BeginContact(b2Contact* c) override {
        if (inStep) events.push_back({thing(c->GetFixtureA()), thing(c->GetFixtureB()), true});
    }
    void EndContact(b2Contact* c) override {
        if (inStep) events.push_back({thing(c->GetFixtureA()), thing(c->GetFixtureB()), false});
    }
};

struct RawInside : b2QueryCallback {
    b2Vec2 p;
    uint16 mask = 0;
    bool found = false;
    bool ReportFixture(b2Fixture* f) override {
        if ((f->GetFilterData().categoryBits & mask) == 0 || !f->TestPoint(p)) return true;
        found = true;
        return false;
    }
};

struct RawNearest : b2RayCastCallback {
    uint16 mask = 0;
    b2Fixture* best = nullptr;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float frac) override {
        if ((f->GetFilterData().categoryBits & mask) == 0) return -1;
        if (!best || frac < fraction) {
            best = f;
            fraction = frac;
        }
        return fraction;
    }
};

struct RawField {
    b2World world{b2Vec2(0, 0)};
    RawListener listener;
    std::vector<std::unique_ptr<RawThing>> movers, standing;
    long hits = 0;

    explicit RawField(const Layout& layout) {
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        world.SetContactListener(&listener);
        auto make = [&](const Layout::Thing& t, bool moving) {
            auto thing = std::make_unique<RawThing>();
            thing->x = t.x;
            thing->y = t.y;
            thing->z = t.y;
            thing->vx = t.vx;
            b2BodyDef bd;
            bd.type = moving ? b2_dynamicBody : b2_staticBody;
            bd.position.Set(t.x, t.y);
            bd.fixedRotation = true;
            bd.allowSleep = false;
            bd.gravityScale = 0;
            thing->body = world.CreateBody(&bd);
            b2PolygonShape box;
            box.SetAsBox(t.w / 2, t.h / 2);
            box.m_radius = 0;
            b2FixtureDef fd;
            fd.shape = &box;
            fd.isSensor = true;
            fd.filter.categoryBits = static_cast<uint16>(1u << t.layer);
            fd.userData.pointer = reinterpret_cast<uintptr_t>(thing.get());
            thing->fixture = thing->body->CreateFixture(&fd);
            return thing;
        };
        for (const auto& t : layout.movers) movers.push_back(make(t, true));
        for (const auto& t : layout.standing) standing.push_back(make(t, false));
    }

    bool Probe(b2Vec2 origin, float dx, uint16 mask) {
        RawInside inside;
        inside.p = origin;
        inside.mask = mask;
        b2AABB box;
        box.lowerBound = origin;
        box.upperBound = origin;
        world.QueryAABB(&inside, box);
        if (inside.found) return true;
        RawNearest ray;
        ray.mask = mask;
        world.RayCast(&ray, origin, origin + b2Vec2(dx * kProbeLength, 0));
        return ray.best != nullptr;
    }

    void Step() {
        const uint16 enemyMask = 1u << kEnemyLayer, heroMask = 1u << kHeroLayer;
        for (int i = 0; i < kProbes / 2; ++i) {
            const RawThing& h = *standing[static_cast<std::size_t>(i)];
            hits += Probe(b2Vec2(h.x, h.y), 1, enemyMask);
            const RawThing& e = *movers[static_cast<std::size_t>(i)];
            hits += Probe(b2Vec2(e.x, e.y), -1, heroMask);
        }
        for (auto& m : movers) {
            if (m->x < 0 || m->x > kFieldWidth) {
                m->x += m->x < 0 ? kFieldWidth : -kFieldWidth;
                m->body->SetTransform(b2Vec2(m->x, m->y), 0);
            }
            m->body->SetLinearVelocity(b2Vec2(m->vx, 0));
        }
        listener.inStep = true;
        world.Step(kDt, 8, 3);
        listener.inStep = false;
        for (auto& m : movers) {
            const b2Vec2& p = m->body->GetPosition();
            m->x = p.x;
            m->y = p.y;
        }
        std::vector<RawListener::Event> events;
        events.swap(listener.events);
        for (const auto& e : events) {
            (e.begin ? e.a->enters : e.a->exits)++;
            (e.begin ? e.b->enters : e.b->exits)++;
        }
    }
    long enters() const {
        long n = 0;
        for (const auto& m : movers) n += m->enters;
        for (const auto& s : standing) n += s->enters;
        return n;
    }
};

const Layout& layout() {
    static const Layout l = Layout::Make();
    return l;
}

void BM_PhysicsStep_Engine(benchmark::State& state) {
    EngineField field(layout());
    for (int i = 0; i < 10; ++i) field.Step();  // contacts made, caches warm
    for (auto _ : state) field.Step();
    state.counters["rayHits/step"] =
        benchmark::Counter(static_cast<double>(field.hits), benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStep_RawBox2D(benchmark::State& state) {
    RawField field(layout());
    for (int i = 0; i < 10; ++i) field.Step();
    for (auto _ : state) field.Step();
    state.counters["rayHits/step"] =
        benchmark::Counter(static_cast<double>(field.hits), benchmark::Counter::kAvgIterations);
}

// What the start-of-frame sync (and each query under auto sync) costs on the same field.
void BM_SyncTransforms_Engine(benchmark::State& state) {
    EngineField field(layout());
    for (int i = 0; i < 10; ++i) field.Step();
    for (auto _ : state) Physics2D::SyncTransforms();
}

BENCHMARK(BM_SyncTransforms_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_Engine)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStep_RawBox2D)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Prints the table as usual and keeps the medians for the summary.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;  // microseconds
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Both sides must really do the same work: same ray hits and same contacts over 200 steps.
bool SameWork() {
    EngineField engineField(layout());
    RawField rawField(layout());
    for (int i = 0; i < 200; ++i) {
        engineField.Step();
        rawField.Step();
    }
    int touching = 0;
    for (b2Contact* c = rawField.world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    std::printf("raw world: %d contacts (%d touching)\n", rawField.world.GetContactCount(), touching);
    std::printf("same work check over 200 steps: ray hits %ld / %ld, enters %ld / %ld (engine / raw)\n",
                engineField.hits, rawField.hits, engineField.enters(), rawField.enters());
    return engineField.hits == rawField.hits && engineField.enters() == rawField.enters();
}

// The two sides stepped alternately in one loop, so that both see the same machine (frequency,
// other processes): the fair ratio.
struct Interleaved {
    double engine = 0, raw = 0;  // median microseconds per step
};
Interleaved MeasureInterleaved(int steps) {
    EngineField engineField(layout());
    RawField rawField(layout());
    for (int i = 0; i < 10; ++i) {
        engineField.Step();
        rawField.Step();
    }
    std::vector<double> e, r;
    using Clock = std::chrono::steady_clock;
    auto time = [](auto& field) {
        const auto t0 = Clock::now();
        field.Step();
        return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    };
    for (int i = 0; i < steps; ++i) {
        if (i % 2 == 0) {
            e.push_back(time(engineField));
            r.push_back(time(rawField));
        } else {
            r.push_back(time(rawField));
            e.push_back(time(engineField));
        }
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(e), median(r)};
}
}  // namespace

int main(int argc, char** argv) {
    const bool same = SameWork();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const Interleaved inter = MeasureInterleaved(3000);
    const double interRatio = inter.engine / inter.raw;
    const auto e = reporter.medians.find("BM_PhysicsStep_Engine");
    const auto r = reporter.medians.find("BM_PhysicsStep_RawBox2D");
    if (e != reporter.medians.end() && r != reporter.medians.end())
        std::printf("\nphysics step, median of the runs above: engine %.1f us, raw Box2D %.1f us, ratio %.2f\n",
                    e->second, r->second, e->second / r->second);
    std::printf("physics step, median of 3000 interleaved steps: engine %.1f us, raw Box2D %.1f us, ratio %.2f\n",
                inter.engine, inter.raw, interRatio);
    std::printf("targets (interleaved): step <= 1000 us: %s; ratio <= 1.5: %s; same work: %s\n",
                inter.engine <= 1000 ? "met" : "MISSED", interRatio <= 1.5 ? "met" : "MISSED", same ? "yes" : "NO");
    return same ? 0 : 1;
}
