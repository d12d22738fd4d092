// The first-run tutorial played by the game binary through the real pointer path, as a new player
// meets it: all of it from the title of a fresh install, a start quit midway, and the skill
// dialog and the second battle from saved progress. Each step's pointer must stand on the
// element the step asks for, a step that restricts touches must ignore a tap elsewhere (each
// script taps a wrong button first, whose effect would show in the log), and what follows on the
// same screen must show its pointer at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"
#include "tests/tools/GameRun.h"

namespace lw::test {
namespace {

// One line of the log.
struct Line {
    std::string text;
    double t = 0;
};

std::vector<Line> Lines(const std::string& log, const std::string& event) {
    std::vector<Line> lines;
    std::size_t at = 0;
    while (at < log.size()) {
        const std::size_t end = log.find('\n', at);
        const std::string line = log.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? log.size() : end + 1;
        if (line.find("\"event\":\"" + event + "\"") == std::string::npos) continue;
        const auto t = line.find("\"t\":");
        lines.push_back({line, t == std::string::npos ? 0 : std::stod(line.substr(t + 4))});
    }
    return lines;
}

// The tutorial lines as "begin 3 Box_0" / "end 3".
std::vector<std::string> Steps(const std::string& log) {
    std::vector<std::string> steps;
    for (const Line& line : Lines(log, "tutorial")) {
        const auto field = [&line](const std::string& key) {
            const auto at = line.text.find("\"" + key + "\":");
            if (at == std::string::npos) return std::string();
            auto from = at + key.size() + 3;
            if (line.text[from] == '"') ++from;
            const auto to = line.text.find_first_of("\",}", from);
            return line.text.substr(from, to - from);
        };
        const std::string target = field("target");
        steps.push_back(field("phase") + " " + field("step") + (target.empty() ? "" : " " + target));
    }
    return steps;
}

// The game time of a tutorial line, "begin 3" or "end 3".
double TimeOf(const std::string& log, const std::string& phase, int step) {
    for (const Line& line : Lines(log, "tutorial"))
        if (line.text.find("\"phase\":\"" + phase + "\"") != std::string::npos &&
            line.text.find("\"step\":" + std::to_string(step) + ",") != std::string::npos)
            return line.t;
    return -1;
}

// The saved tutorial step of a run's data folder, read as the game reads it.
int SavedTutIndex(const fs::path& dir) {
    AppPaths::SetDataFolder(dir);
    Engine::Reset();
    GameStatic::ResetToInitial();
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    const int step = GameStatic::tutIndex;
    Engine::Reset();
    GameStatic::ResetToInitial();
    return step;
}

TEST(TutorialRunTest, AFreshInstallIsLedThroughAllTwentyFourStepsFromTheTitle) {
    GameRun run;
    const fs::path script = run.dir / "first.txt";
    std::ofstream(script) << "at 2 button btnPlay\n"
                             "at 4 button btnBack\n"     // step 0: back to the title, if it worked
                             "at 5 button btnLand1\n"
                             "at 8 button btnBack\n"     // step 1: back home
                             "at 9 button btnStage1\n"
                             "at 9.5 button BtnClose\n"  // step 2: the selection closes, and the next taps miss
                             "at 10 button BtnSwitch\n"
                             "at 10.3 button BtnPlay\n"  // step 3: into the battle with no hero
                             "at 10.5 button Box_0\n"
                             "at 10.8 button BtnClose\n"  // step 4 keeps step 3's one element
                             "at 11 button BtnPlay\n"
                             "at 23 place 1 2 3\n"  // step 5: only the tile under the pointer takes Ashe
                             "at 23.5 tap-goddess\n"  // step 5: the Goddess takes no tap (it would cost 20 power)
                             "at 24 place 1 2 1\n"
                             "at 25 tap-unit 2 1\n"
                             "at 26 button UI_Up\n"
                             "at 40 tap-timer\n"
                             "at 102 button btnFinish\n"
                             "at 107.5 button btnShop\n"  // step 9: the shop would cover the gallery's button
                             "at 108 button btnHeroes\n"
                             "at 109 button Avatar_1\n"
                             "at 109.5 button btnBuyHero\n"
                             "at 110 button btnHeroBack\n"
                             "at 110.5 button btnSkills\n"
                             "at 111 button HeroRed_0\n"
                             "at 111.5 button Talent_0\n"
                             "at 112 button btnSkillBuy\n"
                             "at 112.5 button btnSkillsClose\n"
                             "at 113 button btnStage2\n"
                             "at 113.5 button BtnSwitch\n"
                             "at 114 button Box_1\n"
                             "at 114.5 button BtnPlay\n"
                             "at 134 tap-goddess\n"
                             "at 135 ultimate\n"
                             "at 138 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Steps(log),
              (std::vector<std::string>{
                  "begin 0 btnLand1",     "end 0",  "begin 1 btnStage1",    "end 1",  "begin 2 BtnSwitch",     "end 2",
                  "begin 3 Box_0",        "end 3",  "begin 4 BtnPlay",      "end 4",  "begin 5 Icon_Hero_1",   "end 5",
                  "begin 6 1031",         "end 6",  "begin 7 UI_Up",        "end 7",  "begin 8 common_timers", "end 8",
                  "begin 9 btnHeroes",    "end 9",  "begin 10 Avatar_1",    "end 10", "begin 11 btnBuyHero",   "end 11",
                  "begin 12 btnHeroBack", "end 12", "begin 13 btnSkills",   "end 13", "begin 14 HeroRed_0",    "end 14",
                  "begin 15 Talent_0",    "end 15", "begin 16 btnSkillBuy", "end 16", "begin 17 btnSkillsClose", "end 17",
                  "begin 18 btnStage2",   "end 18", "begin 19 BtnSwitch",   "end 19", "begin 20 Box_1",        "end 20",
                  "begin 21 BtnPlay",     "end 21", "begin 22 Goddess_1",   "end 22", "begin 23 clipBarUtilmate", "end 23"}));
    // The steps that follow on the same screen show their pointer the moment the last one ends.
    for (const int step : {2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22})
        EXPECT_EQ(TimeOf(log, "begin", step + 1), TimeOf(log, "end", step)) << step;

