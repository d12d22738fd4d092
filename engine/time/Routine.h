#pragma once
// Timed routines: C++20 coroutines that wait for scaled seconds, real seconds, a frame, a
// condition or another routine. A routine belongs to an owner (a component); the owner stops it
// when it is deactivated or destroyed, and a stopped routine never resumes.
//
//   Routine Blink(Component* self) { for (;;) { Flip(); co_await WaitForSeconds(0.5f); } }
//   StartCoroutine(Blink(this));
//
// Timing: starting a routine runs it at once, up to its first wait. Waits are checked once per
// frame, after Update: a routine resumes on the first frame whose clock has reached its time, and
// a wait of 0 s resumes on the next frame. Routines due in one frame resume in the order they were
// started.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace lw {

/// Names one started routine; 0 is "none".
using RoutineId = std::uint64_t;

struct RoutineWait {
    enum class Kind { None, Frame, ScaledSeconds, RealSeconds, Until, Routine };
    Kind kind = Kind::None;
    double until = 0;                  // clock reading to reach (seconds kinds)
    std::function<bool()> condition;   // Until
    RoutineId routine = 0;             // Routine
    std::int64_t frame = 0;            // frame in which the wait began; never resumes in it
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (mHandle) mHandle.destroy();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    /// Hands the coroutine frame over (to the scheduler).
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    Handle mHandle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (frozen while timeScale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits `seconds` of real time, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Waits until the next frame.
detail::WaitAwaiter NextFrame();
/// Waits until `condition` is true; it is checked once per frame, from the next frame on.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Waits until another routine has finished or been stopped (resumes in the same frame).
detail::WaitAwaiter WaitForRoutine(RoutineId id);

/// The process-wide list of running routines. The engine resumes them once per frame.
class RoutineScheduler {
public:
    /// Starts `routine` for `owner` (any stable address; used to stop by owner) and runs it up to
    /// its first wait. `name` tags it for IsRunningNamed / StopNamed (used by Invoke).
    static RoutineId Start(const void* owner, Routine routine, std::string name = {});
    /// Stops one routine. Safe from inside any routine, the stopped one included.
    static void Stop(RoutineId id);
    /// Stops every routine of an owner.
    static void StopAll(const void* owner);
    /// Stops the owner's routines tagged `name`.
    static void StopNamed(const void* owner, const std::string& name);
    static bool IsRunning(RoutineId id);
    static bool IsRunningNamed(const void* owner, const std::string& name);
    static bool HasAny(const void* owner);
    static std::size_t Count();

    /// Engine only: resumes every routine whose wait is over, in start order.
    static void ResumeDue();
    /// Engine only: drops every routine (process shutdown, tests).
    static void Clear();
};

}  // namespace lw
