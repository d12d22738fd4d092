#pragma once
// The battle's state machine: one object for the whole process, so observers in any scene watch the
// same state.

#include "engine/core/Event.h"
#include "game/state/GameState.h"

namespace lw {

class GameManager {
public:
    using OnStateChangeHandler = Event<>;

    /// Created on first use, kept until the process ends.
    static GameManager& Instance();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    GameState gameState = GameState::NullState;
    /// Raised after every SetGameState; handlers read gameState.
    OnStateChangeHandler OnStateChange;

    /// Stores the state, then tells the observers (also when the state is unchanged).
    void SetGameState(GameState state);

private:
    GameManager() = default;
};

}  // namespace lw
