#pragma once
// What every hero projectile shares: the payload and branch its hero gives it, a straight
// flight at `velocity` from its first frame, its own end after `lifetime` seconds of scaled
// time, and the filter that lets only enemies and obstacles count as contacts. A class says what
// a contact does.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class Rigidbody2D;

class HeroBullet : public Component {
public:
    DamagePayload objectValue;
    int typeAtk = 0;
    Vec2 velocity{};
    Ref<Rigidbody2D> rigid2D;
    float lifetime = 1.0f;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    /// A contact with an enemy or obstacle.
    virtual void OnHit(GameObject& target) = 0;
    /// Stops the flight and takes the projectile out of further contacts.
    void Stop();
    /// Hands the payload to `target`.
    void Strike(GameObject& target) const;
    /// Stops, strikes `target` and ends the projectile: the rule of every shot that does not pierce.
    void StrikeAndEnd(GameObject& target);
};

}  // namespace lw
