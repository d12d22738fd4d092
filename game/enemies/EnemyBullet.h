#pragma once
// The straight projectiles of the enemies: they fly at their template's velocity for their
// lifetime and hit heroes and obstacles. A stopping one ends at the first hit with its own effect;
// a passing one gives every object it crosses the same payload and the effect "vuno2".
//
// The projectiles differ only in these settings, so one component serves every "Bullet_20xx"
// template; the templates set them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class Rigidbody2D;

class EnemyBullet : public Component {
public:
    EnemyBullet();

    Ref<GameObject> Target;
    /// Fixed at launch: every object it hits gets this one payload.
    DamagePayload objectValue;
    float velocity_x = 0;
    float velocity_y = 0;
    Ref<Rigidbody2D> rigid2D;
    bool passes = false;
    /// Seconds of game time from being taken from the pool to going back.
    float lifetime = 1;
    /// The effect key of a stopping hit.
    std::string effect = "vuno2";

    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void DespawnSelf();
};

}  // namespace lw
