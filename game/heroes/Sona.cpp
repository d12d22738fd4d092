/*
 * Fires notes for branches 0, 1 and 3 and heals by message for branch 2. The heal only spawns
 * effects and sends "IncreaseHp" to the heroes in range; the amount is left to the receiver.
 */
#include "game/heroes/Sona.h"

#include "game/battle/GameSpawner.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {

HeroParams SonaParams() {
    HeroParams p;
    p.prefix = "112";
    p.talentRow = 8;
    p.tileOffset = {-0.1f, -0.25f};
    p.levelUpOffset = {0.1f, -0.2f};
    return p;
}

}  // namespace

Sona::Sona() : Hero(SonaParams()) {}

void Sona::OnAttackEvent(int branch) {
    switch (branch) {
        // Both branches share prefab and roll; only the branch number passed on differs.
        case 0:
        case 1: Fire(Sona_Bullet0, AttackPoint(), RollPayload(1, 2), branch); break;
        case 2: Heal(); break;
        case 3: Fire(Sona_Bullet3, AttackPoint(), RollPayload(2, 4), 3); break;
        default: break;
    }
}

void Sona::Heal() {
    SoundController::Play(&SoundController::audioNami);
    const GameSpawner& spawner = GameSpawner::Instance();
    spawner.Spawner(Sona_Buff2, {0.15f, 0.2f, 0}, gameObject(), 1);
    for (GameObject* hero : TaggedAround(1.5f, "Hero")) {
        spawner.Spawner(Sona_Buff21, {-0.1f, 0.1f, 0}, hero, 5);
        hero->SendMessage("IncreaseHp");
    }
}

}  // namespace lw
