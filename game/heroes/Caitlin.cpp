#include "game/heroes/Caitlin.h"

namespace lw {
namespace {

HeroParams CaitlinParams() {
    HeroParams p;
    p.prefix = "116";
    p.talentRow = 11;
    p.tileOffset = {0.1f, -0.25f};
    p.levelUpOffset = {-0.05f, -0.2f};
    return p;
}

}  // namespace

Caitlin::Caitlin() : Hero(CaitlinParams()) {}

void Caitlin::OnAttackEvent(int branch) {
    switch (branch) {
        case 0:
        case 1: Fire(Caitlin_Bullet0, AttackPoint(), RollPayload(1, 2), branch); break;
        case 2: Fire(Caitlin_Bullet2, AttackPoint(), RollPayload(1.5f, 3), 2); break;
        case 3: Fire(Caitlin_Bullet3, AttackPoint(), RollPayload(4, 8), 3); break;
        default: break;
    }
}

}  // namespace lw
