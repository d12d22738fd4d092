#pragma once
// What the toolkit is told about the one pointer it follows: the mouse or the first finger down.
// The input module turns SDL events (and injected ones) into this; screen coordinates are the
// logical pixels (Screen::Size), origin top left.

#include "engine/core/Math.h"

namespace lw {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    Vec2 screen;
    /// Up only: the pointer stays where it is and goes on hovering (a mouse), rather than going
    /// away (a lifted finger). A Move without a press is always a hovering mouse.
    bool remains = true;
};

}  // namespace lw
