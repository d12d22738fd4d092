#include "game/heroes/Fiddlestick.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/GameSpawner.h"

namespace lw {
namespace {

HeroParams FiddlestickParams() {
    HeroParams p;
    p.prefix = "109";
    p.talentRow = 7;
    p.tileOffset = {0.1f, -0.25f};
    p.levelUpOffset = {-0.1f, -0.2f};
    return p;
}

}  // namespace

Fiddlestick::Fiddlestick() : Hero(FiddlestickParams()) {}

void Fiddlestick::OnAttackEvent(int branch) {
    switch (branch) {
        case 0:
        case 1: Fire(Fiddlestick_Bullet0, AttackPoint(), RollPayload(1, 2), branch); break;
        case 2: Fire(Fiddlestick_Bullet2, AttackPoint(), RollPayload(1, 2), 2); break;
        case 3: {
            const DamagePayload payload = RollPayload(0.5f, 1);
            if (GameObject* fx = GameSpawner::Instance().Spawner(Fiddlestick_Hit3, EnemyTarget->position()))
                Engine::Destroy(fx, 2);
            StartCoroutine(GetEnemyByUltimate(payload));
            break;
        }
        default: break;
    }
}

Routine Fiddlestick::GetEnemyByUltimate(DamagePayload objectValue) {
    GameObject* target = EnemyTarget.get();
    if (!target) co_return;
    const Vec3 c = target->TransformPoint({0, 0.25f, 0});
    std::vector<Ref<GameObject>> victims;
    for (Collider2D* collider : Physics2D::OverlapCircleAll({c.x, c.y}, 1.5f)) victims.emplace_back(collider->gameObject());
    for (const Ref<GameObject>& victim : victims) {
        if (!victim || victim->tag != "Enemy") continue;
        for (int hit = 0; hit < 5; ++hit) {
            GameObject* enemy = victim.get();
            if (!enemy) break;
            enemy->SendMessage("HitDamage", objectValue);
            co_await WaitForSeconds(0.3f);
        }
    }
}

}  // namespace lw
