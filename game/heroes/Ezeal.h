#pragma once
// Ezeal, the explorer: bolts of rising strength; the bolt of "atk3" pierces.

#include "game/heroes/Hero.h"

namespace lw {

class Ezeal : public Hero {
public:
    Ezeal();
    const Prefab* Ezeal_Bullet0 = nullptr;
    const Prefab* Ezeal_Bullet2 = nullptr;
    const Prefab* Ezeal_Bullet3 = nullptr;

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
