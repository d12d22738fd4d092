#pragma once
// Ezeal's bolt: the one of "atk3" pierces every enemy and obstacle on its way; the others stop
// at the first and leave a spark.

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class EzealBullet : public HeroBullet {
public:
    const Prefab* Ezeal_Vuno0 = nullptr;

protected:
    void OnHit(GameObject& target) override;
};

}  // namespace lw
