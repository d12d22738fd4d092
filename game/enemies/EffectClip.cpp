/*
 * Restarts an effect on every enable and on each "Play" message. A skeleton replays its current
 * clip on track 0 with the same loop setting; an object without one grows from 60% to its full
 * scale.
 */
#include "game/enemies/EffectClip.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace lw {

EffectClip::EffectClip() { OnMessage("Play", &EffectClip::Play); }

void EffectClip::Awake() { mScale = gameObject()->localScale(); }

void EffectClip::OnEnable() { Play(); }

void EffectClip::Play() {
    GameObject* self = gameObject();
    if (auto* anim = self->GetComponent<SkeletonAnimation>()) {
        const AnimationClip* clip = anim->state().CurrentClip(0);
        const std::string name = anim->CurrentAnimationName();
        if (!name.empty()) anim->SetAnimation(0, name, clip && clip->loop());
        return;
    }
    // A pop still running must end first, or two tweens would write the same scale.
    DOTween::Kill(self);
    self->SetLocalScale(mScale * 0.6f);
    DOScale(self, mScale, 0.2f)->SetEase(Ease::Linear);
}

}  // namespace lw
