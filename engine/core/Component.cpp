/*
 * Keeps a component's callbacks in order and paired, using flags that make a repeated call do
 * nothing. SetEnabled leads to CallAwake, CallEnable and CallDisable, and CallEnable queues Start
 * for the engine's next start pass. Timed work goes to RoutineScheduler with this component as
 * owner; Invoke is a named routine that ends by sending the component a message.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lw {

bool Component::isActiveAndEnabled() const {
    return mEnabled && IsLive() && mGameObject && mGameObject->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    // The new flag is already stored, so on an inactive or not yet awake object only the setting
    // changes and no callback runs.
    if (!mGameObject || !mGameObject->awake() || !mGameObject->activeInHierarchy() || !IsLive()) return;
    if (value) {
        // Does nothing if Awake has run; it must come before OnEnable.
        CallAwake();
        CallEnable();
    } else {
        CallDisable();
    }
}

void Component::CallAwake() {
    if (mAwakeCalled) return;
    // Set before the callback, so a call arriving from inside Awake does not run it twice.
    mAwakeCalled = true;
    Awake();
}

void Component::CallEnable() {
    if (mEnabledCalled || !IsLive()) return;
    mEnabledCalled = true;
    // Disabling and enabling again before Start has run can queue the component twice. That does
    // no harm, as CallStart runs Start only once.
    if (!mStarted) Engine::QueueStart(this);
    OnEnable();
}

void Component::CallDisable() {
    // OnDisable runs only to match an earlier OnEnable.
    if (!mEnabledCalled) return;
    mEnabledCalled = false;
    OnDisable();
}

void Component::MarkDestroyed() {
    if (!IsLive()) return;
    // Routines hold a plain pointer to their component, so they are stopped as it dies. Its memory
    // goes later, in the engine's sweep.
    RoutineScheduler::StopAll(this);
    Kill();
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!IsLive() || !mGameObject || !mGameObject->activeInHierarchy()) {
        Log::Warn("core", "StartCoroutine refused: '" + (mGameObject ? mGameObject->name : std::string("?")) +
                              "' is inactive or destroyed");
        // A refused start returns id 0.
        return 0;
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { RoutineScheduler::Stop(id); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

namespace {
// The method name is taken by value because the routine outlives the call that created it.
Routine invokeLater(Component* self, std::string method, float seconds) {
    co_await WaitForSeconds(seconds);
    // The argument is empty, so a handler that takes one is skipped and the mismatch logged.
    self->ReceiveMessage(method, std::any{});
}
// Invoke("Fire") runs as "invoke:Fire"; the cancel and query calls must build the same name.
const std::string kInvokePrefix = "invoke:";
}  // namespace

void Component::Invoke(const std::string& method, float seconds) {
    if (!HasMessage(method)) {
        Log::Error("core", "Invoke: no operation '" + method + "' on '" + mGameObject->name + "'");
        return;
    }
    if (!IsLive() || !mGameObject->activeInHierarchy()) return;
    RoutineScheduler::Start(this, invokeLater(this, method, seconds), kInvokePrefix + method);
}

void Component::CancelInvoke(const std::string& method) { RoutineScheduler::StopNamed(this, kInvokePrefix + method); }

void Component::CancelInvoke() {
    // Invoke accepts only names with a handler, so going through the handlers reaches every
    // pending one.
    for (const auto& [name, fn] : mHandlers) RoutineScheduler::StopNamed(this, kInvokePrefix + name);
}

bool Component::IsInvoking(const std::string& method) const {
    return RoutineScheduler::IsRunningNamed(this, kInvokePrefix + method);
}

void Component::AddHandler(std::string name, std::function<void(const std::any&)> fn) {
    for (auto& [n, f] : mHandlers)
        if (n == name) {
            // A name has one handler, and registering it again replaces the first.
            f = std::move(fn);
            return;
        }
    mHandlers.emplace_back(std::move(name), std::move(fn));
}

bool Component::HasMessage(const std::string& name) const {
    for (const auto& [n, f] : mHandlers)
        if (n == name) return true;
    return false;
}

bool Component::ReceiveMessage(const std::string& name, const std::any& arg) {
    if (!IsLive()) return false;
    for (std::size_t i = 0; i < mHandlers.size(); ++i)
        if (mHandlers[i].first == name) {
            auto fn = mHandlers[i].second;  // the handler may register others
            fn(arg);
            // True means a handler was found, even if it refused the argument's type.
            return true;
        }
    return false;
}

void Component::ReportArgumentMismatch(const std::string& name, const std::type_info& expected, const std::any& got) {
    // The key holds the name and both types, so each different mismatch gets its own log line.
    Log::WarnOnce("core", name + expected.name() + got.type().name(),
                  "message " + name + ": argument of type " + (got.has_value() ? got.type().name() : "none") +
                      " where the receiver takes " + expected.name());
}

}  // namespace lw
