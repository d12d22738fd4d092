#pragma once
// Brand, the fire mage: fireballs, and a weak line of fire ("atk2") that burns every enemy in
// the reach of the skill that cast it.

#include "game/heroes/Hero.h"

namespace lw {

class Brand : public Hero {
public:
    Brand();
    const Prefab* Brand_Bullet0 = nullptr;

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
