/*
 * Turns each attack branch into either a shot or an area effect. Branches 0 and 3 roll a payload
 * and fire a bolt, handing the branch number on with it. Branches 1 and 2 spawn effects and send a
 * message to each hero that TaggedAround finds within kRadius, so the receiving hero decides what
 * the heal or buff does to it.
 */
#include "game/heroes/Nami.h"

#include "game/battle/GameSpawner.h"
#include "game/heroes/ClipLifetime.h"
#include "game/services/SoundController.h"

namespace lw {
namespace {

constexpr float kRadius = 1.5f;

HeroParams NamiParams() {
    HeroParams p;
    p.prefix = "106";
    p.talentRow = 4;
    p.tileOffset = {0.1f, -0.25f};
    p.levelUpOffset = {-0.1f, -0.2f};
    return p;
}

}  // namespace

Nami::Nami() : Hero(NamiParams()) {}

void Nami::OnAttackEvent(int branch) {
    switch (branch) {
        case 0: Fire(Bullet_0, AttackPoint(), RollPayload(1, 2), 0); break;
        case 1: Heal(); break;
        case 2: AttackBuff(); break;
        case 3: Fire(Bullet_3, AttackPoint(), RollPayload(1, 2), 3); break;
        default: break;
    }
}

void Nami::Heal() {
    SoundController::Play(&SoundController::audioNami);
    const GameSpawner& spawner = GameSpawner::Instance();
    spawner.Spawner(Buff_1, {0, 0.7f, 0}, gameObject(), 0.5f);
    for (GameObject* hero : TaggedAround(kRadius, "Hero")) {
        spawner.Spawner(Buff_11, {-0.1f, 0.1f, 0}, hero, 5);
        hero->SendMessage("IncreaseHp");
    }
}

void Nami::AttackBuff() {
    SoundController::Play(&SoundController::audioGaren);
    const GameSpawner& spawner = GameSpawner::Instance();
    spawner.Spawner(Buff_20, {-0.1f, 0.1f, 0}, gameObject(), 0.5f);
    for (GameObject* hero : TaggedAround(kRadius, "Hero")) {
        // No duration is passed for this effect, unlike the others here, so a ClipLifetime is
        // attached instead, unless the object already carries one.
        if (GameObject* fx = spawner.Spawner(Buff_2, {-0.1f, 0, 0}, hero))
            if (!fx->GetComponent<ClipLifetime>()) fx->AddComponent<ClipLifetime>();
        spawner.Spawner(Buff_22, {-0.1f, 1.1f, 0}, hero, 5);
        hero->SendMessage("IncreaseAtk");
    }
}

}  // namespace lw
