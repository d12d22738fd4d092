#pragma once
// One raw input event as the input module queues it, whether it came from SDL or was injected:
// both are the same value and take the same path from the queue on.

#include <SDL_scancode.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace lw {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Key, Wheel, Quit, Pause, Resume };
    Kind kind = Kind::PointerMove;
    /// Pointer events: the mouse, or the SDL finger `finger`.
    bool mouse = true;
    std::int64_t finger = 0;
    /// Pointer events: logical screen pixels (Screen::Size, origin top left).
    Vec2 screen;
    /// Key events: the key that went down.
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    /// Wheel events: notches, positive away from the user.
    float wheel = 0;
};

}  // namespace lw
