#pragma once
// The battle runner: enters one stage's battle directly and plays it to its end (or to the given
// game time), writing what happens as JSON lines and one closing summary line.

#include "app/AppOptions.h"

namespace lw {

/// Runs the battle of `options.land` / `options.stage`; exit code 2 for a bad land, stage or hero
/// index or an unwritable events file, 0 for a finished run whatever its result.
int RunBattle(const AppOptions& options);

}  // namespace lw
