#include "game/battle/BattleEnemy.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/PowerBooking.h"
#include "game/battle/GameController.h"

namespace lw {

void BattleEnemy::PayDeathAwardOnce(int awardPower) {
    if (mAwarded) return;
    mAwarded = true;
    BattleEvents::UnitDied.Raise(gameObject(), "enemy");
    const PowerBooking booking(PowerFlow::Kills);
    if (GameObject* controller = Engine::FindWithTag("_GameController"))
        controller->SendMessage("CreateTextAwardPower", awardPower);
}

void BattleEnemy::LeaveBattle() {
    GameObject* self = gameObject();
    PoolManager::Pools("Spawn").Despawn(self);
    auto& enemies = GameController::Enemies;
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                 [self](const Ref<GameObject>& e) { return e.get() == self; }),
                  enemies.end());
    EnemyKilled.Raise(self);
}

}  // namespace lw
