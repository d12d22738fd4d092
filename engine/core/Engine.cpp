#include "engine/core/Engine.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace lw {
namespace {
struct DelayedDestroy {
    Ref<GameObject> target;
    double at;
};

struct State {
    std::vector<Component*> updates;       // components that override Update, in attach order
    std::vector<Component*> fixedUpdates;  // ... FixedUpdate
    std::vector<Component*> pendingStart;  // enabled, Start not yet run
    std::vector<GameObject*> destroyQueue;
    std::vector<GameObject*> componentSweep;  // objects with destroyed components
    std::vector<DelayedDestroy> delayed;
    double fixedAccumulator = 0;
    int passDepth = 0;  // > 0 while a list is iterated: removals only null the slot
};

State& state() {
    static State s;
    return s;
}

void nullOut(std::vector<Component*>& list, Component* c) {
    for (auto& slot : list)
        if (slot == c) slot = nullptr;
}

void compact(std::vector<Component*>& list) { std::erase(list, nullptr); }

// Runs `call` on the components present when the pass starts; ones added meanwhile wait a frame.
template <typename F>
void pass(std::vector<Component*>& list, F call) {
    State& s = state();
    const std::size_t count = list.size();
    ++s.passDepth;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c) call(c);
    }
    --s.passDepth;
}

void runStarts() {
    State& s = state();
    std::vector<Component*> due;
    due.swap(s.pendingStart);
    ++s.passDepth;
    for (std::size_t i = 0; i < due.size(); ++i) {
        Component* c = due[i];
        // One that is not active now gets queued again when it is enabled again.
        if (c && c->isActiveAndEnabled()) c->CallStart();
    }
    --s.passDepth;
}

void visitAll(const std::function<void(GameObject&)>& visit) {
    if (Scene* p = SceneManager::PersistentScene()) p->ForEachObject(visit);
    if (Scene* a = SceneManager::ActiveScene()) a->ForEachObject(visit);
}
}  // namespace

std::vector<std::shared_ptr<EngineModule>>& Engine::Modules() {
    static std::vector<std::shared_ptr<EngineModule>> modules;
    return modules;
}

void Engine::AddModule(std::shared_ptr<EngineModule> module) { Modules().push_back(std::move(module)); }

void Engine::RemoveModule(const EngineModule* module) {
    std::erase_if(Modules(), [&](const auto& m) { return m.get() == module; });
}

void Engine::ClearModules() { Modules().clear(); }

