#pragma once
// Amumu, the mummy: strikes his target himself. "atk2" is Cry, a curse that drains every enemy
// around him; "atk3" his ultimate, a blow to every enemy in a wider circle. Each waits for its
// own end before it can be cast again. His death gives no slot price back.

#include "engine/time/Routine.h"
#include "game/heroes/Hero.h"

namespace lw {

class Amumu : public Hero {
public:
    Amumu();
    const Prefab* Effect_Hit2 = nullptr;
    const Prefab* Effect_Hit21 = nullptr;
    const Prefab* Effect_Hit3 = nullptr;
    const Prefab* Effect_Hit31 = nullptr;
    bool isCry = false;
    bool isUltimate = false;

    /// Sends "DesCreaseHp" with `values` to every enemy within 1.5; ready again after 5 s.
    Routine AmumuCry(DamagePayload values);
    /// Hits every enemy within 2 with `values`; ready again after 3 s.
    Routine AmumuUltimate(DamagePayload values);

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
