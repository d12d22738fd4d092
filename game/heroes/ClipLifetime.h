#pragma once
// Ends its object when the object's figure completes its clip: for effects that last exactly as
// long as they play.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class SkeletonAnimation;

class ClipLifetime : public Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<SkeletonAnimation> mAnimator;
    EventHandle mComplete = 0;
};

}  // namespace lw
