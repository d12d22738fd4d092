#include "game/heroes/ClipLifetime.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lw {

void ClipLifetime::Start() {
    mAnimator = gameObject()->GetComponent<SkeletonAnimation>();
    SkeletonAnimation* anim = mAnimator.get();
    if (!anim) {
        // Without a clip nothing would ever end it.
        Log::Warn("ClipLifetime", "effect '" + gameObject()->name + "' has no figure; removed at once");
        Engine::Destroy(gameObject());
        return;
    }
    mComplete = anim->state().Complete.Subscribe([this](AnimationState&, int, int) { Engine::Destroy(gameObject()); });
}

void ClipLifetime::OnDestroy() {
    if (SkeletonAnimation* anim = mAnimator.get()) anim->state().Complete.Unsubscribe(mComplete);
}

}  // namespace lw
