#pragma once
// Gangplank, the pirate: pistol shots, and a bomb field ("atk3") on his target that rains ten
// bombs and slows every enemy walking in.

#include "game/heroes/Hero.h"

namespace lw {

class Gangplank : public Hero {
public:
    Gangplank();
    const Prefab* Bullet_0 = nullptr;
    const Prefab* Bullet_1 = nullptr;
    /// The bomb field.
    const Prefab* Bullet_3 = nullptr;

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