void Engine::Tick(float unscaledDelta) {
    State& s = state();
    // A snapshot, as a module may add or remove modules during the frame; reused so a frame
    // allocates nothing.
    static std::vector<std::shared_ptr<EngineModule>> modules;
    modules.assign(Modules().begin(), Modules().end());

    std::optional<FrameProfile::Scope> timing(std::in_place, "update");
    // 1. Clock, then input: touches and keys reach the game before anything moves.
    Time::BeginFrame(unscaledDelta);
    for (auto& m : modules) m->BeginFrame();

    // 2. Start of every component enabled since the last Start pass.
    runStarts();

    // 3. Fixed steps on scaled time: FixedUpdate, then physics and its trigger callbacks.
    s.fixedAccumulator += Time::deltaTime();
    while (s.fixedAccumulator + 1e-9 >= Time::fixedDeltaTime) {
        s.fixedAccumulator -= Time::fixedDeltaTime;
        Time::SetInFixedStep(true);
        pass(s.fixedUpdates, [](Component* c) {
            if (c->started() && c->isActiveAndEnabled()) c->FixedUpdate();
        });
        for (auto& m : modules) m->FixedStep(Time::fixedDeltaTime);
        Time::SetInFixedStep(false);
    }

    // 4. Update of every started, enabled component on an active object.
    pass(s.updates, [](Component* c) {
        if (c->started() && c->isActiveAndEnabled()) c->Update();
    });

    // 5. Routines and invokes whose wait is over, then delayed destroys that are due.
    RoutineScheduler::ResumeDue();
    for (std::size_t i = 0; i < s.delayed.size();) {
        if (!s.delayed[i].target) {
            s.delayed.erase(s.delayed.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (Time::time() + 1e-5 >= s.delayed[i].at) {  // same allowance as routine waits
            GameObject* obj = s.delayed[i].target.get();
            s.delayed.erase(s.delayed.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(obj);
        } else {
            ++i;
        }
    }

    // 6. Late work: tweens and animation see this frame's positions and states.
    for (auto& m : modules) m->LateUpdate();

    // 7. Destroyed objects leave memory (OnDisable, OnDestroy first).
    SweepDestroyed();

    // 8. A requested scene change happens now, between frames as far as the game can tell.
    timing.emplace("scene load");
    SceneManager::ProcessPending();

    // 9. Draw.
    timing.emplace("draw");
    for (auto& m : modules) m->Draw();
    timing.reset();
    modules.clear();  // removed modules are not kept alive by the snapshot
}

Engine::ClockState Engine::SaveClock() {
    return {Time::time(), Time::unscaledTime(), Time::frameCount(), Time::timeScale(), state().fixedAccumulator};
}

void Engine::RestoreClock(const ClockState& clock) {
    Time::Restore(clock.time, clock.unscaledTime, clock.frame);
    Time::SetTimeScale(clock.timeScale);
    state().fixedAccumulator = clock.fixedAccumulator;
}

void Engine::Destroy(GameObject* obj, float delay) {
    if (!obj || !obj->IsLive()) return;
    if (delay > 0) {
        state().delayed.push_back({Ref<GameObject>(obj), Time::time() + delay});
        return;
    }
    obj->MarkDestroyed();
    QueueDestroy(obj);
}

void Engine::Destroy(Component* component) {
    if (!component || !component->IsLive()) return;
    component->MarkDestroyed();
    state().componentSweep.push_back(component->gameObject());
}

void Engine::QueueDestroy(GameObject* obj) { state().destroyQueue.push_back(obj); }

void Engine::SweepDestroyed() {
    State& s = state();
    while (!s.componentSweep.empty() || !s.destroyQueue.empty()) {
        std::vector<GameObject*> owners;
        owners.swap(s.componentSweep);
        std::unordered_set<GameObject*> unique;
        for (GameObject* o : owners)
            if (!o->destroyMarked() && unique.insert(o).second) o->RemoveDeadComponents();

        std::vector<GameObject*> queue;
        queue.swap(s.destroyQueue);
        std::unordered_set<GameObject*> queued(queue.begin(), queue.end());
        for (GameObject* o : queue) {
            // An ancestor in the queue takes this one with it.
            bool covered = false;
            for (GameObject* p = o->parent(); p && !covered; p = p->parent()) covered = queued.count(p) > 0;
            if (covered || !unique.insert(o).second) continue;
            GameObject::DeleteNow(o);
        }
    }
    if (s.passDepth == 0) {
        compact(s.updates);
        compact(s.fixedUpdates);
        compact(s.pendingStart);
    }
}

void Engine::Track(Component* c) {
    State& s = state();
    if (c->wantsUpdate()) s.updates.push_back(c);
    if (c->wantsFixedUpdate()) s.fixedUpdates.push_back(c);
}

void Engine::QueueStart(Component* c) { state().pendingStart.push_back(c); }

void Engine::Untrack(Component* c) {
    State& s = state();
    if (c->wantsUpdate()) nullOut(s.updates, c);
    if (c->wantsFixedUpdate()) nullOut(s.fixedUpdates, c);
    nullOut(s.pendingStart, c);
    if (s.passDepth == 0) {
        compact(s.updates);
        compact(s.fixedUpdates);
        compact(s.pendingStart);
    }
}

void Engine::SendApplicationPause(bool paused) {
    std::vector<Ref<Component>> targets;
    visitAll([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->IsLive()) targets.emplace_back(c.get());
    });
    for (auto& t : targets)
        if (t) t->OnApplicationPause(paused);
}

void Engine::SendApplicationQuit() {
    std::vector<Ref<Component>> targets;
    visitAll([&](GameObject& o) {
        for (auto& c : o.components())
            if (c->IsLive()) targets.emplace_back(c.get());
    });
    for (auto& t : targets)
        if (t) t->OnApplicationQuit();
}

GameObject* Engine::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    visitAll([&](GameObject& o) {
        if (!found && o.tag == tag && o.activeInHierarchy() && o.IsLive()) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    visitAll([&](GameObject& o) {
        if (o.tag == tag && o.activeInHierarchy() && o.IsLive()) out.push_back(&o);
    });
    return out;
}

void Engine::VisitActive(const std::function<void(GameObject&)>& visit) {
    visitAll([&](GameObject& o) {
        if (o.activeInHierarchy() && o.IsLive()) visit(o);
    });
}

GameObject* Engine::Find(const std::string& name) {
    GameObject* found = nullptr;
    visitAll([&](GameObject& o) {
        if (!found && o.name == name && o.activeInHierarchy() && o.IsLive()) found = &o;
    });
    return found;
}

void Engine::Reset() {
    State& s = state();
    // Sweep first: the queue may hold objects that unloading the scenes would free.
    SweepDestroyed();
    SceneManager::Reset();
    SweepDestroyed();
    RoutineScheduler::Clear();
    s.delayed.clear();
    s.fixedAccumulator = 0;
    compact(s.updates);
    compact(s.fixedUpdates);
    compact(s.pendingStart);
    Time::Reset();
}

}  // namespace lw
