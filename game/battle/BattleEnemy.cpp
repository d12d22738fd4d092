/*
 * Handles the end of an enemy's life and the tile a unit may hold. A SetOnTile message records the
 * tile, which is given up when the unit walks off it or leaves the battle. Paying the award and
 * leaving are separate steps for derived classes to call.
 */
#include "game/battle/BattleEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/PowerBooking.h"
#include "game/battle/GameController.h"
#include "game/battle/Tile.h"

namespace lw {

BattleEnemy::BattleEnemy() { OnMessage("SetOnTile", &BattleEnemy::SetOnTile); }

void BattleEnemy::SetOnTile(GameObject* tile) { mOnTile = tile; }

void BattleEnemy::FreeTileOnceOff() {
    const GameObject* tile = mOnTile.get();
    if (!tile) return;
    const auto* box = tile->GetComponent<BoxCollider2D>();
    const float halfWidth = box ? box->size().x / 2 : 0.0f;
    // For a box 2 wide on a tile at x 5, a unit at 3.9 has left and one at 4 has not. Without a
    // box, any sideways offset counts as leaving.
    if (std::abs(gameObject()->position().x - tile->position().x) > halfWidth) FreeTile();
}

void BattleEnemy::FreeTile() {
    if (GameObject* obj = mOnTile.get())
        if (auto* tile = obj->GetComponent<Tile>(); tile && tile->Hero.get() == gameObject()) {
            tile->Hero.reset();
            tile->isTaken = false;
        }
    mOnTile.reset();
}

void BattleEnemy::PayDeathAwardOnce(int awardPower) {
    if (mAwarded) return;
    // Set before the event, so a listener that runs the death again is not paid twice.
    mAwarded = true;
    BattleEvents::UnitDied.Raise(gameObject(), "enemy");
    const PowerBooking booking(PowerFlow::Kills);
    if (GameObject* controller = Engine::FindWithTag("_GameController"))
        controller->SendMessage("CreateTextAwardPower", awardPower);
}

void BattleEnemy::LeaveBattle() {
    FreeTile();
    GameObject* self = gameObject();
    PoolManager::Pools("Spawn").Despawn(self);
    auto& enemies = GameController::Enemies;
    enemies.erase(std::remove_if(enemies.begin(), enemies.end(),
                                 [self](const Ref<GameObject>& e) { return e.get() == self; }),
                  enemies.end());
    // Raised last, so listeners find the enemy list already without this unit.
    EnemyKilled.Raise(self);
}

}  // namespace lw
