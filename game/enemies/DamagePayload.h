#pragma once

namespace lw {

/// The argument of "HitDamage", shared by every attacker and every receiver: the attack value
/// (already doubled for a critical hit) and the hit type (0 normal, 1 critical, 2 miss).
struct DamagePayload {
    /// Who dealt it, for the after-battle report: a hero index 0..11, or one of these.
    static constexpr int kByEnemy = -1, kByMapSkill = -2, kByGoddess = -3;

    float dmgAtk = 0;
    int typeAtk = 0;
    int attacker = kByEnemy;
};

}  // namespace lw
