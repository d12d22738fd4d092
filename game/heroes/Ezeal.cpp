#include "game/heroes/Ezeal.h"

namespace lw {
namespace {

HeroParams EzealParams() {
    HeroParams p;
    p.prefix = "108";
    p.talentRow = 6;
    p.tileOffset = {0, -0.25f};
    p.levelUpOffset = {0, -0.2f};
    return p;
}

}  // namespace

Ezeal::Ezeal() : Hero(EzealParams()) {}

void Ezeal::OnAttackEvent(int branch) {
    switch (branch) {
        case 0:
        case 1: Fire(Ezeal_Bullet0, AttackPoint(), RollPayload(1, 2), branch); break;
        case 2: Fire(Ezeal_Bullet2, AttackPoint(), RollPayload(2, 4), 2); break;
        case 3: Fire(Ezeal_Bullet3, AttackPoint({0, 0.25f, 0}), RollPayload(3, 6), 3); break;
        default: break;
    }
}

}  // namespace lw
