#include "game/heroes/EzealBullet.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {

void EzealBullet::OnHit(GameObject& target) {
    SoundController::Play(&SoundController::audioHitFish);
    if (typeAtk == 3) {
        Strike(target);
        return;
    }
    const Vec3 spark = gameObject()->TransformPoint({0.2f, 0, 0});
    StrikeAndEnd(target);
    if (GameObject* fx = GameSpawner::Instance().Spawner(Ezeal_Vuno0, spark)) Engine::Destroy(fx, 0.5f);
}

}  // namespace lw
