#pragma once
// Caitlin, the sniper: shots of rising strength; the shot of "atk2" pierces everything in its way.

#include "game/heroes/Hero.h"

namespace lw {

class Caitlin : public Hero {
public:
    Caitlin();
    const Prefab* Caitlin_Bullet0 = nullptr;
    const Prefab* Caitlin_Bullet2 = nullptr;
    const Prefab* Caitlin_Bullet3 = nullptr;

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
