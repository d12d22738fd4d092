/*
 * Turns SDL events into InputEvent values in logical screen pixels and hands them to Input.
 * BeginFrame drains SDL's queue, Translate keeps the events the game uses, and Input::Queue holds
 * each one until DeliverQueued runs at the end of the same call. Pointer positions pass through
 * mouseToLogical or fingerToLogical, which choose a mapping by what the window offers: a
 * renderer's logical size, else its plain size, else a fallback. The code here keeps no state
 * between calls.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace lw {
namespace {

// The size a window's renderer presents as (its logical size), if it has one: SDL has then
// already mapped mouse positions into it, and finger positions to 0..1 of it.
std::optional<Vec2> rendererLogicalSize(SDL_Window* window) {
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return std::nullopt;
    int w = 0, h = 0;
    // SDL reports 0 x 0 when the renderer has no logical size set; the check below turns that into
    // nullopt, so callers go on to the window size.
    SDL_RenderGetLogicalSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Vec2> windowSize(SDL_Window* window) {
    if (!window) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

// With a renderer logical size only a rescale is left to do: x 400 in a size 800 wide lands at
// half the width of Screen::Size. Otherwise the bars are worked out from the window size, and with
// no usable window the point passes through unchanged.
Vec2 mouseToLogical(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    const Vec2 p(static_cast<float>(x), static_cast<float>(y));
    const Vec2 kLogical = Screen::Size();
    if (auto logical = rendererLogicalSize(window)) return {p.x * kLogical.x / logical->x, p.y * kLogical.y / logical->y};
    if (auto size = windowSize(window)) return InputModule::WindowToLogical(p, *size);
    return p;
}

Vec2 fingerToLogical(Uint32 windowId, float nx, float ny) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    const Vec2 kLogical = Screen::Size();
    if (rendererLogicalSize(window)) return {nx * kLogical.x, ny * kLogical.y};
    // The fraction is first multiplied out to window units, because WindowToLogical takes a point
    // and subtracts the bars from it.
    if (auto size = windowSize(window)) return InputModule::WindowToLogical({nx * size->x, ny * size->y}, *size);
    return {nx * kLogical.x, ny * kLogical.y};
}

// Leaves `mouse` true and `finger` 0, which is already right for the mouse; finger() overwrites
// both.
InputEvent pointer(InputEvent::Kind kind, Vec2 screen) {
    InputEvent e;
    e.kind = kind;
    e.screen = screen;
    return e;
}

InputEvent finger(InputEvent::Kind kind, const SDL_TouchFingerEvent& f) {
    InputEvent e = pointer(kind, fingerToLogical(f.windowID, f.x, f.y));
    e.mouse = false;
    e.finger = f.fingerId;
    return e;
}

InputEvent simple(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}
}  // namespace

Vec2 InputModule::WindowToLogical(Vec2 windowPoint, Vec2 windowSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return windowPoint;
    const Vec2 kLogical = Screen::Size();
    // The smaller ratio lets the whole picture fit, and the other axis gets the bars. For a 1000 x
    // 1000 window and a 500 x 250 screen, scale is min(2, 4) = 2 and offset is (0, 250); window
    // point (500, 500) maps to (250, 125), and y 0 maps to -125, on a bar.
    const float scale = std::min(windowSize.x / kLogical.x, windowSize.y / kLogical.y);
    const Vec2 offset{(windowSize.x - kLogical.x * scale) / 2, (windowSize.y - kLogical.y * scale) / 2};
    return {(windowPoint.x - offset.x) / scale, (windowPoint.y - offset.y) / scale};
}

std::optional<InputEvent> InputModule::Translate(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                           mouseToLogical(b.windowID, b.x, b.y));
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return pointer(Kind::PointerMove, mouseToLogical(event.motion.windowID, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            InputEvent e = simple(Kind::Wheel);
            // SDL reverses the sign when the direction is flipped, so negating it keeps positive
            // as away from the user. preciseY can hold fractions of a notch.
            e.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            return e;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                              : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                           : Kind::PointerMove;
            return finger(kind, event.tfinger);
        }
        case SDL_KEYDOWN: {
            if (event.key.repeat) return std::nullopt;
            InputEvent e = simple(Kind::Key);
            e.key = event.key.keysym.scancode;
            return e;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return simple(Kind::Quit);
            return std::nullopt;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return simple(Kind::Quit);
        // Both halves of the change give the same kind, so two Pause events can be queued for one
        // move to the background.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: return simple(Kind::Pause);
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: return simple(Kind::Resume);
        default: return std::nullopt;
    }
}

void InputModule::BeginFrame() {
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (auto e = Translate(event)) Input::Queue(*e);
    }
    // Stands outside the SDL check so that injected events are delivered even when SDL's event
    // system is not running.
    Input::DeliverQueued();
}

}  // namespace lw
