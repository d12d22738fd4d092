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
    std::string language;
    auto* languageOpt = cli.add_option("--language", language, "Play in this language for the whole run")
                            ->check(CLI::IsMember({"English", "Vietnamese"}));
    int land = 0, stage = 0;
    auto* landOpt = cli.add_option("--land", land, "Enter the battle of a stage directly: its land 1-5");
    auto* stageOpt = cli.add_option("--stage", stage, "... and its stage 1-10");
    std::vector<int> heroes;
    auto* heroesOpt = cli.add_option("--heroes", heroes, "Hero indexes 0-11 to take into that battle, e.g. 0,3,5")
                          ->delimiter(',');
    cli.add_option("--events", options.events, "Write what happens as JSON lines to FILE, or - for stdout");
    cli.add_option("--script", options.script, "Play the input script FILE (see docs/automation.md)");
    cli.add_option("--frame-stats", options.frameStats, "Write frame-time percentiles and peak memory to FILE");
    cli.add_option("--replay", options.replay, "Play the battle journal FILE back (journals/ in the data folder)");
    cli.add_option("--speed", options.speed, "A windowed replay plays this many times as fast")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--resume", options.resume, "Go on with a battle that was cut off, without asking");
    cli.add_flag("--software", options.softwareRenderer, "Windowed: draw on the CPU even where a GPU renderer exists");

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
    if (*languageOpt) options.language = language;
    if (*landOpt) options.land = land;
    if (*stageOpt) options.stage = stage;
    if (*heroesOpt) options.heroes = heroes;
    return lw::RunApp(options);
}
