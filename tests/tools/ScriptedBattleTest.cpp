// Plays the game binary on input scripts as automation does: a stage of every land from the start
// to a win through the real pointer path (heroes dragged from the bar, units upgraded from their
// panel, map skills dropped, the Goddess tapped), and a malformed script refused before anything runs.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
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
    // A fresh install: the tutorial has the player take a hero before play.
    std::ofstream(script) << "at 2 button btnPlay\nat 5 button btnLand1\nat 9 button btnStage1\nat 10 button BtnSwitch\n"
                             "at 10.5 button Box_0\nat 11 button BtnPlay\nat 20 quit\n";
    ASSERT_EQ(run.Play("--script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "home", "map", "loading", "game"}));
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
}

// The whole loop a new player goes through: from the title into stage 1-1 with Ashe picked in the
// hero selection, the tutorial's first battle (Ashe dragged onto the tile it opens when the game
// waits, tapped, levelled, the next round called), a win, and back to the map, where stage 1-2 is
// then open.
TEST(ScriptedRunTest, AFirstStageWonFromTheMenuOpensTheSecondOnTheMap) {
    GameRun run;
    const fs::path script = run.dir / "loop.txt";
    std::ofstream(script) << "at 2 button btnPlay\nat 5 button btnLand1\nat 9 button btnStage1\n"
                             "at 10 button BtnSwitch\nat 10.5 button Box_0\nat 11 button BtnPlay\n"
                             "at 24 place 1 2 1\nat 25 tap-unit 2 1\nat 26 button UI_Up\nat 40 tap-timer\n"
                             "at 41 place 0 1 0\nat 103 button btnFinish\nat 110 quit\n";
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

// The first line of the event log holding every one of `parts`; empty when none does.
std::string FirstLine(const std::string& log, const std::vector<std::string>& parts) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
        if (all) return line;
    }
    return {};
}

// The number after "name": in an event line (0 without one).
float Field(const std::string& line, const std::string& name) {
    const auto at = line.find("\"" + name + "\":");
    return at == std::string::npos ? 0 : std::stof(line.substr(at + name.size() + 3));
}

// The progress a run left in its data folder, read as the next run of the game reads it.
struct SavedProgress {
    int gold = 0;
    std::array<int, 12> heroes{};
    std::array<int, 3> charges{};
    int talent = 0;
    std::array<int, 10> garenTalents{};  // Garen's bonus columns
};
SavedProgress ReadProgress(const fs::path& dir) {
    lw::AppPaths::SetDataFolder(dir);
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    lw::GameObject::Create("SaveGameController")->AddComponent<lw::SaveGameController>();
    const SavedProgress saved{lw::GameStatic::mTotalGold, lw::GameStatic::mHeroesUnlock, lw::GameStatic::mSkillOnMap,
                              lw::GameStatic::mTotalTalent, lw::GameStatic::mSkillDetail[1]};
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    return saved;
}

// Stage 1-1 or 1-2 with Ashe and an energy tower from the map, its reward doubled by the win
// dialog's video (watched to the end, then closed), back to the map. `at` is when the stage
// button is tapped; the chapter ends 86 s later.
std::string WinStageWithDoubledReward(int stage, double at) {
    std::ostringstream s;
    const auto line = [&s, at](double t, const std::string& command) { s << "at " << at + t << " " << command << "\n"; };
    line(0, "button btnStage" + std::to_string(stage));
    line(2, "button BtnPlay");
    line(8.5, "place 1 2 2");
    line(10, "place 0 1 0");
    line(21, "place 1 2 1");
    line(75, "button btnAdsX2");
    line(81, "button btnCloseVideo");
    line(82, "button btnFinish");
    return s.str();
}

