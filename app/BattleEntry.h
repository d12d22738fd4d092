#pragma once
// Entering a stage's battle directly from the command line, past the menus: the progress is loaded
// as the first scene would, then the chosen land, stage and heroes stand where the map and the
// hero selection leave them, and the "game" scene loads.

#include <string>

#include "app/AppOptions.h"

namespace lw {

class BattleEntry {
public:
    /// Whether the command line asks for a battle (--land or --stage).
    static bool Requested(const AppOptions& options) { return options.land || options.stage; }
    /// A one-line reason when the choice names no stage or an impossible hero pick; empty when
    /// it is good.
    static std::string Check(const AppOptions& options);
    /// Loads the progress, stores the choice and loads "game" (at the end of the next frame).
    static void Enter(const AppOptions& options);
};

}  // namespace lw
