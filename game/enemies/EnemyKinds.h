#pragma once
// What each enemy kind does, by resource id: how far it sits below its lane's line, whether it can
// become a boss, and what each of its three attack animations does when it lands.

#include <array>
#include <string_view>

namespace lw {

enum class AttackKind {
    None,            ///< the animation lands on nothing
    HitEffect,       ///< a direct hit and the effect `key` at the target
    Hit,             ///< a direct hit, no effect
    Projectile,      ///< the projectile `key` from the attack point
    ProjectileBody,  ///< the projectile `key` from the enemy's own position
    ProjectileFar,   ///< the projectile `key` from the enemy's local point (10, 0, 0)
    Strike,          ///< the strike `key` at the target, gone after `delay`, and a direct hit
    Lob,             ///< the lobbed "Bullet_2004"
    Blast,           ///< "Bullet_2023" at the attack point, a direct hit, and the enemy leaves
    Summon,          ///< a boss calls 5 to 8 of the stage's enemies
};

struct EnemyAttack {
    AttackKind kind = AttackKind::None;
    const char* key = nullptr;
    float delay = 0;
};

struct EnemyKind {
    float offset = 0;
    bool bossKind = false;
    std::array<EnemyAttack, 3> attacks{};
    /// Attack animations the kind needs: up to the last one that does something.
    int AttackCount() const;
};

class EnemyKinds {
public:
    /// The kind of `resourceId`; an unknown id gets no offset, no boss and no attack.
    static const EnemyKind& Find(std::string_view resourceId);
};

}  // namespace lw
