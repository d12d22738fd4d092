#pragma once
// Replays a pooled effect each time it is taken from the pool or sent "Play": the figure's clip
// from its start, or a short pop of a plain sprite strike.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class EffectClip : public Component {
public:
    EffectClip();

    void Awake() override;
    void OnEnable() override;
    void Play();

private:
    // The template's own scale: a pop always ends there, however often it restarts.
    Vec3 mScale{1, 1, 1};
};

}  // namespace lw
