#pragma once
// What a walking enemy with its own behaviour (not the shared EnemyController) answers.

#include <string>

#include "engine/core/Math.h"

namespace lw {

class AnimationState;

class IEnemy {
public:
    virtual ~IEnemy() = default;
    /// One physics step of walking with `velocity`, or standing and attacking what the probe meets.
    virtual void Move(Vec2 velocity) = 0;
    virtual void Attack(float mDamage) = 0;
    virtual void OnAnimationComplete(AnimationState& state, int track, int count) = 0;
    virtual void OnAnimationEvent(AnimationState& state, int track, const std::string& event) = 0;
};

}  // namespace lw
