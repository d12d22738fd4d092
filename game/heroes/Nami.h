#pragma once
// Nami, the tide caller: water bolts, a heal ("atk1") and an attack buff ("atk2") for every hero
// around her, herself included; the bolt of "atk3" washes back every enemy it passes.

#include "game/heroes/Hero.h"

namespace lw {

class Nami : public Hero {
public:
    Nami();
    const Prefab* Bullet_0 = nullptr;
    const Prefab* Bullet_3 = nullptr;
    const Prefab* Buff_1 = nullptr;
    const Prefab* Buff_11 = nullptr;
    const Prefab* Buff_20 = nullptr;
    const Prefab* Buff_2 = nullptr;
    const Prefab* Buff_22 = nullptr;

protected:
    void OnAttackEvent(int branch) override;

private:
    void Heal();
    void AttackBuff();
};

}  // namespace lw
