/*
 * Maps Missfortune's attack events to two single shots, a timed buff on herself and a five-shot
 * fan. The buff runs as a coroutine beside her attacks, and isBuff keeps it to one at a time.
 */
#include "game/heroes/Missfortune.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/heroes/HeroBullet.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {

HeroParams MissfortuneParams() {
    HeroParams p;
    p.prefix = "105";
    p.talentRow = 3;
    p.tileOffset = {0, -0.3f};
    p.levelUpOffset = {0, -0.2f};
    p.takesBuffs = false;
    return p;
}

}  // namespace

Missfortune::Missfortune() : Hero(MissfortuneParams()) {}

void Missfortune::OnAttackEvent(int branch) {
    switch (branch) {
        case 0: Fire(Bullet_0, AttackPoint(), RollPayload(1, 2), 0); break;
        case 1: Fire(Bullet_1, AttackPoint({0, -0.2f, 0}), RollPayload(1, 2), 1); break;
        case 2:
            StartCoroutine(MissfortuneBuff2());
            SoundController::Play(&SoundController::audioGaren);
            break;
        case 3: Fan(); break;
        default: break;
    }
}

void Missfortune::Fan() {
    // Rolled once, so the five shots share one outcome.
    const DamagePayload payload = RollPayload(0.5f, 1, 0.5f);
    for (int i = 0; i < 5; ++i)
        if (GameObject* shot = Fire(Bullet_3, AttackPoint(), payload, 3))
            if (auto* b = shot->GetComponent<HeroBullet>()) b->velocity = {12, 0.8f * static_cast<float>(i) - 2};
}

Routine Missfortune::MissfortuneBuff2() {
    // Without this check a second cast would halve _as again and save the halved value as the one
    // to restore.
    if (isBuff) co_return;
    isBuff = true;
    const float before = _as;
    _as /= 2;
    Ref<GameObject> effect = GameSpawner::Instance().Spawner(Buff_2, {0, 0.5f, 0}, gameObject());
    co_await WaitForSeconds(6);
    isBuff = false;
    _as = before;
    if (GameObject* fx = effect.get()) Engine::Destroy(fx);
}

}  // namespace lw
