// Plays the game binary on input scripts as automation does: a stage of every land from the start
// to a win through the real pointer path (heroes dragged from the bar, units upgraded from their
// panel, map skills dropped, the Goddess tapped), and a malformed script refused before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/GameRun.h"
#include "tools/Veterans.h"

namespace {

struct Battle {
    int land;
    int stage;
    const char* heroes;
    const Veteran* veteran;  // none: a fresh progress
};

class ScriptedBattleTest : public ::testing::TestWithParam<Battle> {};

TEST_P(ScriptedBattleTest, PlaysTheStageFromTheStartToAWin) {
    const Battle& b = GetParam();
    const fs::path script = SourceDir() / "tests" / "scripts" / ("land" + std::to_string(b.land) + ".txt");
    ASSERT_TRUE(fs::exists(script)) << script;
    GameRun run;
    if (b.veteran) {
        SaveVeteranProgress(run.dir, *b.veteran);
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(run.Play("--land " + std::to_string(b.land) + " --stage " + std::to_string(b.stage) + " --heroes " +
                       b.heroes + " --seed 1 --script " + script.string()),
              0)
        << run.errors();
    const std::string log = run.log();
    const std::string summary = run.summary();
    EXPECT_NE(summary.find("\"result\":\"win\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"stars\":"), std::string::npos) << summary;
    EXPECT_GE(Count(log, "\"event\":\"placed\""), 3);
    EXPECT_GE(Count(log, "\"event\":\"upgraded\""), 1);
    EXPECT_EQ(Count(log, "\"event\":\"dialog\",\"name\":\"win\""), 1);
    // Every line of the script found what it aimed at.
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
}

INSTANTIATE_TEST_SUITE_P(Lands, ScriptedBattleTest,
                         ::testing::Values(Battle{1, 3, "0,1,4,2,3,5", nullptr}, Battle{2, 1, "0,1,4,2,3,5", nullptr},
                                           Battle{3, 1, "0,1,9,10,11,6", nullptr},
                                           Battle{4, 1, "0,1,2,3,5,6", &kLand4Veteran},
                                           Battle{5, 1, "0,1,3,5,8,6", &kLand5Veteran}),
                         [](const auto& info) { return "Land" + std::to_string(info.param.land); });

TEST(ScriptedRunTest, TheWholeGameRunsFromTheMenuIntoABattleByItsButtons) {
    GameRun run;
    const fs::path script = run.dir / "menus.txt";
    std::ofstream(script) << "at 2 button btnPlay\nat 5 button btnLand1\nat 9 button btnStage1\nat 11 button BtnPlay\n"
                             "at 20 quit\n";
    ASSERT_EQ(run.Play("--script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "home", "map", "loading", "game"}));
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
}

// The whole loop a new player goes through: from the title into stage 1-1 with Ashe picked in the
// hero selection, a win, and back to the map, where stage 1-2 is then open.
TEST(ScriptedRunTest, AFirstStageWonFromTheMenuOpensTheSecondOnTheMap) {
    GameRun run;
    const fs::path script = run.dir / "loop.txt";
    std::ofstream(script) << "at 2 button btnPlay\nat 5 button btnLand1\nat 9 button btnStage1\n"
                             "at 10 button BtnSwitch\nat 10.5 button Box_0\nat 11 button BtnPlay\n"
                             "at 17.5 place 1 2 2\nat 19 place 0 1 0\nat 75 button btnFinish\nat 82 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "home", "map", "loading", "game", "map"}));
    EXPECT_EQ(Count(log, "\"event\":\"dialog\",\"name\":\"win\""), 1);
    EXPECT_EQ(Count(log, "\"event\":\"stars\",\"land\":1,\"stage\":1"), 1) << log;
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();

    // What the win saved, read as the game reads it.
    lw::AppPaths::SetDataFolder(run.dir);
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    lw::GameObject::Create("SaveGameController")->AddComponent<lw::SaveGameController>();
    EXPECT_EQ(lw::GameStatic::mStageLock[0], 2);
    EXPECT_GE(lw::GameStatic::mStageStar[0][0], 1);
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();

    // The next run finds stage 2 open on the map and enters it.
    const fs::path next = run.dir / "next.txt";
    std::ofstream(next) << "at 2 button btnPlay\nat 5 button btnLand1\nat 9 button btnStage2\nat 11 button BtnPlay\n"
                           "at 14 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + next.string()), 0) << run.errors();
    EXPECT_EQ(Scenes(run.log()), (std::vector<std::string>{"menu", "home", "map", "loading", "game"}));
    EXPECT_EQ(Count(run.log(), "\"event\":\"missed\""), 0) << run.errors();
}

TEST(ScriptedRunTest, AMalformedScriptStopsTheRunBeforeAnythingRuns) {
    GameRun run;
    const fs::path script = run.dir / "bad.txt";
    std::ofstream(script) << "# fine\nat 1 place 1 2 3\nat 2 place 1 2\n";
    EXPECT_EQ(run.Play("--land 1 --stage 3 --script " + script.string()), 2);
    EXPECT_EQ(run.errors(), "lanewatch: script " + script.string() + " line 3: place takes 3 arguments (SLOT ROW COL), got 2\n");
    EXPECT_FALSE(fs::exists(run.events()));
}

TEST(ScriptedRunTest, AMissingTargetIsLoggedWithItsLineAndTheRunGoesOn) {
    GameRun run;
    const fs::path script = run.dir / "miss.txt";
    std::ofstream(script) << "at 6 upgrade 2 3\nat 7 button btnNowhere\nat 8 quit\n";
    EXPECT_EQ(run.Play("--land 1 --stage 3 --script " + script.string()), 0);
    const std::string errors = run.errors();
    EXPECT_NE(errors.find("script: line 1 upgrade: no unit on tile (2, 3)"), std::string::npos) << errors;
    EXPECT_NE(errors.find("script: line 2 button: no object \"btnNowhere\""), std::string::npos) << errors;
    EXPECT_EQ(Count(run.log(), "\"event\":\"missed\""), 2);
    // "quit" at 8 s ends the run there, before the battle does.
    EXPECT_NE(run.summary().find("\"result\":\"none\""), std::string::npos) << run.summary();
}

}  // namespace
