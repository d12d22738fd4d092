/*
 * Turns each attack branch into one arrow with its own prefab, and hands the branch number to Fire
 * as well. Two further hooks play a sound when a special clip starts and end the tutorial on an
 * upgrade at the right step.
 */
#include "game/heroes/Ashe.h"

#include "engine/core/Random.h"
#include "game/battle_ui/TutController.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

constexpr int kTutorialLevelUpStep = 7;

HeroParams AsheParams() {
    HeroParams p;
    p.prefix = "103";
    p.talentRow = 0;
    p.tileOffset = {-0.05f, -0.3f};
    p.levelUpOffset = {0, -0.15f};
    p.stayWhenCreated = false;
    return p;
}

}  // namespace

Ashe::Ashe() : Hero(AsheParams()) {}

void Ashe::OnAttackEvent(int branch) {
    switch (branch) {
        case 0: Fire(Bullet_0, AttackPoint(), RollPayload(1, 2), 0); break;
        case 1: Fire(Bullet_1, AttackPoint(), RollPayload(1, 2), 1); break;
        // The random offset lowers the start by at most 0.1 and never raises it.
        case 2: Fire(Bullet_2, AttackPoint({0, Random::Range(-0.1f, 0.0f), 0}), RollPayload(0.2f, 0.4f), 2); break;
        case 3: Fire(Bullet_3, AttackPoint(), RollPayload(1, 2), 3); break;
        default: break;
    }
}

void Ashe::OnAnimationStart(const std::string& name) {
    if (name == "atk2" || name == "atk3") SoundController::Play(&SoundController::audioAshe);
}

void Ashe::OnUpgraded() {
    // The step must match exactly; upgrades at other steps leave the tutorial alone.
    if (GameStatic::tutIndex == kTutorialLevelUpStep) TutController::SetTutorialEnd();
}

}  // namespace lw
