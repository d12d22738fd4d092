#pragma once
// The game's run loop: the engine modules in frame order, the content, then frames until the
// player quits or the requested game time is reached.

#include "app/AppOptions.h"

namespace lw {

/// Runs the game from `options.scene` (the first scene when empty); returns the exit code.
int RunGame(const AppOptions& options);

}  // namespace lw