// What a new player's money is for, through the buttons: a player past the tutorial wins 1-1,
// finds in the gallery that Garen (300 gold) is out of reach, wins 1-2; the next run wins 1-1
// again, watches the gift's gold video, buys Garen and a map-skill charge; the run after that
// takes Garen into a battle. Each run starts the game anew, so what was bought was saved and loaded.
TEST(ScriptedRunTest, WinsPayForAHeroAndAChargeThatTheNextBattleUses) {
    GameRun run;
    const std::string toTheMap = "at 2 button btnPlay\nat 5 button btnLand1\n";
    // This story is the money's, not the tutorial's (whose purchase takes all the gold): a first
    // start quit at the title counts the tutorial as done.
    std::ofstream(run.dir / "quit.txt") << "at 1 quit\n";
    ASSERT_EQ(run.Play("--script " + (run.dir / "quit.txt").string()), 0) << run.errors();

    // 1. Stage 1-1 with Ashe (picked in the hero selection), then the gallery.
    std::ofstream(run.dir / "first.txt")
        << toTheMap << "at 9 button btnStage1\nat 10 button BtnSwitch\nat 10.5 button Box_0\nat 11 button BtnPlay\n"
        << "at 17.5 place 1 2 2\nat 19 place 0 1 0\nat 30 place 1 2 1\nat 83 button btnAdsX2\n"
        << "at 89 button btnCloseVideo\nat 90 button btnFinish\nat 96 button btnHeroes\nat 97 button Avatar_1\n"
        << "at 97.5 button btnBuyHero\nat 98 button btnHeroBack\n"
        << WinStageWithDoubledReward(2, 99) << "at 190 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --videos house --script " + (run.dir / "first.txt").string()), 0) << run.errors();
    std::string log = run.log();
    EXPECT_EQ(Count(log, "\"event\":\"dialog\",\"name\":\"win\""), 2);
    EXPECT_EQ(Count(log, "\"what\":\"rewarded\""), 2);
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    SavedProgress saved = ReadProgress(run.dir);
    EXPECT_EQ(saved.gold, (40 + 24 + 40) + (48 + 29 + 48)) << "two wins, their gold doubled";
    EXPECT_EQ(saved.heroes[1], 0) << "104 gold could not buy Garen";

    // 2. The next run: 1-1 again, the gift's gold, then Garen and a charge of map skill 1.
    // The gift draws 50 to 100 gold; the charge needs 67 of them, which seed 3 draws.
    std::ofstream(run.dir / "second.txt")
        << toTheMap << WinStageWithDoubledReward(1, 9)
        << "at 96 button btnGift\nat 97 button btnWatch1\nat 103 button btnCloseVideo\nat 104 button btnGiftClose\n"
        << "at 105 button btnHeroes\nat 106 button Avatar_1\nat 106.5 button btnBuyHero\nat 107 button btnHeroBack\n"
        << "at 108 button btnShop\nat 109 button btnBuySkill1\nat 110 button btnShopBack\n"
        // Garen's first five talents in the skill dialog: attack, hp, defence, haste, thrift.
        << "at 111 button btnSkills\nat 112 button HeroRed_1\nat 112.5 button btnSkillBuy\nat 113 button btnSkillBuy\n"
        << "at 113.5 button btnSkillBuy\nat 114 button btnSkillBuy\nat 114.5 button btnSkillBuy\n"
        << "at 115 button btnSkillsClose\nat 116 quit\n";
    ASSERT_EQ(run.Play("--seed 3 --videos house --script " + (run.dir / "second.txt").string()), 0) << run.errors();
    log = run.log();
    EXPECT_EQ(Count(log, "\"what\":\"rewarded\""), 2);
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    const int before = saved.gold;
    saved = ReadProgress(run.dir);
    EXPECT_EQ(saved.heroes[1], 1);
    EXPECT_EQ(saved.charges, (std::array<int, 3>{4, 3, 3}));
    EXPECT_EQ(saved.garenTalents, (std::array<int, 10>{3, 4, 0, 4, 2, 0, 0, 0, 0, 3}));
    // Everything paid in and out: the win and its doubling, the gift (50 to 100 in land 1), Garen
    // and the charge.
    const int gift = saved.gold - (before + 104 - 300 - 100);
    EXPECT_TRUE(gift >= 50 && gift <= 100) << saved.gold;

    // 3. The run after: Garen picked beside Ashe and placed in stage 1-3.
    std::ofstream(run.dir / "third.txt") << toTheMap
                                         << "at 9 button btnStage3\nat 10 button BtnSwitch\nat 10.5 button Box_1\n"
                                            "at 11 button BtnPlay\nat 17.5 place 2 2 1\nat 19 place 1 1 1\nat 45 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + (run.dir / "third.txt").string()), 0) << run.errors();
    log = run.log();
    EXPECT_EQ(Count(log, "\"event\":\"placed\""), 2) << log;
    EXPECT_NE(log.find("\"unit\":\"1021\""), std::string::npos) << "Garen's level-1 unit on the field";
    // His talents: 3 % thrift takes 2 off his price of 60; the first hit he takes finds him at
    // 600 hp + 4 %.
    const std::string garen = FirstLine(log, {"\"event\":\"placed\"", "\"unit\":\"1021\""});
    EXPECT_NE(garen.find("\"cost\":58"), std::string::npos) << garen;
    const std::string hit = FirstLine(log, {"\"event\":\"damage\"", "\"unit\":\"1021\""});
    ASSERT_FALSE(hit.empty()) << "Garen was never hit";
    EXPECT_FLOAT_EQ(Field(hit, "hp") + Field(hit, "amount"), 624) << hit;
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
}

