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

// The progress a run left in its data folder, read as the next run of the game reads it.
struct SavedProgress {
    int gold = 0;
    std::array<int, 12> heroes{};
    std::array<int, 3> charges{};
};
SavedProgress ReadProgress(const fs::path& dir) {
    lw::AppPaths::SetDataFolder(dir);
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    lw::GameObject::Create("SaveGameController")->AddComponent<lw::SaveGameController>();
    const SavedProgress saved{lw::GameStatic::mTotalGold, lw::GameStatic::mHeroesUnlock, lw::GameStatic::mSkillOnMap};
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    return saved;
}

// Stage 1-1 or 1-2 with Ashe and an energy tower from the map, its reward doubled by the win
// dialog's video (watched to the end, then closed), back to the map. `at` is when the stage
// button is tapped; the chapter ends 76 s later.
std::string WinStageWithDoubledReward(int stage, double at) {
    std::ostringstream s;
    const auto line = [&s, at](double t, const std::string& command) { s << "at " << at + t << " " << command << "\n"; };
    line(0, "button btnStage" + std::to_string(stage));
    line(2, "button BtnPlay");
    line(8.5, "place 1 2 2");
    line(10, "place 0 1 0");
    line(64, "button btnAdsX2");
    line(70, "button btnCloseVideo");
    line(71, "button btnFinish");
    return s.str();
}

// What a new player's money is for, through the buttons: a fresh install wins 1-1, finds in the
// gallery that Garen (300 gold) is out of reach, wins 1-2; the next run wins 1-1 again, watches
// the gift's gold video, buys Garen and a map-skill charge; the run after that takes Garen into a
// battle. Each run starts the game anew, so what was bought was saved and loaded.
TEST(ScriptedRunTest, WinsPayForAHeroAndAChargeThatTheNextBattleUses) {
    GameRun run;
    const std::string toTheMap = "at 2 button btnPlay\nat 5 button btnLand1\n";

    // 1. A fresh install: stage 1-1 with Ashe (picked in the hero selection), then the gallery.
    std::ofstream(run.dir / "first.txt")
        << toTheMap << "at 9 button btnStage1\nat 10 button BtnSwitch\nat 10.5 button Box_0\nat 11 button BtnPlay\n"
        << "at 17.5 place 1 2 2\nat 19 place 0 1 0\nat 73 button btnAdsX2\nat 79 button btnCloseVideo\n"
        << "at 80 button btnFinish\nat 86 button btnHeroes\nat 87 button Avatar_1\nat 87.5 button btnBuyHero\n"
        << "at 88 button btnHeroBack\n"
        << WinStageWithDoubledReward(2, 89) << "at 170 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --videos house --script " + (run.dir / "first.txt").string()), 0) << run.errors();
    std::string log = run.log();
    EXPECT_EQ(Count(log, "\"event\":\"dialog\",\"name\":\"win\""), 2);
    EXPECT_EQ(Count(log, "\"what\":\"rewarded\""), 2);
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    SavedProgress saved = ReadProgress(run.dir);
    EXPECT_EQ(saved.gold, (40 + 24 + 40) + (48 + 29 + 48)) << "two wins, their gold doubled";
    EXPECT_EQ(saved.heroes[1], 0) << "104 gold could not buy Garen";

    // 2. The next run: 1-1 again, the gift's gold, then Garen and a charge of map skill 1.
    std::ofstream(run.dir / "second.txt")
        << toTheMap << WinStageWithDoubledReward(1, 9)
        << "at 86 button btnGift\nat 87 button btnWatch1\nat 93 button btnCloseVideo\nat 94 button btnGiftClose\n"
        << "at 95 button btnHeroes\nat 96 button Avatar_1\nat 96.5 button btnBuyHero\nat 97 button btnHeroBack\n"
        << "at 98 button btnShop\nat 99 button btnBuySkill1\nat 100 button btnShopBack\nat 101 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --videos house --script " + (run.dir / "second.txt").string()), 0) << run.errors();
    log = run.log();
    EXPECT_EQ(Count(log, "\"what\":\"rewarded\""), 2);
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    const int before = saved.gold;
    saved = ReadProgress(run.dir);
    EXPECT_EQ(saved.heroes[1], 1);
    EXPECT_EQ(saved.charges, (std::array<int, 3>{4, 3, 3}));
    // Everything paid in and out: the win and its doubling, the gift (50 to 100 in land 1), Garen
    // and the charge.
    const int gift = saved.gold - (before + 104 - 300 - 100);
    EXPECT_TRUE(gift >= 50 && gift <= 100) << saved.gold;

    // 3. The run after: Garen picked beside Ashe and placed in stage 1-3.
    std::ofstream(run.dir / "third.txt") << toTheMap
                                         << "at 9 button btnStage3\nat 10 button BtnSwitch\nat 10.5 button Box_1\n"
                                            "at 11 button BtnPlay\nat 17.5 place 2 2 1\nat 19 place 1 1 1\nat 22 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + (run.dir / "third.txt").string()), 0) << run.errors();
    log = run.log();
    EXPECT_EQ(Count(log, "\"event\":\"placed\""), 2) << log;
    EXPECT_NE(log.find("\"unit\":\"1021\""), std::string::npos) << "Garen's level-1 unit on the field";
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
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

TEST(ScriptedRunTest, TapPlaceAndPlacePutTheSameHeroForTheSamePriceOnAWideScreenToo) {
    for (const char* window : {"1280x720", "2560x1080", "1024x768"}) {
        SCOPED_TRACE(window);
        GameRun run;
        const fs::path script = run.dir / "taps.txt";
        std::ofstream(script) << "at 5.5 tap-place 1 2 3\nat 6 place 1 3 3\nat 7 quit\n";
        ASSERT_EQ(run.Play("--land 1 --stage 1 --heroes 0 --window " + std::string(window) + " --script " + script.string()),
                  0)
            << run.errors();
        const std::string log = run.log();
        EXPECT_NE(log.find("\"col\":3,\"cost\":50,\"event\":\"placed\""), std::string::npos) << log;
        EXPECT_NE(log.find("\"col\":3,\"cost\":60,\"event\":\"placed\""), std::string::npos) << log;
        EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    }
}

}  // namespace
