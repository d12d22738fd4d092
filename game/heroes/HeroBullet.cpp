/*
 * Launches a projectile on its course, filters its contacts by tag and gives subclasses the steps
 * that end it on a hit.
 */
#include "game/heroes/HeroBullet.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace lw {

void HeroBullet::Start() {
    rigid2D = gameObject()->GetComponent<Rigidbody2D>();
    Engine::Destroy(gameObject(), lifetime);
    // The velocity is read once, here, so a shooter must set it before Start runs; changing the
    // field later does not turn the shot.
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity(velocity);
}

void HeroBullet::OnTriggerEnter2D(Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    if (!target || (target->tag != "Enemy" && target->tag != "Obtacle")) return;
    OnHit(*target);
}

void HeroBullet::Stop() {
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity({0, 0});
    if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace lw

namespace lw {

void HeroBullet::Strike(GameObject& target) const { target.SendMessage("HitDamage", objectValue); }

void HeroBullet::StrikeAndEnd(GameObject& target) {
    // The collider goes off before the damage is sent, so the target's reaction meets a spent
    // shot.
    Stop();
    Strike(target);
    Engine::Destroy(gameObject());
}

}  // namespace lw
