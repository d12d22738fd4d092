/*
 * Resolves a hit by attack type: type 3 sends the push message, strikes and lets the bolt go on,
 * while other types strike and end it.
 */
#include "game/heroes/NamiBullet.h"

#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {

void NamiBullet::OnHit(GameObject& target) {
    if (typeAtk == 3) {
        target.SendMessage("GarenDemacia");
        Strike(target);
        SoundController::Play(&SoundController::audioHitIce);
        return;
    }
    if (typeAtk == 0) GameSpawner::Instance().Spawner(Effect_Hit0, {-0.1f, 0.6f, 0}, &target, 0.5f);
    StrikeAndEnd(target);
    SoundController::Play(&SoundController::audioHitIce);
}

}  // namespace lw
