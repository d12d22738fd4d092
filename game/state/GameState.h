#pragma once

namespace lw {

/// Where the battle stands. Tutorial and GamePlay exist for the values' sake; no code enters them.
enum class GameState { NullState = 0, Tutorial = 1, GamePlay = 2, GameOver = 3, GameWiner = 4 };

}  // namespace lw
