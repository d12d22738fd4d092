#pragma once
// Missfortune's shot: lives half a second longer than other shots, stops at the first enemy or
// obstacle and hits it.

#include "game/heroes/HeroBullet.h"
#include "game/services/SoundController.h"

namespace lw {

class MissfortuneBullet : public HeroBullet {
public:
    MissfortuneBullet() { lifetime = 1.5f; }

protected:
    void OnHit(GameObject& target) override {
        StrikeAndEnd(target);
        SoundController::Play(&SoundController::audioHitFish);
    }
};

}  // namespace lw
