#pragma once
// The input part of the frame. Add it once, after the physics module (so touches see where
// things are this frame):
//   Engine::AddModule(std::make_shared<PhysicsModule>());
//   Engine::AddModule(std::make_shared<InputModule>());
// Each BeginFrame pumps SDL's events (when SDL's event system is up; headless runs have none and
// only see injected input), queues them after anything injected since the last frame, and
// delivers the lot through Input.

#include <SDL_events.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"

namespace lw {

class InputModule final : public EngineModule {
public:
    /// Pumps SDL and delivers the frame's input, on real time, before anything else of the frame.
    void BeginFrame() override;

    /// The input event an SDL event stands for, or none for events the game does not use (other
    /// mouse buttons, key repeats, mouse events SDL made up from touches and touches made up
    /// from the mouse, which would otherwise arrive twice).
    static std::optional<InputEvent> Translate(const SDL_Event& event);
    /// A point of a window of `windowSize` pixels in the logical screen (Screen::Size), with the
    /// picture scaled to fit and centred (letterboxed). Used when the window has no renderer
    /// with a logical size to do it; a point on a bar maps outside it.
    static Vec2 WindowToLogical(Vec2 windowPoint, Vec2 windowSize);
};

}  // namespace lw
