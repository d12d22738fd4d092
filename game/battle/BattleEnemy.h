#pragma once
// What the battle controller needs of a unit that fights as an enemy: the event it raises when it
// dies and the two fields the controller sets when it spawns it, plus the two steps every enemy
// kind ends its life with. The enemy controller and the special enemy derive from this; a unit
// without it (an obstacle, a hero) is placed but not counted as an enemy.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

class GameController;

class BattleEnemy : public Component {
public:
    BattleEnemy();

    /// Raised once per death, after the enemy has left GameController::Enemies; the argument is
    /// the enemy's object.
    Event<GameObject*> EnemyKilled;
    GameController* scrGameController = nullptr;
    bool isTurnBoss = false;

protected:
    /// Pays `awardPower` through the HUD and tells the runner of the death, once a life: a late
    /// hit before "die" completes runs the death again and must not pay twice.
    void PayDeathAwardOnce(int awardPower);
    /// Leaves the battle: back to the shared spawn pool, out of GameController::Enemies, then
    /// EnemyKilled.
    void LeaveBattle();
    /// A new life from the pool may be paid for again.
    void NewLife() { mAwarded = false; }
    /// A unit put on a tile (a special unit) gives the tile back once it has walked off it; called
    /// from its physics step.
    void FreeTileOnceOff();

private:
    // "SetOnTile": the battle has marked this tile taken by the unit.
    void SetOnTile(GameObject* tile);
    // Frees the tile, unless another unit has taken it since.
    void FreeTile();

    bool mAwarded = false;
    Ref<GameObject> mOnTile;
};

}  // namespace lw
