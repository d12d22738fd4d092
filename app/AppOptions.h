#pragma once
// What the command line asked for.

#include <optional>
#include <string>

namespace lw {

struct AppOptions {
    bool headless = false;
    bool demo = false;
    std::string scene;            // start in this scene instead of the first one
    std::optional<double> maxTime;  // stop after this many seconds of game time
    std::string screenshot;       // write the last frame here as PNG
    std::string dataDir;          // overrides the per-user data folder
    std::optional<unsigned long long> seed;
};

/// Runs the game (or the demo) and returns the process exit code.
int RunApp(const AppOptions& options);

}  // namespace lw
