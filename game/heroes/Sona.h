#pragma once
// Sona, the bard: notes, a heal ("atk2") for every hero around her, herself included, and a
// strong note ("atk3") that passes through everything on its way.

#include "game/heroes/Hero.h"

namespace lw {

class Sona : public Hero {
public:
    Sona();
    const Prefab* Sona_Bullet0 = nullptr;
    const Prefab* Sona_Bullet3 = nullptr;
    const Prefab* Sona_Buff2 = nullptr;
    const Prefab* Sona_Buff21 = nullptr;

protected:
    void OnAttackEvent(int branch) override;

private:
    void Heal();
};

}  // namespace lw
