#pragma once
// Caitlin's shot: the one of "atk2" pierces every enemy and obstacle on its way; the others stop
// at the first.

#include "game/heroes/HeroBullet.h"
#include "game/services/SoundController.h"

namespace lw {

class CaitlinBullet : public HeroBullet {
protected:
    void OnHit(GameObject& target) override {
        SoundController::Play(&SoundController::audioHitFish);
        if (typeAtk == 2) {
            Strike(target);
        } else {
            StrikeAndEnd(target);
        }
    }
};

}  // namespace lw
