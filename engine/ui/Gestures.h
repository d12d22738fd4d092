#pragma once
// Taps and drags of the one followed pointer, for code that reacts to whatever was touched (the
// level-up panel, the map skill buttons) rather than to one touch item.
//
// A press that is released without the finger ever getting more than
// TouchManager::kDragThreshold pixels away from where it went down is a simple tap, however long
// it was held. Once the finger gets farther, the gesture is a drag: OnDragStart then OnDrag for
// that movement, OnDrag for every later one, and OnDragEnd at the release instead of a tap.
// Every handler gets every gesture with the object picked when the finger went down; it decides
// by that object whether the gesture is its own.
//
// Raised during the input step at the start of the frame, on real time, after the touch items
// have heard the same event. Handlers may subscribe, unsubscribe, create or destroy anything.

#include "engine/core/Event.h"
#include "engine/ui/Gesture.h"

namespace lw {

struct PickResult;

class Gestures {
public:
    inline static Event<const Gesture&> OnSimpleTap;
    inline static Event<const Gesture&> OnDragStart;
    inline static Event<const Gesture&> OnDrag;
    inline static Event<const Gesture&> OnDragEnd;

    // --- Touch manager only -------------------------------------------------------------------
    /// The finger went down on `pick` (or on nothing).
    static void Begin(const PickResult& pick, Vec2 screen);
    /// The finger moved: a drag starts beyond the threshold, or goes on.
    static void Move(Vec2 screen);
    /// The finger went up at `screen` (already reported as its last movement): a tap or a drag end.
    static void End(Vec2 screen);
    /// Forgets the gesture in progress without raising anything (tests, shutdown).
    static void Reset();
};

}  // namespace lw
