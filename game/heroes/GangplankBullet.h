#pragma once
// Gangplank's shot: stops at the first enemy or obstacle, splashes on it and hits it.

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class GangplankBullet : public HeroBullet {
public:
    const Prefab* Effect_Hit0 = nullptr;
    const Prefab* Effect_Hit1 = nullptr;

protected:
    void OnHit(GameObject& target) override;
};

}  // namespace lw
