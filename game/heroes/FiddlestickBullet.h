#pragma once
// Fiddlestick's bolt: stops at the first enemy or obstacle and hits it; the bolts of "atk0" and
// "atk1" leave a spark, the one of "atk2" splashes every enemy around what it hit.

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class FiddlestickBullet : public HeroBullet {
public:
    const Prefab* Fiddlestick_Vuno0 = nullptr;
    const Prefab* Fiddlestick_Hit21 = nullptr;

protected:
    void OnHit(GameObject& target) override;

private:
    /// Every enemy within 1.5 of `t`'s chest, `t` included when it is one.
    void GetEnemyByRadius(GameObject& t) const;
};

}  // namespace lw
