#pragma once
// The run loop's frame step and the engine services that are not tied to one object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lw {

class Component;
class GameObject;

/// A subsystem that takes part in the frame (physics, tweens, animation, input, drawing).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Before anything else in the frame: pump input and deliver touches.
    virtual void BeginFrame() {}
    /// Once per physics step, after every FixedUpdate; deliver trigger callbacks here.
    virtual void FixedStep(float /*dt*/) {}
    /// After Update and routines: tweens, animation.
    virtual void LateUpdate() {}
    /// Last in the frame, after destruction and scene change.
    virtual void Draw() {}
};

class Engine {
public:
    /// Runs one frame that lasted `unscaledDelta` real seconds. The order of the steps is the
    /// contract the game relies on (see Engine.cpp).
    static void Tick(float unscaledDelta);

    /// Adds a module; modules run in the order they were added.
    static void AddModule(std::shared_ptr<EngineModule> module);
    static void RemoveModule(const EngineModule* module);
    template <typename T>
    static T* FindModule() {
        for (auto& m : Modules())
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    /// Destroys an object (and its subtree) at the end of the frame, or after `delay` scaled
    /// seconds. From the call on it receives no callbacks and every Ref to it is empty.
    static void Destroy(GameObject* obj, float delay = 0);
    /// Destroys one component at the end of the frame.
    static void Destroy(Component* component);

    /// The clock between two frames: everything the next frame's timing depends on. Taken when a
    /// recorded battle starts and put back when it is played again, so every wait ends on the
    /// same frame.
    struct ClockState {
        double time = 0;
        double unscaledTime = 0;
        std::int64_t frame = 0;
        float timeScale = 1;
        double fixedAccumulator = 0;  // scaled seconds not yet taken by a fixed step
    };
    static ClockState SaveClock();
    /// Between frames only.
    static void RestoreClock(const ClockState& clock);

    /// Delivers app pause / resume and quit to every live component.
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    /// The object tagged `tag` that is active in the hierarchy (first found), or nullptr.
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    /// The active object with that name (first found), or nullptr.
    static GameObject* Find(const std::string& name);
    /// The first live component of type T on an active object, or nullptr.
    template <typename T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        VisitActive([&found](auto& o) {
            if (!found) found = o.template GetComponent<T>();
        });
        return found;
    }
    /// Runs `visit` on every live object that is active in the hierarchy.
    static void VisitActive(const std::function<void(GameObject&)>& visit);

    /// Engine internals: components that take part in Update / FixedUpdate, and those whose
    /// Start is due.
    static void Track(Component* c);
    static void Untrack(Component* c);
    static void QueueStart(Component* c);
    static void QueueDestroy(GameObject* obj);
    /// Deletes what Destroy marked (end of frame).
    static void SweepDestroyed();
    /// Back to a clean state: empty scenes, no routines, clock at 0 (tests). Modules stay.
    static void Reset();
    static void ClearModules();

private:
    static std::vector<std::shared_ptr<EngineModule>>& Modules();
};

}  // namespace lw