    // No wrong tap did anything: the way through the screens is the tutorial's, every button the
    // script aimed at was there, Ashe stands on the one tile, and her card took the first power.
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "home", "map", "loading", "game", "map", "loading", "game"}));
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    const std::vector<Line> placed = Lines(log, "placed");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NE(placed[0].text.find("\"col\":1,\"cost\":50,\"event\":\"placed\",\"obj\":3,\"row\":2,\"slot\":1"),
              std::string::npos);
    const std::string beforePlacing = log.substr(0, log.find("\"event\":\"placed\""));
    EXPECT_EQ(beforePlacing.find("\"value\":80"), std::string::npos) << "the Goddess took a tap in step 5";
    EXPECT_EQ(Count(log, "\"event\":\"dialog\",\"name\":\"win\""), 1);
    // The gallery's purchase took the first win's gold, the skill dialog one talent point.
    EXPECT_NE(Lines(log, "gold").back().text.find("\"value\":0}"), std::string::npos);
    EXPECT_NE(Lines(log, "talent").back().text.find("\"value\":3}"), std::string::npos);
    EXPECT_EQ(Count(log, "\"event\":\"ultimate\""), 1);
}

// What a new player may try instead of the one thing a step asks, through the phone's keys and
// the hero bar: the back key in the hero selection, the speed button while time stands still, the
// energy tower dragged or tapped onto the open tile. None of it leaves the screen, starts the
// clock or places anything; each step still shows its pointer and ends as it should.
TEST(TutorialRunTest, TheBackKeySpeedButtonAndTheTowerCannotBreakTheFirstSteps) {
    GameRun run;
    const fs::path script = run.dir / "stray.txt";
    std::ofstream(script) << "at 2 button btnPlay\n"
                             "at 5 button btnLand1\n"
                             "at 9 button btnStage1\n"
                             // Each key press would have the clouds carry the map home before the next tap.
                             "at 9.3 key back\n"  // step 2
                             "at 11.6 button BtnSwitch\n"
                             "at 11.8 key back\n"  // step 3: out before the pick, into a battle with no hero
                             "at 14.1 button Box_0\n"
                             "at 14.3 key back\n"  // step 4
                             "at 16.6 button BtnPlay\n"
                             "at 28.6 speed\n"  // step 5 waits at time scale 0
                             "at 28.9 place 0 2 1\n"
                             "at 29.4 tap-place 0 2 1\n"
                             "at 30.1 tap-place 1 2 1\n"  // Ashe, tap-then-tap
                             "at 30.6 speed\n"            // step 6
                             "at 30.9 tap-unit 2 1\n"
                             "at 31.2 speed\n"  // step 7
                             "at 31.6 button UI_Up\n"
                             "at 33.1 speed\n"  // step 8 waits for the timer's tap
                             "at 33.6 tap-timer\n"
                             "at 34.6 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Steps(log), (std::vector<std::string>{"begin 0 btnLand1", "end 0", "begin 1 btnStage1", "end 1",
                                                    "begin 2 BtnSwitch", "end 2", "begin 3 Box_0", "end 3", "begin 4 BtnPlay",
                                                    "end 4", "begin 5 Icon_Hero_1", "end 5", "begin 6 1031", "end 6",
                                                    "begin 7 UI_Up", "end 7", "begin 8 common_timers", "end 8"}));
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "home", "map", "loading", "game"}));
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    // Steps 5 to 7, and 8, took no game time: the speed button did not set the clock going.
    EXPECT_EQ(TimeOf(log, "end", 7), TimeOf(log, "begin", 5));
    EXPECT_EQ(TimeOf(log, "end", 8), TimeOf(log, "begin", 8));
    const std::vector<Line> placed = Lines(log, "placed");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NE(placed[0].text.find("\"col\":1,\"cost\":50,\"event\":\"placed\",\"obj\":3,\"row\":2,\"slot\":1"), std::string::npos)
        << placed[0].text;
}

