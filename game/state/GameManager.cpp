/*
 * Holds the battle's state and stores each new value before telling observers.
 */
#include "game/state/GameManager.h"

namespace lw {

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

void GameManager::SetGameState(GameState state) {
    gameState = state;
    OnStateChange.Raise();
}

}  // namespace lw
