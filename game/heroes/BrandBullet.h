#pragma once
// Brand's fireball: stops at the first enemy or obstacle and hits it; the fireballs of "atk0" and
// "atk1" leave a short burst of flame.

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class BrandBullet : public HeroBullet {
public:
    const Prefab* Brand_Hit0 = nullptr;

protected:
    void OnHit(GameObject& target) override;
};

}  // namespace lw