TEST(TutorialRunTest, QuittingMidwayEndsTheTutorialForTheNextStart) {
    GameRun run;
    const fs::path script = run.dir / "quit.txt";
    std::ofstream(script) << "at 2 button btnPlay\nat 5 button btnLand1\nat 8 quit\n";  // step 1's pointer shows
    ASSERT_EQ(run.Play("--script " + script.string()), 0) << run.errors();
    ASSERT_EQ(Steps(run.log()), (std::vector<std::string>{"begin 0 btnLand1", "end 0", "begin 1 btnStage1"}));
    EXPECT_EQ(SavedTutIndex(run.dir), 100);

    // The next start shows no pointer anywhere, and play needs no pick.
    const fs::path next = run.dir / "next.txt";
    std::ofstream(next) << "at 2 button btnPlay\nat 5 button btnLand1\nat 9 button btnStage1\nat 11 button BtnPlay\n"
                           "at 14 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + next.string()), 0) << run.errors();
    EXPECT_EQ(Scenes(run.log()), (std::vector<std::string>{"menu", "home", "map", "loading", "game"}));
    EXPECT_EQ(Count(run.log(), "\"event\":\"tutorial\""), 0);
}

// A player back from the gallery with a second hero and the first win's talent points: the skill
// dialog's steps, the second stage's, the Goddess's free ultimate, and the game given back whole.
TEST(TutorialRunTest, FromTheSkillsThroughTheSecondBattleTheTutorialEndsWithTheGoddesssUltimate) {
    GameRun run;
    AppPaths::SetDataFolder(run.dir);
    Engine::Reset();
    GameStatic::ResetToInitial();
    GameStatic::tutIndex = 13;
    GameStatic::SetTotalTalent(4);
    GameStatic::mStageLock[0] = GameStatic::mStageUnlock[0] = 2;
    GameStatic::mHeroesUnlock[1] = 1;  // Garen, bought in the gallery
    GameStatic::mHeroesPicked = {0};
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>()->SaveGame();
    Engine::Reset();
    GameStatic::ResetToInitial();

    const fs::path script = run.dir / "second.txt";
    std::ofstream(script) << "at 2 button btnPlay\n"
                             "at 5 button btnLand1\n"
                             "at 8 button btnSkills\n"
                             "at 8.5 button HeroRed_0\n"
                             "at 8.7 key back\n"           // step 15: the map would go home
                             "at 9 button btnSkillNext\n"  // step 15: the next page of talents
                             "at 9.3 button Talent_0\n"
                             "at 9.6 button btnSkillsClose\n"  // step 16: the dialog closes, the buy misses
                             "at 9.8 button btnSkillBuy\n"
                             "at 9.9 button btnSkillsClose\n"
                             "at 9.95 button btnStage2\n"
                             "at 10 button BtnPlay\n"  // step 19: into the battle before the picks
                             "at 10.5 button BtnSwitch\n"
                             "at 11 button Box_1\n"
                             "at 11.5 button BtnPlay\n"
                             "at 30 place 1 2 1\n"    // step 22: no hero can be dragged
                             "at 30.3 key back\n"     // step 22: a pause dialog no touch could reach
                             "at 30.5 skill 1 2 6\n"  // step 22: nothing but the Goddess takes a touch
                             "at 31 tap-goddess\n"
                             "at 31.5 skill 1 2 6\n"  // step 23: nothing but the bar
                             "at 32 ultimate\n"
                             "at 33 place 2 2 1\n"  // over: the game is the player's again
                             "at 45 quit\n";
    ASSERT_EQ(run.Play("--seed 1 --script " + script.string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Steps(log), (std::vector<std::string>{"end 13", "begin 14 HeroRed_0", "end 14", "begin 15 Talent_0", "end 15",
                                                    "begin 16 btnSkillBuy", "end 16", "begin 17 btnSkillsClose", "end 17",
                                                    "begin 18 btnStage2", "end 18", "begin 19 BtnSwitch", "end 19", "begin 20 Box_1", "end 20",
                                                    "begin 21 BtnPlay", "end 21", "begin 22 Goddess_1", "end 22",
                                                    "begin 23 clipBarUtilmate", "end 23"}));
    for (const int step : {13, 14, 15, 16, 17, 18, 19, 20, 22}) EXPECT_EQ(TimeOf(log, "begin", step + 1), TimeOf(log, "end", step)) << step;
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    // One talent learnt, for one of the four talent points.
    const std::vector<Line> talent = Lines(log, "talent");
    ASSERT_FALSE(talent.empty());
    EXPECT_NE(talent.back().text.find("\"value\":3}"), std::string::npos) << talent.back().text;
    EXPECT_EQ(Count(log, "\"event\":\"skill\""), 0);
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "home", "map", "loading", "game"}));
    EXPECT_EQ(Count(log, "\"name\":\"pause\""), 0);
    EXPECT_EQ(Count(log, "\"event\":\"ultimate\""), 1);
    // The one placement is the one after the tutorial, and the game runs on after its end.
    const double over = TimeOf(log, "end", 23);
    const std::vector<Line> placed = Lines(log, "placed");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_GT(placed[0].t, over);
    EXPECT_NE(placed[0].text.find("\"slot\":2"), std::string::npos) << placed[0].text;
    EXPECT_GT(std::stod(run.summary().substr(run.summary().find("\"gameTime\":") + 11)), over + 5);
}

}  // namespace
}  // namespace lw::test
