/*
 * Launches the same fireball prefab for three attack branches and strikes along a line for the
 * remaining one.
 */
#include "game/heroes/Brand.h"

namespace lw {
namespace {

HeroParams BrandParams() {
    HeroParams p;
    p.prefix = "113";
    p.talentRow = 9;
    p.tileOffset = {0.05f, -0.3f};
    p.levelUpOffset = {0, -0.2f};
    return p;
}

}  // namespace

Brand::Brand() : Hero(BrandParams()) {}

void Brand::OnAttackEvent(int branch) {
    switch (branch) {
        case 0:
        case 1: Fire(Brand_Bullet0, AttackPoint(), RollPayload(1, 2), branch); break;
        // These bounds are a sixth of the 1 to 2 rolled for a basic fireball.
        case 2: LineStrike(skillAreaX, layerMask, RollPayload(1.0f / 6, 1.0f / 3)); break;
        case 3: Fire(Brand_Bullet0, AttackPoint({0, 0.25f, 0}), RollPayload(2, 4), 3); break;
        default: break;
    }
}

}  // namespace lw