// The videos a run plays come from the data folder's settings, or from --videos over them: the
// gift's gold video watched and closed pays only when a video really played to its end.
TEST(ScriptedRunTest, TheVideosSettingOrOptionDecidesWhatTheGiftsVideoDoes) {
    struct Case {
        const char* setting;  // "videos" in settings.json, none when empty
        const char* option;   // --videos, none when empty
        int loaded, failed, rewarded;
        bool paid;
    };
    for (const Case& c : {Case{"", "", 1, 0, 1, true}, Case{"fail", "", 1, 1, 0, false}, Case{"house", "none", 0, 0, 0, false},
                          Case{"sometimes", "", 1, 0, 1, true}}) {
        SCOPED_TRACE(std::string(c.setting) + "/" + c.option);
        GameRun run;
        // A first start quit at the title counts the tutorial as done: the gift is this test's.
        std::ofstream(run.dir / "quit.txt") << "at 1 quit\n";
        ASSERT_EQ(run.Play("--script " + (run.dir / "quit.txt").string()), 0) << run.errors();
        if (*c.setting) std::ofstream(run.dir / "settings.json") << "{\"videos\": \"" << c.setting << "\"}";
        std::ofstream(run.dir / "gift.txt") << "at 2 button btnPlay\nat 5 button btnLand1\nat 8 button btnGift\n"
                                               "at 8.5 button btnWatch1\nat 14 button btnCloseVideo\nat 15 quit\n";
        const std::string option = *c.option ? std::string(" --videos ") + c.option : "";
        ASSERT_EQ(run.Play("--seed 1" + option + " --script " + (run.dir / "gift.txt").string()), 0) << run.errors();
        const std::string log = run.log();
        EXPECT_EQ(Count(log, "\"what\":\"loaded\""), c.loaded);
        EXPECT_EQ(Count(log, "\"what\":\"failed\""), c.failed);
        EXPECT_EQ(Count(log, "\"what\":\"rewarded\""), c.rewarded);
        EXPECT_EQ(Count(run.summary(), "\"event\":\"summary\""), 1);
        EXPECT_EQ(ReadProgress(run.dir).gold > 0, c.paid);
        if (std::string(c.setting) == "sometimes")
            EXPECT_NE(run.errors().find("videos \"sometimes\" is not none, fail or house"), std::string::npos) << run.errors();
    }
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

// The rules never read the screen: a battle whose screen changes shape again and again (during
// the camera's intro too), or that starts on a wide or a tablet's screen, plays event for event
// as one on 16:9, and the HUD it is played through is found wherever the shape puts it.
TEST(ScriptedRunTest, ResizingTheScreenMidBattleChangesNothingInTheBattle) {
    const fs::path land1 = SourceDir() / "tests" / "scripts" / "land1.txt";
    const auto play = [&](const std::string& resizes, const std::string& window = "1280x720") {
        GameRun run;
        const fs::path script = run.dir / "battle.txt";
        std::ofstream(script) << std::ifstream(land1).rdbuf() << resizes;
        EXPECT_EQ(run.Play("--land 1 --stage 3 --heroes 0,1,4,2,3,5 --seed 1 --window " + window + " --script " +
                           script.string()),
                  0)
            << run.errors();
        return std::regex_replace(run.log(), std::regex(",\"wallTime\":[0-9.e-]+"), "");
    };
    const std::string still = play("");
    const std::string resized = play("at 3 resize 1024 768\nat 12 resize 2560 1080\nat 30 resize 1024 768\n"
                                     "at 50 resize 1280 720\nat 60 resize 2400 1080\nat 70 resize 1600 1200\n");
    EXPECT_NE(still.find("\"result\":\"win\""), std::string::npos);
    EXPECT_EQ(Count(resized, "\"event\":\"missed\""), 0);
    EXPECT_EQ(resized, still);
    // Nor does the shape it starts at.
    EXPECT_EQ(play("", "2560x1080"), still);
    EXPECT_EQ(play("", "1024x768"), still);
}

TEST(ScriptedRunTest, HeadlessScreenshotsTakeTheWindowsSizeAtTheEndAndFromTheScript) {
    GameRun run;
    const fs::path script = run.dir / "shots.txt", mid = run.dir / "mid.png", last = run.dir / "last.png";
    std::ofstream(script) << "at 1 screenshot " << mid.string() << "\n";
    ASSERT_EQ(run.Play("--scene home --max-time 1.5 --window 2400x1080 --script " + script.string() + " --screenshot " +
                       last.string()),
              0)
        << run.errors();
    for (const fs::path& file : {mid, last}) {
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->w, 2400) << file;
        EXPECT_EQ(picture->h, 1080) << file;
        SDL_FreeSurface(picture);
    }
}

}  // namespace
