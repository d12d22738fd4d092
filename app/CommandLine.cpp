/*
 * Declares the game's options on a CLI11 app and binds each to a field of AppOptions, which
 * parsing then fills in place. Numbers are registered as text options whose callbacks pass the
 * text to StrictNumber and throw when it is refused. ParseCommandLine catches what the parse
 * throws and turns it into an exit code. After a failed parse the struct may hold some of the
 * values already, so the caller should end the run with the returned code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/StrictNumber.h"

namespace lw {
namespace {

// The option helpers below replace CLI11's own number conversions, which take "0x10", " 5" and
// "nan" and wrap "-1" for unsigned targets. Each bad value throws CLI11's validation error, so it
// reaches the user as the one line "--name: why".

std::string Shown(const std::string& text) { return "'" + text + "'"; }

/// An option holding one whole number in [lo, hi].
template <typename Int>
CLI::Option* AddWhole(CLI::App& cli, const std::string& name, std::optional<Int>& target, const std::string& help,
                      Int lo = std::numeric_limits<Int>::min(), Int hi = std::numeric_limits<Int>::max()) {
    // The callback runs later, inside cli.parse, when this helper has long returned. So name and
    // bounds are captured by value, while the target is a reference and must outlive the parse.
    return cli.add_option_function<std::string>(
        name,
        [&target, name, lo, hi](const std::string& text) {
            // Both ends count as inside: with bounds 1 and 5, "5" is stored and "6" is refused
            // with "'6' is not a whole number from 1 to 5".
            const auto value = StrictNumber::Whole<Int>(text, lo, hi);
            if (!value) {
                throw CLI::ValidationError(name, Shown(text) + " is not a whole number from " + std::to_string(lo) +
                                                     " to " + std::to_string(hi));
            }
            // Reached only with an accepted value, so the optional stays empty unless the option
            // was given and valid.
            target = *value;
        },
        help);
}

/// An option holding one number greater than 0.
CLI::Option* AddPositive(CLI::App& cli, const std::string& name, std::optional<double>& target,
                         const std::string& help) {
    return cli.add_option_function<std::string>(
        name,
        [&target, name](const std::string& text) {
            const auto value = StrictNumber::Real(text);
            // Zero itself is refused, not just negative numbers.
            if (!value || *value <= 0) throw CLI::ValidationError(name, Shown(text) + " is not a number above 0");
            target = *value;
        },
        help);
}

/// An option holding a comma-separated list of whole numbers in [lo, hi], at least one.
CLI::Option* AddWholeList(CLI::App& cli, const std::string& name, std::optional<std::vector<int>>& target,
                          const std::string& help, int lo, int hi) {
    return cli.add_option_function<std::string>(
        name,
        [&target, name, lo, hi](const std::string& text) {
            // The numbers are gathered in a local list first, so a bad piece late in the text
            // leaves the target untouched.
            std::vector<int> values;
            std::string_view rest = text;
            // Takes one piece per pass: "0,3,5" yields "0", "3" and "5". The last piece has no
            // comma after it; substr then takes the whole rest, and the loop ends after storing
            // it. An empty piece, as in "0,,5", is not skipped but goes to StrictNumber like the
            // others.
            for (;;) {
                const std::size_t comma = rest.find(',');
                const std::string_view piece = rest.substr(0, comma);
                const auto value = StrictNumber::Whole<int>(piece, lo, hi);
                if (!value) {
                    throw CLI::ValidationError(name, Shown(text) + " is not a list of whole numbers from " +
                                                         std::to_string(lo) + " to " + std::to_string(hi) +
                                                         " separated by commas");
                }
                values.push_back(*value);
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
            // Neither length nor repeats are checked here: "3,3" is accepted as a list, and for
            // --heroes it is Invalid in BattleRunner.cpp that refuses a hero picked twice or more
            // than six of them.
            target = std::move(values);
        },
        help);
}

}  // namespace

// Each declaration below stores a reference to a field of `options`; no field is written before
// cli.parse runs.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppOptions& options) {
    CLI::App cli{"Lanewatch - a lane-defence game"};
    cli.add_flag("--headless", options.headless, "Run without a window or sound, on a fixed 60 fps clock");
    cli.add_flag("--demo", options.demo, "Run the engine demo scene and print what happens as JSON lines");
    cli.add_option("--scene", options.scene, "Start in this scene");
    AddPositive(cli, "--max-time", options.maxTime, "Stop after this many seconds of run time (pauses count)");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--data-dir", options.dataDir, "Folder for saved progress and the copied database");
    // With no bounds given, the accepted range is the whole range of the field's own type.
    AddWhole(cli, "--seed", options.seed, "Seed of the random generator");
    // The check runs before the callback, so only one of the two listed names reaches the field.
    // It compares exactly: "english" is refused.
    cli.add_option_function<std::string>(
           "--language", [&options](const std::string& name) { options.language = name; },
           "Play in this language for the whole run")
        ->check(CLI::IsMember({"English", "Vietnamese"}));
    // The bounds must have the same type as the field's optional, because the template deduces Int
    // from both.
    AddWhole(cli, "--land", options.land, "Enter the battle of a stage directly: its land 1-5", 1, 5);
    AddWhole(cli, "--stage", options.stage, "... and its stage 1-10", 1, 10);
    AddWholeList(cli, "--heroes", options.heroes, "Hero indexes 0-11 to take into that battle, e.g. 0,3,5", 0, 11);
    cli.add_option("--events", options.events, "Write what happens as JSON lines to FILE, or - for stdout");
    cli.add_option("--script", options.script, "Play the input script FILE (see docs/automation.md)");
    cli.add_option("--frame-stats", options.frameStats, "Write frame-time percentiles and peak memory to FILE");
    cli.add_option_function<std::string>(
           "--videos", [&options](const std::string& kind) { options.videos = kind; },
           "Rewarded videos of this run: none, fail or house (the videos setting otherwise)")
        ->check(CLI::IsMember({"none", "fail", "house"}));
    cli.add_flag("--software", options.softwareRenderer,
                 "Windowed: draw on the CPU even where a GPU renderer exists");
    cli.add_option_function<std::string>(
        "--window",
        [&options](const std::string& text) {
            // For "2400x1080" x is 4, so the width is read from "2400" and the height from "1080".
            const std::size_t x = text.find_first_of("xX");
            const auto w = StrictNumber::Whole<int>(std::string_view(text).substr(0, x), 320, 8192);
            // Without an x the position is npos, and npos + 1 would wrap to 0 and read the whole
            // text as the height. The height is therefore left empty, which the next test refuses.
            const auto h = x == std::string::npos ? std::nullopt
                                                  : StrictNumber::Whole<int>(std::string_view(text).substr(x + 1), 240, 8192);
            if (!w || !h) throw CLI::ValidationError("--window", Shown(text) + " is not WxH from 320x240 to 8192x8192");
            // Width and height are set together, after both halves have passed, so a bad height
            // cannot leave a new width behind.
            options.windowWidth = *w;
            options.windowHeight = *h;
        },
        "Window size WxH in pixels, e.g. 2400x1080 (headless: the screenshots' size)");
    cli.add_option("--replay", options.replay, "Play the battle journal FILE back (journals/ in the data folder)");
    AddPositive(cli, "--speed", options.speed, "A windowed replay plays this many times as fast");
    cli.add_flag("--resume", options.resume, "Go on with a battle that was cut off, without asking");
    cli.add_flag("--autoplay", options.autoplay, "The autoplayer plays the battle (with --land/--stage or --campaign)");
    cli.add_flag("--campaign", options.campaign, "The autoplayer plays every stage from the first, spending between");
    cli.add_flag("--veteran", options.veteran,
                 "With --land/--stage: first save the progress of a player who won every stage before once");
    cli.add_flag("--prove", options.prove, "Prove the campaign: every stage won, none undefended, a curve per land");
    AddWhole(cli, "--jobs", options.jobs, "With --prove: battles at once (all cores by default)", 1, 256);
    // As with --heroes, the list keeps its order and any repeats.
    AddWholeList(cli, "--prove-stages", options.proveStages, "With --prove: only these stages of each land, e.g. 1,10",
                 1, 10);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp is itself a kind of ParseError, so it has to be caught first; the handler
        // below would report a request for help as an error with code 2. exit() prints the usage
        // and returns 0.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Also receives the errors thrown by the callbacks above, whose text already starts with
        // the option's name.
        std::fprintf(stderr, "lanewatch: %s\n", e.what());
        return 2;
    }
    return std::nullopt;
}

}  // namespace lw
