#pragma once
// What the command line asked for.

#include <optional>
#include <string>
#include <vector>

namespace lw {

struct AppOptions {
    bool headless = false;
    bool demo = false;
    /// Windowed: draw on the CPU even where a GPU renderer exists.
    bool softwareRenderer = false;
    std::string scene;            // start in this scene instead of the first one
    std::optional<double> maxTime;  // stop after this many seconds of run time (unscaled: pauses count)
    std::string screenshot;       // write the last frame here as PNG
    std::string dataDir;          // overrides the per-user data folder
    std::optional<unsigned long long> seed;
    std::optional<std::string> language;  // "English" or "Vietnamese" for the whole run
    // Enter this land's stage directly instead of starting at the first scene.
    std::optional<int> land;
    std::optional<int> stage;
    std::optional<std::vector<int>> heroes;  // hero indexes to take in; the saved pick when absent
    std::string events;                      // JSON-lines event log: a file, or "-" for stdout
    std::string script;                      // scripted input, one "at SECONDS COMMAND ..." a line
    std::string frameStats;                  // frame-time percentiles and peak memory written here
    std::string replay;                      // a battle's journal to play back
    std::optional<double> speed;             // a windowed replay plays this many times as fast (1)
    bool resume = false;                     // go on with a battle that was cut off without asking
    std::optional<std::string> videos;       // "none", "fail" or "house": overrides the setting
    bool autoplay = false;                   // the autoplayer plays the battle
    bool campaign = false;                   // the autoplayer plays every stage in order, spending between
    bool prove = false;                      // the campaign proof: every stage, three passes, in parallel
    std::optional<int> jobs;                 // processes the proof runs at once; all cores when absent
    std::optional<std::vector<int>> proveStages;  // stages of each land the proof plays; all when absent
    int windowWidth = 1280;                  // the window's (or headless picture's) pixels
    int windowHeight = 720;
};

/// Runs the game (or the demo) and returns the process exit code.
int RunApp(const AppOptions& options);

}  // namespace lw
