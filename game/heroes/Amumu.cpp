/*
 * Maps an attack branch to a direct hit or to one of two area casts. Each cast is a coroutine with
 * its own flag: it strikes the enemies around him once at the start, and the wait that follows
 * keeps the aura up and holds off a repeat.
 */
#include "game/heroes/Amumu.h"

#include "engine/core/Engine.h"
#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {

HeroParams AmumuParams() {
    HeroParams p;
    p.prefix = "107";
    p.talentRow = 5;
    p.melee = true;
    p.tileOffset = {-0.05f, -0.25f};
    p.levelUpOffset = {0, -0.2f};
    p.lowersCostOnDeath = false;
    return p;
}

}  // namespace

Amumu::Amumu() : Hero(AmumuParams()) {}

void Amumu::OnAttackEvent(int branch) {
    switch (branch) {
        case 0:
        case 1:
            EnemyTarget->SendMessage("HitDamage", RollPayload(1, 2));
            SoundController::Play(&SoundController::audioHit4);
            break;
        case 2: StartCoroutine(AmumuCry(RollPayload(0.25f, 0.5f))); break;
        case 3: StartCoroutine(AmumuUltimate(RollPayload(1.5f, 3))); break;
        default: break;
    }
}

Routine Amumu::AmumuCry(DamagePayload values) {
    if (isCry) co_return;
    isCry = true;
    const GameSpawner& spawner = GameSpawner::Instance();
    Ref<GameObject> aura = spawner.Spawner(Effect_Hit2, {0, 0.1f, 0}, gameObject());
    for (GameObject* enemy : TaggedAround(1.5f, "Enemy")) {
        spawner.Spawner(Effect_Hit21, {-0.1f, -0.1f, 0}, enemy, 3);
        // e2003 answers this with five hits of the same payload, so roll bounds of 0.25 and 0.5
        // add up to 1.25 and 2.5 before defence.
        enemy->SendMessage("DesCreaseHp", values);
    }
    co_await WaitForSeconds(5);
    isCry = false;
    // The aura may be gone after the wait, so the reference is tested before it is destroyed.
    if (GameObject* fx = aura.get()) Engine::Destroy(fx);
}

Routine Amumu::AmumuUltimate(DamagePayload values) {
    // This flag is separate from isCry, so the ultimate can start while Cry is still running.
    if (isUltimate) co_return;
    isUltimate = true;
    const GameSpawner& spawner = GameSpawner::Instance();
    Ref<GameObject> aura = spawner.Spawner(Effect_Hit3, {0, 0.1f, 0}, gameObject());
    for (GameObject* enemy : TaggedAround(2, "Enemy")) {
        spawner.Spawner(Effect_Hit31, {-0.1f, 0.3f, 0}, enemy, 3);
        enemy->SendMessage("HitDamage", values);
        SoundController::Play(&SoundController::audioHit4);
    }
    co_await WaitForSeconds(3);
    isUltimate = false;
    if (GameObject* fx = aura.get()) Engine::Destroy(fx);
}

}  // namespace lw
