/*
 * Buffers input events and applies them in one batch per DeliverQueued call. Queue and the Inject
 * functions append; DeliverQueued shows each event to the filter, if one is set, then sends
 * pointer events to TouchManager and pause changes to Engine, and stores keys, wheel and quit in
 * the shared State for the getters to read. One pointer at a time owns the press: the first to go
 * down, until it goes up.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/TouchManager.h"

namespace lw {
namespace {
struct State {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> delivering;  // kept between frames so that delivering allocates nothing
    bool held = false;
    bool ownerIsMouse = true;
    std::int64_t ownerFinger = 0;
    Vec2 pointer;
    std::bitset<SDL_NUM_SCANCODES> keysDown;
    float wheel = 0;
    bool quit = false;
    bool paused = false;
    std::function<bool(const InputEvent&)> filter;
};

State& state() {
    static State s;
    return s;
}

InputEvent pointerEvent(InputEvent::Kind kind, Vec2 screen) {
    InputEvent e;
    e.kind = kind;
    e.screen = screen;
    return e;
}

void deliverPointer(const InputEvent& e) {
    State& s = state();
    // A mouse is matched by kind alone, a finger also by its id, so while finger 1 is down, finger
    // 2 moving or lifting changes nothing.
    const bool owner = s.held && e.mouse == s.ownerIsMouse && (e.mouse || e.finger == s.ownerFinger);
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (s.held) return;  // a second finger while the first is down
            s.held = true;
            s.ownerIsMouse = e.mouse;
            s.ownerFinger = e.finger;
            s.pointer = e.screen;
            TouchManager::HandlePointer({PointerEvent::Phase::Down, e.screen});
            return;
        case InputEvent::Kind::PointerMove:
            // Unpressed, only a mouse is anywhere to hover.
            if (s.held ? !owner : !e.mouse) return;
            s.pointer = e.screen;
            TouchManager::HandlePointer({PointerEvent::Phase::Move, e.screen});
            return;
        case InputEvent::Kind::PointerUp:
            // Also drops an up with no press before it, since owner requires held.
            if (!owner) return;
            s.held = false;
            s.pointer = e.screen;
            TouchManager::HandlePointer({PointerEvent::Phase::Up, e.screen, e.mouse});
            return;
        default: return;
    }
}

void deliver(const InputEvent& e) {
    State& s = state();
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp: deliverPointer(e); break;
        case InputEvent::Kind::Key:
            // Checked because the scancode becomes a bitset index, and set throws when that is
            // past the end.
            if (e.key > SDL_SCANCODE_UNKNOWN && e.key < SDL_NUM_SCANCODES) s.keysDown.set(static_cast<std::size_t>(e.key));
            break;
        // Summed, since several wheel events may arrive in one batch: 1, 1 and -1 read as 1.
        case InputEvent::Kind::Wheel: s.wheel += e.wheel; break;
        case InputEvent::Kind::Quit: s.quit = true; break;
        case InputEvent::Kind::Pause:
            // exchange returns the old flag, so a repeated Pause is not sent on twice, and
            // likewise a Resume with no Pause before it does nothing.
            if (!std::exchange(s.paused, true)) Engine::SendApplicationPause(true);
            break;
        case InputEvent::Kind::Resume:
            if (std::exchange(s.paused, false)) Engine::SendApplicationPause(false);
            break;
    }
}
}  // namespace

void Input::InjectPointerDown(Vec2 screen) { Queue(pointerEvent(InputEvent::Kind::PointerDown, screen)); }
void Input::InjectPointerMove(Vec2 screen) { Queue(pointerEvent(InputEvent::Kind::PointerMove, screen)); }
void Input::InjectPointerUp(Vec2 screen) { Queue(pointerEvent(InputEvent::Kind::PointerUp, screen)); }

void Input::InjectKey(SDL_Scancode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    Queue(e);
}

void Input::InjectScrollWheel(float notches) {
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.wheel = notches;
    Queue(e);
}

Vec2 Input::PointerPosition() { return state().pointer; }
bool Input::PointerHeld() { return state().held; }

bool Input::GetKeyDown(SDL_Scancode key) {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && state().keysDown.test(static_cast<std::size_t>(key));
}

bool Input::BackPressed() { return GetKeyDown(SDL_SCANCODE_ESCAPE) || GetKeyDown(SDL_SCANCODE_AC_BACK); }
float Input::ScrollWheelDelta() { return state().wheel; }
bool Input::QuitRequested() { return state().quit; }

void Input::Queue(const InputEvent& event) { state().queue.push_back(event); }

void Input::DeliverQueued() {
    State& s = state();
    // Keys and wheel describe one delivery only and start afresh; held, pointer and quit carry
    // over.
    s.keysDown.reset();
    s.wheel = 0;
    // Events queued by handlers during the loop go into the other vector and wait for the next
    // delivery; adding to the one being walked could invalidate the iteration.
    s.delivering.swap(s.queue);
    for (const InputEvent& e : s.delivering)
        if (!s.filter || s.filter(e)) deliver(e);
    s.delivering.clear();
}

void Input::SetFilter(std::function<bool(const InputEvent&)> filter) { state().filter = std::move(filter); }

void Input::Reset() {
    state() = State{};
    TouchManager::Reset();
}

}  // namespace lw
