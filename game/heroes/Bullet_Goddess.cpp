#include "game/heroes/Bullet_Goddess.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace lw {

void Bullet_Goddess::Awake() {
    GameObject* self = gameObject();
    animator = self->GetComponent<SkeletonAnimation>();
    rigid2D = self->GetComponent<Rigidbody2D>();
    coll2D = self->GetComponent<BoxCollider2D>();
    if (kind == Kind::Drop)
        if (BoxCollider2D* box = coll2D.get()) box->SetEnabled(false);
}

void Bullet_Goddess::Start() {
    if (kind == Kind::Sweep) Engine::Destroy(gameObject(), 3.0f);
    SkeletonAnimation* anim = animator.get();
    if (!anim) return;
    mComplete = anim->state().Complete.Subscribe([this](AnimationState& s, int track, int) {
        if (kind != Kind::Sweep) {
            Engine::Destroy(gameObject());
        } else if (s.CurrentAnimationName(track) == chargeClip) {
            isStart = true;
            if (SkeletonAnimation* a = animator.get()) a->SetAnimation(0, sweepClip, true);
        }
    });
    mEvent = anim->state().Event.Subscribe([this](AnimationState&, int, const std::string&) {
        if (kind == Kind::Drop)
            if (BoxCollider2D* box = coll2D.get()) box->SetEnabled(true);
    });
    if (kind == Kind::Sweep) anim->SetAnimation(0, chargeClip, false);
}

void Bullet_Goddess::FixedUpdate() {
    if (!isStart) return;
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity(velocity);
}

void Bullet_Goddess::OnDestroy() {
    if (SkeletonAnimation* anim = animator.get()) {
        anim->state().Complete.Unsubscribe(mComplete);
        anim->state().Event.Unsubscribe(mEvent);
    }
}

void Bullet_Goddess::OnTriggerEnter2D(Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (target && (target->tag == "Enemy" || target->tag == "Obtacle")) target->SendMessage("HitDamage", objectValue);
}

}  // namespace lw
