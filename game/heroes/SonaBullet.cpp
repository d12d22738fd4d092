/*
 * Plays the hit sound for every hit, then ends the note, unless type 3 lets it strike, mark the
 * target and continue.
 */
#include "game/heroes/SonaBullet.h"

#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {

void SonaBullet::OnHit(GameObject& target) {
    SoundController::Play(&SoundController::audioHitFish);
    if (typeAtk != 3) {
        StrikeAndEnd(target);
        return;
    }
    Strike(target);
    GameSpawner::Instance().Spawner(Sona_Hit3, {-0.1f, 1, 0}, &target, 3);
}

}  // namespace lw
