#include "game/heroes/Gangplank.h"

#include "engine/core/Resources.h"
#include "game/heroes/Gangplank_Vuno.h"

namespace lw {
namespace {

HeroParams GangplankParams() {
    HeroParams p;
    p.prefix = "104";
    p.talentRow = 2;
    p.tileOffset = {0.2f, -0.25f};
    p.levelUpOffset = {-0.2f, -0.2f};
    p.stayWhenCreated = false;
    return p;
}

}  // namespace

Gangplank::Gangplank() : Hero(GangplankParams()) {}

void Gangplank::OnAttackEvent(int branch) {
    switch (branch) {
        case 0: Fire(Bullet_0, AttackPoint(), RollPayload(1, 2), 0); break;
        case 1: Fire(Bullet_1, AttackPoint({0, -0.2f, 0}), RollPayload(1, 2), 1); break;
        case 2: Fire(Bullet_0, AttackPoint(), RollPayload(1, 2), 2); break;
        case 3:
            if (Bullet_3) {
                GameObject* field = Bullet_3->Instantiate(EnemyTarget->position());
                if (auto* vuno = field->GetComponent<Gangplank_Vuno>()) vuno->objectValue = RollPayload(1, 2);
            }
            break;
        default: break;
    }
}

}  // namespace lw
