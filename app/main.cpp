// Lanewatch entry point: the command line, then the run loop.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/AppOptions.h"

int main(int argc, char** argv) {
    lw::AppOptions options;
    CLI::App cli{"Lanewatch - a lane-defence game"};
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a fixed 60 fps clock");
    cli.add_flag("--demo", options.demo, "Run the engine demo scene and print what happens as JSON lines");
    cli.add_option("--scene", options.scene, "Start in this scene");
    double maxTime = 0;
    auto* maxTimeOpt = cli.add_option("--max-time", maxTime, "Stop after this many seconds of game time")
                           ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress and the copied database");
    unsigned long long seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random generator");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "lanewatch: %s\n%s", e.what(), cli.help().c_str());
        return 2;
    }
    if (*maxTimeOpt) options.maxTime = maxTime;
    if (*seedOpt) options.seed = seed;
    return lw::RunApp(options);
}
