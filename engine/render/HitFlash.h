#pragma once
// Turns a figure white for a moment when it is hit: every renderer of the object and its
// children, fading back over `duration` seconds of scaled game time.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace lw {

class Renderer2D;

class HitFlash : public Component {
public:
    float duration = 0.1f;
    /// 0..1: how white the flash starts.
    float strength = 1.0f;

    /// Starts (or restarts) the flash. Renderers added to the figure later are not included.
    void Flash();
    bool flashing() const { return mLeft > 0; }

    void Update() override;
    void OnDisable() override;

private:
    void Apply(float amount);

    std::vector<Ref<Renderer2D>> mTargets;
    float mLeft = 0;
};

}  // namespace lw
