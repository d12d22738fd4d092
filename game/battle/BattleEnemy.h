#pragma once
// What the battle controller needs of a unit that fights as an enemy: the event it raises when it
// dies and the two fields the controller sets when it spawns it. The enemy controller derives from
// this; a unit without it (an obstacle, a hero) is placed but not counted as an enemy.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lw {

class GameController;
class GameObject;

class BattleEnemy : public Component {
public:
    /// Raised once per death, after the enemy has left GameController::Enemies; the argument is
    /// the enemy's object.
    Event<GameObject*> EnemyKilled;
    GameController* scrGameController = nullptr;
    bool isTurnBoss = false;
};

}  // namespace lw
