#pragma once

namespace lw {

/// The argument of "HitDamage", shared by every attacker and every receiver: the attack value
/// (already doubled for a critical hit) and the hit type (0 normal, 1 critical, 2 miss).
struct DamagePayload {
    float dmgAtk = 0;
    int typeAtk = 0;
};

}  // namespace lw
