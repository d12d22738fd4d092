#pragma once
// The freezing patch an "atk3" arrow of Ashe leaves: every enemy that walks into it freezes. It
// lasts as long as its clip.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class SkeletonAnimation;

class Freeze_Vuno : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Ref<SkeletonAnimation> mAnimator;
    EventHandle mComplete = 0;
};

}  // namespace lw
