#pragma once
// Missfortune, the gunslinger: shots, a fan of five ("atk3") that shares one roll, and a buff
// ("atk2") that doubles her rate of fire for 6 s. Heals and attack buffs of others do not reach
// her.

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/heroes/Hero.h"

namespace lw {

class Missfortune : public Hero {
public:
    Missfortune();
    const Prefab* Bullet_0 = nullptr;
    const Prefab* Bullet_1 = nullptr;
    const Prefab* Bullet_3 = nullptr;
    const Prefab* Buff_2 = nullptr;
    bool isBuff = false;

    /// Halves the attack interval for 6 s of scaled time; a second buff while one runs does nothing.
    Routine MissfortuneBuff2();

protected:
    void OnAttackEvent(int branch) override;

private:
    void Fan();
};

}  // namespace lw
