#pragma once
// The physics part of the frame. Add it to the engine once, before the input module, so that
// touches see where things are at the start of the frame:
//   Engine::AddModule(std::make_shared<PhysicsModule>());

#include "engine/core/Engine.h"

namespace lw {

class PhysicsModule final : public EngineModule {
public:
    /// Syncs the worlds of the active and persistent scenes with their objects (moves made by the
    /// last frame's Update, routines and tweens), so queries and touches of this frame see them.
    void BeginFrame() override;
    /// One physics step of `dt` scaled seconds on the active and persistent worlds, then their
    /// trigger callbacks (see PhysicsWorld.h for the order).
    void FixedStep(float dt) override;
};

}  // namespace lw
