#include "game/heroes/FiddlestickBullet.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/GameSpawner.h"

namespace lw {

void FiddlestickBullet::OnHit(GameObject& target) {
    const Vec3 spark = gameObject()->TransformPoint({0.2f, 0, 0});
    Stop();
    Strike(target);
    if (typeAtk == 0 || typeAtk == 1) {
        if (GameObject* fx = GameSpawner::Instance().Spawner(Fiddlestick_Vuno0, spark)) Engine::Destroy(fx, 0.5f);
    } else if (typeAtk == 2) {
        GetEnemyByRadius(target);
    }
    Engine::Destroy(gameObject());
}

void FiddlestickBullet::GetEnemyByRadius(GameObject& t) const {
    const Vec3 c = t.TransformPoint({0, 0.25f, 0});
    for (Collider2D* collider : Physics2D::OverlapCircleAll({c.x, c.y}, 1.5f)) {
        GameObject* enemy = collider->gameObject();
        if (!enemy || enemy->tag != "Enemy") continue;
        enemy->SendMessage("HitDamage", objectValue);
        GameSpawner::Instance().Spawner(Fiddlestick_Hit21, {-0.1f, 1, 0}, enemy, 3);
    }
}

}  // namespace lw
