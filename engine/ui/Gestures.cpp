/*
 * Keeps the one gesture in progress in a shared static state and turns it into tap and drag
 * events. Begin starts it, Move decides whether it has become a drag, and End raises the closing
 * event; without a Begin, Move and End do nothing.
 */
#include "engine/ui/Gestures.h"

#include "engine/ui/TouchManager.h"
#include "engine/ui/TouchPicker.h"

namespace lw {
namespace {
struct State {
    bool active = false;
    bool dragging = false;
    Gesture gesture;
};

State& state() {
    static State s;
    return s;
}
}  // namespace

void Gestures::Begin(const PickResult& pick, Vec2 screen) {
    State& s = state();
    s.active = true;
    s.dragging = false;
    s.gesture = Gesture{};
    s.gesture.pickedObject = pick.object();
    // With nothing picked there is no picking camera, so the main one serves for world points.
    s.gesture.camera = pick ? pick.camera : Camera::main();
    s.gesture.startPosition = s.gesture.position = screen;
}

void Gestures::Move(Vec2 screen) {
    State& s = state();
    if (!s.active) return;
    if (!s.dragging) {
        if ((screen - s.gesture.startPosition).Length() <= TouchManager::kDragThreshold) {
            // Still a tap: only the position moves, the first drag delta counts from the press.
            s.gesture.position = screen;
            return;
        }
        s.dragging = true;
        // Measured from the press: down at x 100, then 110 (within 12) and 115, gives a first
        // delta of 15, not 5.
        s.gesture.deltaPosition = screen - s.gesture.startPosition;
        s.gesture.position = screen;
        // Handlers get a snapshot: nothing one of them does changes what the next one sees.
        const Gesture started = s.gesture;
        OnDragStart.Raise(started);
        OnDrag.Raise(started);
        return;
    }
    s.gesture.deltaPosition = screen - s.gesture.position;
    s.gesture.position = screen;
    const Gesture moved = s.gesture;
    OnDrag.Raise(moved);
}

void Gestures::End(Vec2 screen) {
    State& s = state();
    if (!s.active) return;
    s.gesture.deltaPosition = screen - s.gesture.position;
    s.gesture.position = screen;
    const Gesture ended = s.gesture;
    const bool wasDrag = s.dragging;
    // Cleared before raising, so state a handler sets through Reset or Begin is not overwritten.
    s.active = s.dragging = false;
    if (wasDrag) {
        OnDragEnd.Raise(ended);
    } else {
        OnSimpleTap.Raise(ended);
    }
}

void Gestures::Reset() { state() = State{}; }

}  // namespace lw
