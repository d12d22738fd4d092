// The campaign proof as automation runs it: the table on a sample of stages (the first and the
// last of each land) is the same played one battle at a time and on several cores, and every
// stage left undefended is lost.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Progress.h"
#include "game/state/GameStatic.h"

namespace {

namespace fs = std::filesystem;

fs::path Game() {
    const char* dir = std::getenv("LANEWATCH_BINARY_DIR");
    return (dir ? fs::path(dir) : fs::current_path()) / "app" / "lanewatch";
}

struct GameOutput {
    std::string out;
    int code = -1;
};

// Runs the game with `args` and keeps what it prints on its standard output.
GameOutput Lanewatch(const std::string& args) {
    GameOutput run;
    const std::string command = Game().string() + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProverTest, OneCoreAndSeveralPrintTheSameTableOfTheSample) {
    const GameOutput single = Lanewatch("--prove --prove-stages 1,10 --jobs 1");
    const GameOutput several = Lanewatch("--prove --prove-stages 1,10 --jobs 4");
    EXPECT_EQ(single.out, several.out);
    EXPECT_EQ(single.code, several.code);
    for (const char* stage : {"1-1 ", "1-10 ", "3-1 ", "5-10 "}) EXPECT_NE(single.out.find(std::string("\n") + stage), std::string::npos) << stage;
    // The verdict and the exit code agree, and a failed proof names its broken rules.
    const bool holds = single.out.find("proof holds") != std::string::npos;
    EXPECT_EQ(single.code, holds ? 0 : 1) << single.out;
    EXPECT_EQ(holds, single.out.find("rule broken:") == std::string::npos) << single.out;
}

// Without input every stage is lost, the first ones too: a battle is never won by waiting.
TEST(ProverTest, EveryStageLeftUndefendedIsLost) {
    const std::string dir = (fs::temp_directory_path() / "lw-undefended-XXXXXX").string();
    std::string pattern = dir;
    const fs::path root = mkdtemp(pattern.data());
    // A player past the tutorial (its first stage places a hero itself), with only Ashe.
    lw::Progress::Load(root);
    lw::GameStatic::tutIndex = 100;
    lw::Progress::Save();
    lw::GameStatic::ResetToInitial();
    const std::string data = root.string();
    for (int land = 1; land <= 5; ++land)
        for (int stage = 1; stage <= 10; ++stage) {
            const fs::path events = root / (std::to_string(land) + "-" + std::to_string(stage) + ".jsonl");
            const GameOutput run = Lanewatch("--headless --land " + std::to_string(land) + " --stage " + std::to_string(stage) +
                                      " --heroes 0 --seed 1 --data-dir " + data + " --events " + events.string());
            ASSERT_EQ(run.code, 0);
            std::FILE* f = std::fopen(events.c_str(), "r");
            ASSERT_NE(f, nullptr);
            std::string log;
            std::array<char, 4096> buffer{};
            while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f)) log.append(buffer.data(), n);
            std::fclose(f);
            const std::string summary = log.substr(log.rfind("{\""));
            EXPECT_NE(summary.find("\"result\":\"lose\""), std::string::npos) << land << "-" << stage << ": " << summary;
        }
    fs::remove_all(root);
}

}  // namespace
