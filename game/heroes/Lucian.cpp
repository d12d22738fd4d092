/*
 * Sets Lucian's fixed parameters and turns each attack event into a shot or a line strike, with
 * damage scaled from his current attack.
 */
#include "game/heroes/Lucian.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"

namespace lw {
namespace {

HeroParams LucianParams() {
    HeroParams p;
    p.prefix = "114";
    p.talentRow = 10;
    p.tileOffset = {0, -0.25f};
    p.levelUpOffset = {0, -0.2f};
    return p;
}

}  // namespace

Lucian::Lucian() : Hero(LucianParams()) {}

void Lucian::OnAttackEvent(int branch) {
    switch (branch) {
        case 0:
        case 1: Fire(Brand_Bullet0, AttackPoint(), RollPayload(1, 2), branch); break;
        case 2:
            LineStrike(areaX, LayerMask::AllLayers & ~LayerMask::GetMask({"Hero", "Tile"}), RollPayload(2, 4));
            break;
        case 3:
            // Each event moves the muzzle by up to 0.1 vertically and rolls anew: attack 40 gives
            // 10 on a normal roll, 20 on a critical.
            Fire(Brand_Bullet0, AttackPoint({0, Random::Range(-0.1f, 0.1f), 0}), RollPayload(0.25f, 0.5f), 3);
            break;
        default: break;
    }
}

}  // namespace lw
