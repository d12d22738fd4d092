/*
 * Runs timed coroutines from a single static list. Start appends a routine and steps it to its
 * first wait; each co_await stores its wait in the coroutine's promise, where ResumeDue tests it
 * and steps the routine once it is over. Stop, or a routine's own end, flags the entry and resumes
 * the routines waiting for it at once. The sweep erases flagged entries and destroys their frames
 * only when passDepth is 0, since a frame must not vanish under code running in it. There is no
 * locking, so all calls belong on one thread.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace lw {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception the coroutine is handling, to sort it by type. On return the
        // coroutine goes to its final suspend, so step() sees it as done and resumes its waiters
        // as after a normal end.
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine", std::string("a routine threw and was stopped: ") + e.what());
    } catch (...) {
        Log::Error("routine", "a routine threw and was stopped");
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    // Stamped when the routine suspends; due() refuses to end the wait in this same frame.
    wait.frame = Time::frameCount();
    h.promise().wait = std::move(wait);
}
}  // namespace detail

detail::WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledSeconds;
    // Counted from the clock at the start of the frame: called at 2.0 with 0.5, the wait ends at
    // 2.5.
    w.until = Time::time() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Time::unscaledTime() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frame;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}

detail::WaitAwaiter WaitForRoutine(RoutineId id) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.routine = id;
    return {std::move(w)};
}

namespace {
struct Entry {
    RoutineId id = 0;
    const void* owner = nullptr;
    Routine::Handle handle;
    std::string name;
    bool stopped = false;
    bool running = false;  // inside resume(): its frame must not be destroyed yet
};

struct State {
    std::vector<Entry> entries;  // in start order
    RoutineId nextId = 0;
    // Nested steps and ResumeDue passes now active; entries are erased only at 0.
    int passDepth = 0;
    bool dirty = false;
};

State& state() {
    static State s;
    return s;
}

// Entries stay in start order, so ids are ascending.
Entry* find(RoutineId id) {
    auto& v = state().entries;
    // Binary search by id: among 3, 5 and 9, looking for 6 lands on 9, which does not match, so
    // the result is nullptr.
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const Entry& e, RoutineId x) { return e.id < x; });
    if (it == v.end() || it->id != id || it->stopped) return nullptr;
    return &*it;
}

void sweep() {
    State& s = state();
    if (!s.dirty || s.passDepth > 0) return;
    // Handles are collected first and destroyed after the erase, because a destructor that calls
    // Start or Stop changes the vector erase_if is walking.
    std::vector<Routine::Handle> dead;
    std::erase_if(s.entries, [&](Entry& e) {
        if (!e.stopped || e.running) return false;
        if (e.handle) dead.push_back(e.handle);
        return true;
    });
    // Cleared before the frames go, so that a Stop from a destructor can set it again and sweep
    // for itself.
    s.dirty = false;
    // Destroying a frame runs destructors of its locals, which may stop or start routines.
    for (auto h : dead) h.destroy();
}

// Frame lengths such as 0.01 s do not add up exactly; without the allowance a wait of 0.1 s would
// end a frame late.
constexpr double kTimeAllowance = 1e-5;

bool due(const RoutineWait& w) {
    // Also keeps a routine that was already resumed as a waiter in this pass from being stepped
    // again if it began a new wait.
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::time() + kTimeAllowance >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::unscaledTime() + kTimeAllowance >= w.until;
        case RoutineWait::Kind::Until:
            // An empty condition counts as met; calling it would throw std::bad_function_call.
            return !w.condition || w.condition();
        case RoutineWait::Kind::Routine:
            // Covers a routine that had ended before the wait began, for which resumeWaitersOf()
            // will not fire again. Id 0 is not found either, so that wait lasts one frame.
            return find(w.routine) == nullptr;
    }
    return true;
}

void markStopped(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    state().dirty = true;
}

void resumeWaitersOf(RoutineId finished);

// Runs one step of entry `index`. Nothing is erased while a step runs (the sweep waits for
// passDepth 0), so the index stays valid even when the vector grows.
void step(std::size_t index) {
    State& s = state();
    Routine::Handle h = s.entries[index].handle;
    const RoutineId id = s.entries[index].id;
    s.entries[index].running = true;
    ++s.passDepth;
    h.resume();
    --s.passDepth;
    // Looked up again after the resume: a routine started inside it may have made the vector
    // reallocate.
    Entry* e = &s.entries[index];
    e->running = false;
    if (h.done()) {
        markStopped(*e);
        resumeWaitersOf(id);
    }
}

void resumeWaitersOf(RoutineId finished) {
    State& s = state();
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        // A running routine still holds the wait it was last resumed from, which could match here;
        // resuming it again from within itself is undefined.
        if (e.stopped || e.running) continue;
        const RoutineWait& w = e.handle.promise().wait;
        if (w.kind == RoutineWait::Kind::Routine && w.routine == finished) step(i);
    }
}
}  // namespace

RoutineId RoutineScheduler::Start(const void* owner, Routine routine, std::string name) {
    // Takes the frame from `routine`, whose destructor would otherwise destroy it on return.
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    State& s = state();
    // The first id is 1, leaving 0 for "none"; rising ids keep the list sorted for find().
    const RoutineId id = ++s.nextId;
    s.entries.push_back(Entry{id, owner, h, std::move(name)});
    step(s.entries.size() - 1);
    sweep();
    return id;
}

// A routine that stops itself runs on to its next wait and is not resumed from there. An id
// already finished or unknown changes nothing.
void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = find(id)) {
        markStopped(*e);
        resumeWaitersOf(id);
    }
    sweep();
}

void RoutineScheduler::StopAll(const void* owner) {
    // Ids are gathered first because each Stop can run waiters and erase entries, which would
    // break a loop over the list.
    std::vector<RoutineId> ids;
    for (auto& e : state().entries)
        if (e.owner == owner && !e.stopped) ids.push_back(e.id);
    for (RoutineId id : ids) Stop(id);
}

void RoutineScheduler::StopNamed(const void* owner, const std::string& name) {
    std::vector<RoutineId> ids;
    for (auto& e : state().entries)
        if (e.owner == owner && !e.stopped && e.name == name) ids.push_back(e.id);
    for (RoutineId id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(RoutineId id) { return find(id) != nullptr; }

bool RoutineScheduler::IsRunningNamed(const void* owner, const std::string& name) {
    for (auto& e : state().entries)
        if (e.owner == owner && !e.stopped && e.name == name) return true;
    return false;
}

bool RoutineScheduler::HasAny(const void* owner) {
    for (auto& e : state().entries)
        if (e.owner == owner && !e.stopped) return true;
    return false;
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& e : state().entries) n += !e.stopped;
    return n;
}

void RoutineScheduler::ResumeDue() {
    State& s = state();
    // Routines started during this pass already ran up to their first wait: they wait a frame.
    const std::size_t count = s.entries.size();
    // Holds off the sweep between steps, so no index shifts during the pass.
    ++s.passDepth;
    for (std::size_t i = 0; i < count && i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (e.stopped || e.running) continue;
        if (!due(e.handle.promise().wait)) continue;
        step(i);
    }
    --s.passDepth;
    sweep();
}

void RoutineScheduler::Clear() {
    State& s = state();
    // Flags the entries without resumeWaitersOf(), so no waiter gets a last step. nextId is kept,
    // so old ids are not given out again.
    for (auto& e : s.entries) markStopped(e);
    sweep();
    s.entries.clear();
}

}  // namespace lw
