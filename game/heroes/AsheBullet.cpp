/*
 * Ends the arrow on a hit: it stops, sends its payload to the target, spawns an effect chosen by
 * typeAtk and destroys itself.
 */
#include "game/heroes/AsheBullet.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {

void AsheBullet::OnHit(GameObject& target) {
    SoundController::Play(&SoundController::audioHitFish);
    Stop();
    target.SendMessage("HitDamage", objectValue);
    const GameSpawner& spawner = GameSpawner::Instance();
    if (typeAtk == 3) {
        // The patch ends itself when its clip completes.
        spawner.Spawner(Freeze_Vuno, target.position());
    } else if (GameObject* spark = spawner.Spawner(Effect_Hit, gameObject()->TransformPoint({0.2f, 0, 0}))) {
        // The spark is spawned without a parent and outlives the arrow by half a second.
        Engine::Destroy(spark, 0.5f);
    }
    Engine::Destroy(gameObject());
}

}  // namespace lw
