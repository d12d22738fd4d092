#pragma once
// The game's one run loop, windowed or headless: the engine modules in frame order, the content,
// the first scene (or a stage's battle entered directly), then frames until the player quits, the
// requested game time is reached, a headless battle ends, or an input script is done and no
// battle is left in progress.

#include "app/AppOptions.h"

namespace lw {

/// Runs the game from `options.scene` (the first scene when empty) or the battle of
/// `options.land` / `options.stage`; returns the exit code: 2 for a bad choice of stage or hero,
/// a malformed script, an unusable data folder or an events file that cannot be created (before
/// anything runs); 1 when a stage could not be loaded, or a screenshot, the events or the frame
/// statistics could not be written; 0 otherwise whatever the battle's result.
int RunGame(const AppOptions& options);

}  // namespace lw
