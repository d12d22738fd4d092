#include "game/heroes/Garen.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/heroes/ClipLifetime.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {

HeroParams GarenParams() {
    HeroParams p;
    p.prefix = "102";
    p.talentRow = 1;
    p.melee = true;
    p.tileOffset = {0.125f, -0.25f};
    p.levelUpOffset = {-0.15f, -0.2f};
    p.stayWhenCreated = false;
    return p;
}

}  // namespace

Garen::Garen() : Hero(GarenParams()) {}

void Garen::OnAttackEvent(int branch) {
    GameObject* target = EnemyTarget.get();
    switch (branch) {
        case 0:
        case 1:
            target->SendMessage("HitDamage", RollPayload(1, 2));
            SoundController::Play(&SoundController::audioHitIce);
            break;
        case 2:
            StartCoroutine(GarenDemacia());
            SoundController::Play(&SoundController::audioGaren);
            break;
        case 3:
            if (GameObject* fx = GameSpawner::Instance().Spawner(Effect_Garen_Buff_3, {0, -0.2f, 0}, target))
                if (!fx->GetComponent<ClipLifetime>()) fx->AddComponent<ClipLifetime>();
            target->SendMessage("HitDamage", RollPayload(1, 2));
            target->SendMessage("GarenDemacia");
            SoundController::Play(&SoundController::audioHitIce);
            break;
        default: break;
    }
}

Routine Garen::GarenDemacia() {
    if (isDemacia) co_return;
    isDemacia = true;
    const float before = def;
    def *= 2;
    Ref<GameObject> effect = GameSpawner::Instance().Spawner(Effect_Garen_Buff, {-0.15f, 0.5f, 0}, gameObject());
    co_await WaitForSeconds(8);
    isDemacia = false;
    def = before;
    if (GameObject* fx = effect.get()) Engine::Destroy(fx);
}

}  // namespace lw
