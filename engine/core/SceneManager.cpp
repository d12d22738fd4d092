/*
 * Switches between scenes that registered builders fill with objects. LoadScene and LoadSceneAsync
 * prepare a request; ProcessPending carries it out, running all build steps in one call for a
 * direct load or one step per call for an asynchronous one, and then activate swaps the scenes.
 * While a step runs, TargetScene points new roots at the scene being built, and otherwise at the
 * active one. The request, the scenes and the builders live in one shared State.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace lw {
namespace {
struct Loading {
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneBuild> build;
    std::size_t nextStep = 0;
    std::shared_ptr<AsyncOperation> op;
};

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    Scene* building = nullptr;
    Scene* tearingDown = nullptr;  // the old scene while it is destroyed during a switch
    std::string pending;
    std::unique_ptr<Loading> loading;
};

State& state() {
    static State s = [] {
        State st;
        st.active->SetLive();
        st.persistent->SetLive();
        return st;
    }();
    return s;
}

// Runs one build step with new roots going into the scene being built.
void runStep(Loading& l, const std::function<void()>& step) {
    State& s = state();
    Scene* previous = s.building;
    s.building = l.scene.get();
    step();
    s.building = previous;
}

void activate(Loading& l) {
    State& s = state();
    // The old scene goes first, so its OnDestroy cannot see the new one as active; objects made
    // while it goes (from an OnDisable, say) go with it.
    std::unique_ptr<Scene> old = std::move(s.active);
    // s.active is already null here, so TargetScene needs this pointer to give objects created
    // during the teardown a scene to go to.
    s.tearingDown = old.get();
    old.reset();
    s.tearingDown = nullptr;
    s.active = std::move(l.scene);
    // Waking runs game code, so the scene must already be the active one for the roots that code
    // creates to land in it.
    s.active->SetLive();
    if (l.op) {
        l.op->progress = 1;
        l.op->isDone = true;
    }
}

std::unique_ptr<Loading> begin(const std::string& name) {
    auto l = std::make_unique<Loading>();
    l->scene = std::make_unique<Scene>(name);
    l->build = std::make_unique<SceneBuild>(*l->scene);
    auto& builder = state().builders.at(name);
    SceneBuild* build = l->build.get();
    // The builder is queued as the first step rather than called here, so it runs under runStep
    // with its scene as the target, and the steps it adds follow it.
    l->build->Then([&builder, build] { builder(*build); });
    return l;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { state().builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) { return state().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene", "no scene named '" + name + "'");
        return;
    }
    state().pending = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(name)) {
        Log::Error("scene", "no scene named '" + name + "'");
        // Done at once, so a caller that polls isDone does not wait forever; progress stays 0.
        op->isDone = true;
        return op;
    }
    State& s = state();
    s.loading = begin(name);
    s.loading->op = op;
    return op;
}

Scene* SceneManager::ActiveScene() { return state().active.get(); }
Scene* SceneManager::PersistentScene() { return state().persistent.get(); }

Scene* SceneManager::TargetScene() {
    State& s = state();
    if (s.building) return s.building;
    return s.active ? s.active.get() : s.tearingDown;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    while (obj->parent()) obj = obj->parent();
    Scene* from = obj->scene();
    State& s = state();
    if (from == s.persistent.get() || !from) return;
    std::unique_ptr<GameObject> owned = from->DetachRoot(obj);
    if (owned) s.persistent->AdoptRoot(std::move(owned));
}

void SceneManager::ProcessPending() {
    State& s = state();
    if (!s.pending.empty()) {
        const std::string name = std::move(s.pending);
        s.pending.clear();
        s.loading.reset();  // a direct load wins over an asynchronous one in flight
        auto l = begin(name);
        // Steps may add steps, so walk by index.
        for (std::size_t i = 0; i < l->build->steps.size(); ++i) {
            // A copy, because a step that calls Then may make the vector reallocate, which would
            // destroy the function object while it runs.
            auto step = l->build->steps[i];
            runStep(*l, step);
        }
        activate(*l);
        return;
    }
    if (s.loading) {
        Loading& l = *s.loading;
        if (l.nextStep < l.build->steps.size()) {
            auto step = l.build->steps[l.nextStep++];
            runStep(l, step);
            // The total counts the steps added so far: a builder that queues three more shows 1 of
            // 4, or 0.225, after its own step and 0.9 after the last. Only activate sets 1.
            l.op->progress = 0.9f * static_cast<float>(l.nextStep) / static_cast<float>(l.build->steps.size());
            return;  // the switch happens on a later frame, after progress was seen
        }
        // Taken out of the state first, so that an asynchronous load started by an Awake during
        // activate fills an empty slot instead of destroying the one in use.
        std::unique_ptr<Loading> done = std::move(s.loading);
        activate(*done);
    }
}

void SceneManager::Reset() {
    State& s = state();
    s.pending.clear();
    s.loading.reset();
    s.active = std::make_unique<Scene>("");
    s.active->SetLive();
    s.persistent->Unload();
}

}  // namespace lw
