#pragma once
// The animation step of the frame. Add it to the engine once:
//   Engine::AddModule(std::make_shared<AnimModule>());
// It runs in LateUpdate, after Update, routines and invokes, so clip events reach the game in frame
// order and see what this frame's Update did.

#include <vector>

#include "engine/core/Engine.h"

namespace lw {

class SkeletonAnimation;

class AnimModule final : public EngineModule {
public:
    /// Steps every enabled figure by this frame's scaled delta, in the order they were enabled.
    /// Figures enabled during the step wait for the next frame.
    void LateUpdate() override;

    /// Component bookkeeping (OnEnable / OnDisable of SkeletonAnimation); safe during the step.
    static void Track(SkeletonAnimation* animation);
    static void Untrack(SkeletonAnimation* animation);
    /// Figures that take part in the step.
    static std::size_t TrackedCount();
};

}  // namespace lw
