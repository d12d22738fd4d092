#pragma once
// Pointer, keys and app events of the frame. The input module fills it at the start of every
// frame (Engine BeginFrame); game code reads it from then on, for the rest of the frame.
//
// One pointer is followed: the mouse (left button) or the first finger down; other fingers are
// ignored until it is lifted. Its events go on to the touch toolkit (TouchManager), in the order
// they happened.
//
// App events: closing the window, SDL_QUIT and the app being terminated set QuitRequested(),
// which the run loop reads after each frame (it then sends Engine::SendApplicationQuit and stops).
// Going to the background and coming back are forwarded at once to Engine::SendApplicationPause
// (true / false), once per change even though SDL reports both "will" and "did".

#include <SDL_scancode.h>

#include <functional>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace lw {

class Input {
public:
    // --- Injected input (scripted runs, tests) --------------------------------------------------
    // Queued and delivered at the next frame's BeginFrame, after the SDL events pumped then,
    // exactly as the mouse would be. Screen positions are logical pixels.
    static void InjectPointerDown(Vec2 screen);
    static void InjectPointerMove(Vec2 screen);
    static void InjectPointerUp(Vec2 screen);
    /// A key press (down this frame).
    static void InjectKey(SDL_Scancode key);
    static void InjectScrollWheel(float notches);

    /// Sees every event as it is about to be delivered, injected or not, and may drop it (false):
    /// a battle's journal records what reaches the game, and a replay keeps the live mouse out.
    /// One filter at a time; an empty function removes it.
    static void SetFilter(std::function<bool(const InputEvent&)> filter);

    // --- This frame ----------------------------------------------------------------------------
    /// Where the followed pointer was last seen.
    static Vec2 PointerPosition();
    /// The followed pointer is pressed.
    static bool PointerHeld();
    /// The key went down during this frame's input step (key repeat does not count).
    static bool GetKeyDown(SDL_Scancode key);
    /// Escape or the Android back key went down this frame; scene controllers poll it.
    static bool BackPressed();
    /// Wheel notches this frame, positive away from the user.
    static float ScrollWheelDelta();
    /// The player or the system asked the app to quit; stays set.
    static bool QuitRequested();

    // --- Input module only ---------------------------------------------------------------------
    static void Queue(const InputEvent& event);
    /// Starts the frame's key and wheel state and delivers every queued event, in order. Events
    /// queued by handlers meanwhile wait for the next frame.
    static void DeliverQueued();
    /// Empties the queue and forgets all state, the toolkit's included (tests).
    static void Reset();
};

}  // namespace lw
