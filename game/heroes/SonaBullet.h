#pragma once
// Sona's note: the one of "atk3" passes through every enemy and obstacle, leaving a mark on each;
// the others stop at the first.

#include "game/heroes/HeroBullet.h"

namespace lw {

class Prefab;

class SonaBullet : public HeroBullet {
public:
    const Prefab* Sona_Hit3 = nullptr;

protected:
    void OnHit(GameObject& target) override;
};

}  // namespace lw
