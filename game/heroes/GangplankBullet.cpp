#include "game/heroes/GangplankBullet.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {

void GangplankBullet::OnHit(GameObject& target) {
    Stop();
    const Prefab* splash = typeAtk == 1 ? Effect_Hit1 : Effect_Hit0;
    if (GameObject* fx = GameSpawner::Instance().Spawner(splash, target.TransformPoint({-0.1f, 0.6f, 0})))
        Engine::Destroy(fx, 0.5f);
    SoundController::Play(typeAtk == 1 ? &SoundController::audioHitIce : &SoundController::audioHitFish);
    Strike(target);
    Engine::Destroy(gameObject());
}

}  // namespace lw
