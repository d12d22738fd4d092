// The soak: many headless battles of random stages, each played by a random input script, one
// after the other in this one process, the way the run loop plays them. After every battle its
// event log is read back: every line must be JSON, the last one a well-formed summary, and once a
// battle is won no other state may follow. Resident memory is read after the first few battles
// and after the last: a battle that leaves something behind shows as growth.
//
// Usage: lw_soak [BATTLES [SEED]]   (1000 battles, seed 1 by default); exit 1 on any fault.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// Kilobytes of a "VmRSS" / "VmHWM" line of /proc/self/status.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size() + 1);
    return -1;
}

// A script of random commands a player could give: placing, upgrading and removing units, map
// skills, the Goddess, her ultimate, the timer and the speed button, at random moments of the
// first 200 seconds. Pausing is left out: a paused battle waits for a tap that never comes.
std::string RandomScript(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::ostringstream script;
    const int lines = pick(0, 60);
    for (int i = 0; i < lines; ++i) {
        script << "at " << std::uniform_real_distribution<double>(0, 200)(rng) << ' ';
        switch (pick(0, 9)) {
            case 0: case 1: case 2: script << "place " << pick(0, 6) << ' ' << pick(0, 4) << ' ' << pick(0, 12); break;
            case 3: case 4: script << "upgrade " << pick(0, 4) << ' ' << pick(0, 12); break;
            case 5: script << "remove " << pick(0, 4) << ' ' << pick(0, 12); break;
            case 6: script << "skill " << pick(1, 3) << ' ' << pick(0, 4) << ' ' << pick(0, 12); break;
            case 7: script << (pick(0, 1) ? "tap-goddess" : "ultimate"); break;
            case 8: script << "tap-timer"; break;
            default: script << (pick(0, 3) ? "tap-unit " + std::to_string(pick(0, 4)) + ' ' + std::to_string(pick(0, 12)) : "speed"); break;
        }
        script << '\n';
    }
    return script.str();
}

std::vector<int> RandomHeroes(std::mt19937& rng) {
    std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(1, 6)(rng)));
    return all;
}

// What is wrong with a battle's event log, or empty.
std::string CheckLog(const fs::path& path) {
    std::ifstream in(path);
    std::string line, last;
    bool won = false;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object() || !event.contains("event"))
            return "line " + std::to_string(lineNo) + " is not an event: " + line;
        if (event["event"] == "state") {
            if (won) return "line " + std::to_string(lineNo) + ": a state after GameWiner: " + line;
            won = event["state"] == "GameWiner";
        }
        last = line;
    }
    const auto summary = nlohmann::json::parse(last, nullptr, false);
    if (summary.is_discarded() || summary.value("event", "") != "summary") return "no summary at the end";
    for (const char* number : {"gameTime", "wallTime", "goddessHp", "power", "roundsStarted", "enemiesKilled"})
        if (!summary.contains(number) || !summary[number].is_number()) return std::string("summary without ") + number;
    const std::string result = summary.value("result", "");
    if (result != "win" && result != "lose" && result != "none") return "summary result '" + result + "'";
    if ((result == "win") != won) return "summary says " + result + " but the log " + (won ? "won" : "did not win");
    if (won && !summary.contains("stars")) return "a win without stars";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const int battles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u;
    if (battles < 1) {
        std::fprintf(stderr, "lw_soak: BATTLES must be a positive number\n");
        return 2;
    }
    // Random scripts miss their targets all the time; only errors are worth a line here.
    lw::Log::SetSink([](lw::LogLevel level, const std::string& line) {
        if (level == lw::LogLevel::Error) std::fprintf(stderr, "%s\n", line.c_str());
    });
    std::mt19937 rng(seed);
    std::string pattern = (fs::temp_directory_path() / "lw-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("lw_soak: mkdtemp");
        return 1;
    }
    const fs::path dir = pattern;
    const fs::path script = dir / "script.txt", events = dir / "events.jsonl";
    int faults = 0, wins = 0, losses = 0;
    long rssAt10 = -1, peakAt10 = -1;
    for (int i = 1; i <= battles; ++i) {
        std::ofstream(script) << RandomScript(rng);
        lw::AppOptions options;
        options.headless = true;
        options.land = std::uniform_int_distribution<int>(1, 5)(rng);
        options.stage = std::uniform_int_distribution<int>(1, 10)(rng);
        options.heroes = RandomHeroes(rng);
        options.seed = rng();
        options.maxTime = 600;
        options.dataDir = (dir / "data").string();
        options.script = script.string();
        options.events = events.string();
        const int code = lw::RunApp(options);
        std::string why = code != 0 ? "exit code " + std::to_string(code) : CheckLog(events);
        if (!why.empty()) {
            ++faults;
            std::fprintf(stderr, "lw_soak: battle %d (land %d stage %d seed %llu): %s\n", i, *options.land, *options.stage,
                         *options.seed, why.c_str());
            fs::copy_file(script, dir / ("fault" + std::to_string(i) + ".txt"), fs::copy_options::overwrite_existing);
        }
        std::ifstream in(events);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        const auto summary = nlohmann::json::parse(last, nullptr, false);
        const std::string result = summary.is_object() ? summary.value("result", "") : "";
        wins += result == "win";
        losses += result == "lose";
        if (i == 10 || (i == battles && battles < 10)) {
            rssAt10 = StatusKb("VmRSS");
            peakAt10 = StatusKb("VmHWM");
        }
        if (i % 100 == 0)
            std::printf("lw_soak: %d battles, resident %ld KiB, peak %ld KiB\n", i, StatusKb("VmRSS"), StatusKb("VmHWM"));
    }
    std::printf("lw_soak: %d battles (%d won, %d lost, %d unfinished), %d faults\n", battles, wins, losses,
                battles - wins - losses, faults);
    std::printf("lw_soak: resident after 10 battles %ld KiB (peak %ld), after %d battles %ld KiB (peak %ld)\n", rssAt10,
                peakAt10, battles, StatusKb("VmRSS"), StatusKb("VmHWM"));
    if (faults == 0) fs::remove_all(dir);
    else std::printf("lw_soak: the scripts of the faulty battles are in %s\n", dir.c_str());
    return faults == 0 ? 0 : 1;
}
