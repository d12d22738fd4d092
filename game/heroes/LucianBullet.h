#pragma once
// Lucian's shot: stops at the first enemy or obstacle and hits it.

#include "game/heroes/HeroBullet.h"
#include "game/services/SoundController.h"

namespace lw {

class LucianBullet : public HeroBullet {
protected:
    void OnHit(GameObject& target) override {
        StrikeAndEnd(target);
        SoundController::Play(&SoundController::audioHitFish);
    }
};

}  // namespace lw
