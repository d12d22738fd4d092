#pragma once

#include "app/AppOptions.h"

namespace lw {

/// The engine demo: walkers on three lanes, spawned from a pool, cross standing posts; a routine
/// paces the spawns and tweens pulse the posts. Prints what happens as JSON lines on stdout.
int RunDemo(const AppOptions& options);

}  // namespace lw
