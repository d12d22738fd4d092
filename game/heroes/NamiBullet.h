#pragma once
// Nami's bolt: the one of "atk3" washes back and hits every enemy and obstacle on its way; the
// others stop at the first (a splash for "atk0").

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class NamiBullet : public HeroBullet {
public:
    const Prefab* Effect_Hit0 = nullptr;

protected:
    void OnHit(GameObject& target) override;
};

}  // namespace lw
