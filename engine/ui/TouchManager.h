#pragma once
// Delivers the followed pointer to touch items and gestures. The input module hands it every
// pointer event of the frame, in order, during its BeginFrame; each event picks the topmost
// collider under the pointer once (TouchPicker) and that one pick serves hover, press, release,
// click and the gesture.
//
// The items a finger presses are the touch item of the picked object, then every touch item
// above it in the hierarchy that receives presses from its children, in that order (innermost
// first); they are released and hovered by the same rule. Touch items hear an event before the
// gesture handlers do.

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace lw {

class GameObject;

class TouchManager {
public:
    /// Travel in logical pixels beyond which a press is a drag: no click, no tap, and a list
    /// starts scrolling.
    static constexpr float kDragThreshold = 12;

    /// Where the pointer was last seen (logical pixels).
    static Vec2 PointerPosition();
    /// A press is in progress.
    static bool PointerHeld();
    /// Where the press in progress went down.
    static Vec2 PressPosition();

    /// Ends the presses of every touch item strictly below `root` in the hierarchy: each gets
    /// OnRelease with releaseCancelled() set and no click, and hears nothing more of this finger.
    /// A list that starts swiping calls it so that its buttons do not click. Safe inside any
    /// touch handler.
    static void CancelPressesUnder(const GameObject& root);

    // --- Input module only ---------------------------------------------------------------------
    /// Delivers one pointer event; runs the handlers of items and gestures.
    static void HandlePointer(const PointerEvent& event);
    /// Forgets the pointer, presses, hovers and the gesture without raising anything (tests).
    static void Reset();
};

}  // namespace lw
