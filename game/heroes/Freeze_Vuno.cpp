#include "game/heroes/Freeze_Vuno.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace lw {

void Freeze_Vuno::Start() {
    mAnimator = gameObject()->GetComponent<SkeletonAnimation>();
    SkeletonAnimation* anim = mAnimator.get();
    if (!anim) {
        // Without a clip to end it the patch would freeze its lane for the rest of the battle.
        Log::Warn("Freeze_Vuno", "patch '" + gameObject()->name + "' has no figure; removed at once");
        Engine::Destroy(gameObject());
        return;
    }
    mComplete = anim->state().Complete.Subscribe([this](AnimationState&, int, int) { Engine::Destroy(gameObject()); });
}

void Freeze_Vuno::OnDestroy() {
    if (SkeletonAnimation* anim = mAnimator.get()) anim->state().Complete.Unsubscribe(mComplete);
}

void Freeze_Vuno::OnTriggerEnter2D(Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (target && target->tag == "Enemy") target->SendMessage("Freeze");
}

}  // namespace lw
