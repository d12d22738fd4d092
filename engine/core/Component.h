#pragma once
// Behaviour attached to a GameObject. The engine calls the lifecycle in this order:
//   Awake (once, when the object is first active after construction) -> OnEnable ->
//   Start (once, at the start of the first frame after it was enabled) -> FixedUpdate (per
//   physics step) / Update (per frame) ... -> OnDisable -> OnDestroy (end of the frame of Destroy).
// Callbacks run on the main thread and only while the object is live; Update and FixedUpdate only
// while the component is enabled and its object active in the hierarchy.

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace lw {

class GameObject;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return mGameObject; }
    bool enabled() const { return mEnabled; }
    /// Enables or disables Update / FixedUpdate and messages. OnEnable / OnDisable follow when the
    /// object is active. Running routines are not affected (deactivating the object stops them).
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // --- Lifecycle (empty by default) ---------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Physics: another collider began / ended touching a trigger of this object (or this
    /// object's collider touched another's trigger). Delivered after the physics step.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // --- Timed routines (scaled game time unless the routine waits in real time) ---------------
    /// Runs `routine` at once up to its first wait. Refused (logged) on an inactive object.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    /// Calls the handler registered under `method` after `seconds` of scaled time.
    void Invoke(const std::string& method, float seconds);
    /// Cancels pending Invokes of `method`.
    void CancelInvoke(const std::string& method);
    /// Cancels every pending Invoke of this component.
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // --- Named messages -----------------------------------------------------------------------
    /// Runs this component's handler for `name`; false when it has none. The argument must
    /// hold exactly the type the handler takes (a mismatch is logged and the handler skipped).
    bool ReceiveMessage(const std::string& name, const std::any& arg);
    bool HasMessage(const std::string& name) const;

    // --- Engine internals ---------------------------------------------------------------------
    bool started() const { return mStarted; }
    bool wantsUpdate() const { return mWantsUpdate; }
    bool wantsFixedUpdate() const { return mWantsFixedUpdate; }
    /// Runs Start if it has not run yet.
    void CallStart() {
        if (mStarted) return;
        mStarted = true;
        Start();
    }

protected:
    /// Registers a handler for a named message (and for Invoke). Call it from the constructor.
    /// Handlers take no argument or one argument by value or const reference.
    template <typename Self, typename Arg>
    void OnMessage(std::string name, void (Self::*method)(Arg)) {
        using Plain = std::remove_cvref_t<Arg>;
        Self* self = static_cast<Self*>(this);
        std::string label = name;
        AddHandler(std::move(name), [self, method, label](const std::any& arg) {
            if (const Plain* value = std::any_cast<Plain>(&arg)) {
                (self->*method)(*value);
            } else {
                ReportArgumentMismatch(label, typeid(Plain), arg);
            }
        });
    }
    template <typename Self>
    void OnMessage(std::string name, void (Self::*method)()) {
        Self* self = static_cast<Self*>(this);
        AddHandler(std::move(name), [self, method](const std::any&) { (self->*method)(); });
    }
    void OnMessage(std::string name, std::function<void(const std::any&)> handler) {
        AddHandler(std::move(name), std::move(handler));
    }

private:
    friend class GameObject;
    friend class Engine;
    void AddHandler(std::string name, std::function<void(const std::any&)> fn);
    static void ReportArgumentMismatch(const std::string& name, const std::type_info& expected, const std::any& got);

    // Engine bookkeeping.
    void CallAwake();
    void CallEnable();
    void CallDisable();
    void MarkDestroyed();

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwakeCalled = false;
    bool mEnabledCalled = false;  // OnEnable ran and OnDisable has not
    bool mStarted = false;
    bool mWantsUpdate = true;
    bool mWantsFixedUpdate = true;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> mHandlers;
};

}  // namespace lw
