#pragma once
// What an enemy's attack animation does when its "attack" event fires, by the kind's table
// (EnemyKinds): direct hits, projectiles, strikes, the lob, the blast and the boss's summon.

namespace lw {

class EnemyController;

class EnemyAttacks {
public:
    /// Carries out attack `index` (0..2) of `enemy`'s kind against its HeroTarget; an index the
    /// kind does not have, or no target, does nothing.
    static void Attack(EnemyController& enemy, int index);
};

}  // namespace lw
