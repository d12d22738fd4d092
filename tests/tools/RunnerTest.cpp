// The runner and its command line: every bad value is one line and exit code 2 before anything
// runs; limits and outputs hold for runs that pause, fail to write or cannot load their stage.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "app/EventLog.h"
#include "game/battle/BattleEvents.h"

namespace {

// Exit code 2 and exactly the one line on stderr, for each value the command line must refuse.
TEST(CommandLineTest, EachBadValueIsOneLineAndExitCodeTwo) {
    struct Case {
        const char* args;
        const char* line;
    };
    const Case cases[] = {
        {"--max-time nan", "lanewatch: --max-time: 'nan' is not a number above 0"},
        {"--max-time inf", "lanewatch: --max-time: 'inf' is not a number above 0"},
        {"--max-time 0x10", "lanewatch: --max-time: '0x10' is not a number above 0"},
        {"--max-time ' 5'", "lanewatch: --max-time: ' 5' is not a number above 0"},
        {"--max-time 0", "lanewatch: --max-time: '0' is not a number above 0"},
        {"--seed -1", "lanewatch: --seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616",
         "lanewatch: --seed: '18446744073709551616' is not a whole number from 0 to 18446744073709551615"},
        {"--seed +3", "lanewatch: --seed: '+3' is not a whole number from 0 to 18446744073709551615"},
        {"--land 0x1 --stage 1", "lanewatch: --land: '0x1' is not a whole number from 1 to 5"},
        {"--land 1 --stage 11", "lanewatch: --stage: '11' is not a whole number from 1 to 10"},
        {"--land 1 --stage 1 --heroes ''",
         "lanewatch: --heroes: '' is not a list of whole numbers from 0 to 11 separated by commas"},
        {"--land 1 --stage 1 --heroes 0,,1",
         "lanewatch: --heroes: '0,,1' is not a list of whole numbers from 0 to 11 separated by commas"},
        {"--land 1 --stage 1 --heroes 0,12",
         "lanewatch: --heroes: '0,12' is not a list of whole numbers from 0 to 11 separated by commas"},
        {"--land 1 --stage 1 --heroes 1,",
         "lanewatch: --heroes: '1,' is not a list of whole numbers from 0 to 11 separated by commas"},
        {"--language Klingon", "lanewatch: --language: Klingon not in {English,Vietnamese}"},
    };
    for (const Case& c : cases) {
        GameRun run;
        EXPECT_EQ(run.Play(c.args), 2) << c.args;
        EXPECT_EQ(run.errors(), std::string(c.line) + "\n") << c.args;
        EXPECT_FALSE(fs::exists(run.events())) << c.args;
    }
}

TEST(CommandLineTest, GoodNumbersStillRun) {
    GameRun run;
    EXPECT_EQ(run.Play("--seed 18446744073709551615 --max-time 0.5 --land 1 --stage 2 --heroes 0,3"), 0)
        << run.errors();
    EXPECT_NE(run.summary().find("\"event\":\"summary\""), std::string::npos);
}

// An unusable data folder ends the run at once, before a battle could be lost for want of data.
TEST(RunnerTest, AnUnusableDataFolderIsOneLineAndExitCodeTwo) {
    GameRun run;
    const fs::path file = run.dir / "a-file";
    std::ofstream(file) << "x";
    const std::string longName(300, 'd');
    struct Case {
        fs::path folder;
        const char* why;
    };
    std::vector<Case> cases = {{file, "cannot be made: Not a directory"},
                               {file / "below", "cannot be made: Not a directory"},
                               {run.dir / longName, "cannot be made: File name too long"}};
    if (::geteuid() != 0) {  // permissions do not stop root
        fs::create_directory(run.dir / "locked");
        fs::permissions(run.dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({run.dir / "locked" / "data", "cannot be made: Permission denied"});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(run.Run("--headless --land 1 --stage 1 --data-dir " + c.folder.string()), 2) << c.folder;
        EXPECT_EQ(run.errors(), "lanewatch: the data folder " + c.folder.string() + " " + c.why + "\n");
    }
    std::error_code ec;
    fs::permissions(run.dir / "locked", fs::perms::owner_all, ec);  // so the folder can be removed
}

TEST(RunnerTest, EventsThatCannotBeWrittenEndWithExitCodeOne) {
    GameRun run;
    EXPECT_EQ(run.Run("--headless --land 1 --stage 1 --data-dir " + run.dir.string() + " --events /dev/full"), 1);
    EXPECT_EQ(run.errors(), "lanewatch: could not write the events file /dev/full\n");
}

TEST(RunnerTest, AFolderGivenAsTheScriptIsRefused) {
    GameRun run;
    EXPECT_EQ(run.Play("--land 1 --stage 1 --script " + run.dir.string()), 2);
    EXPECT_EQ(run.errors(), "lanewatch: the script " + run.dir.string() + " is a folder, not a file\n");
}

// The limit counts the run's own seconds: a run held in the pause dialog (game time stands still)
// still ends.
TEST(RunnerTest, MaxTimeEndsARunHeldInThePause) {
    GameRun run;
    const fs::path script = run.dir / "pause.txt";
    std::ofstream(script) << "at 0 key escape\n";
    EXPECT_EQ(run.Play("--land 1 --stage 1 --max-time 2 --script " + script.string()), 0) << run.errors();
    EXPECT_NE(run.summary().find("\"result\":\"none\""), std::string::npos) << run.summary();
}

// A run killed in the middle keeps what happened up to its last round.
TEST(RunnerTest, TheEventsAreOnDiskAtEveryRound) {
    GameRun run;
    {
        std::ofstream out(run.events());
        lw::EventLog log(&out);
        lw::BattleEvents::UnitDied.Raise(nullptr, "enemy");
        lw::BattleEvents::RoundStarted.Raise(1, false);
        EXPECT_EQ(Count(run.log(), "\"event\":\"death\""), 1);
        EXPECT_EQ(Count(run.log(), "\"event\":\"round\""), 1);
        EXPECT_FALSE(log.WriteFailed());
    }
}

TEST(RunnerTest, AHeadlessScreenshotShowsTheEndOfTheRun) {
    GameRun run;
    const fs::path picture = run.dir / "end.png";
    ASSERT_EQ(run.Play("--land 1 --stage 1 --screenshot " + picture.string()), 0) << run.errors();
    EXPECT_GT(fs::file_size(picture), 10'000u);
}

// A package whose stage cannot be set up (here stage 1-1 lost its rounds) ends the run with the
// reason instead of a battle lost at its timer.
TEST(RunnerTest, AStageThatCannotBeLoadedEndsTheRunWithExitCodeOne) {
    GameRun run;
    const fs::path assets = run.dir / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(BinaryDir() / "assets"))
        if (entry.path().filename() != "gamedb_00.db") fs::create_symlink(entry.path(), assets / entry.path().filename());
    fs::copy_file(BinaryDir() / "assets" / "gamedb_00.db", assets / "gamedb_00.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((assets / "gamedb_00.db").string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM enemyCreater WHERE gameLevelId = '1010'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ::setenv("LANEWATCH_ASSETS", assets.c_str(), 1);
    EXPECT_EQ(run.Play("--land 1 --stage 1 --max-time 30"), 1);
    ::unsetenv("LANEWATCH_ASSETS");
    EXPECT_NE(run.errors().find("lanewatch: stage 1010 cannot be loaded: it has no rounds\n"), std::string::npos)
        << run.errors();
}

}  // namespace
