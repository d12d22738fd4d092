#pragma once
// Ashe's arrow: stops at the first enemy or obstacle and hits it; the arrow of "atk3" leaves a
// freezing patch where the target stands, the others a short spark.

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class AsheBullet : public HeroBullet {
public:
    const Prefab* Effect_Hit = nullptr;
    const Prefab* Freeze_Vuno = nullptr;

protected:
    void OnHit(GameObject& target) override;
};

}  // namespace lw
