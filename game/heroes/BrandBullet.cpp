/*
 * Strikes the target through StrikeAndEnd and adds a half-second flame for two of the attack
 * types.
 */
#include "game/heroes/BrandBullet.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {

void BrandBullet::OnHit(GameObject& target) {
    SoundController::Play(&SoundController::audioHitFish);
    // The point is read first, while the fireball is still in place.
    const Vec3 burst = gameObject()->TransformPoint({0.2f, 0, 0});
    StrikeAndEnd(target);
    if (typeAtk == 0 || typeAtk == 1)
        if (GameObject* flame = GameSpawner::Instance().Spawner(Brand_Hit0, burst)) Engine::Destroy(flame, 0.5f);
}

}  // namespace lw
