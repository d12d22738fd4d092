// Journals, replays and resumes, through the built game as a player or a bug report meets them: a
// battle of every land played again from its journal ends in the same state; a journal that is
// cut short plays to its last whole line, a damaged or foreign one is refused with its reason; a
// battle cut off (stopped, or killed at any moment) resumes at the state its replay reaches, and
// its win is never paid twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"
#include "tools/GameRun.h"
#include "tools/Veterans.h"

namespace {

std::vector<fs::path> Journals(const fs::path& dir) {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir / "journals", ec)) paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The value of a field in the first line of `log` that has `event` (or the summary).
std::string Field(const std::string& log, const std::string& event, const std::string& field) {
    const auto at = log.find("\"event\":\"" + event + "\"");
    if (at == std::string::npos) return {};
    const auto begin = log.rfind('\n', at) == std::string::npos ? 0 : log.rfind('\n', at) + 1;
    const std::string line = log.substr(begin, log.find('\n', at) - begin);
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + field + "\":\"?([^,\"}]*)"))) return {};
    return m[1];
}

// A log without what a replay cannot share with its recording: the wall time, and the lines of
// a script's commands that missed (a replay has the input, not the script).
std::string Comparable(const std::string& log) {
    const std::string timeless = std::regex_replace(log, std::regex(",\"wallTime\":[0-9.e-]+"), "");
    return std::regex_replace(timeless, std::regex("[^\n]*\"event\":\"missed\"[^\n]*\n"), "");
}

fs::path Script(const std::string& name) { return SourceDir() / "tests" / "scripts" / name; }

// A land's scripted battle, with what a player does besides placing and upgrading: the timer
// tapped, a map skill dropped, the fast mode on and off, a pause resumed.
fs::path BusyScript(const fs::path& dir, int land) {
    const fs::path path = dir / "busy.txt";
    std::ofstream out(path);
    out << Read(Script("land" + std::to_string(land) + ".txt"));
    out << "at 9.5 skill 1 2 9\nat 11 tap-timer\nat 12 speed\nat 15 speed\nat 19.5 key escape\nat 20.5 button btnResume\n";
    return path;
}

struct Land {
    int land;
    const char* heroes;
    const Veteran* veteran;  // none: a fresh progress
};

class ReplayTest : public ::testing::TestWithParam<Land> {};

TEST_P(ReplayTest, AReplayEndsInTheRecordedState) {
    const Land& l = GetParam();
    GameRun run;
    if (l.veteran) {
        SaveVeteranProgress(run.dir, *l.veteran);
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(run.Play("--land " + std::to_string(l.land) + " --stage 1 --heroes " + l.heroes + " --seed 1 --script " +
                       BusyScript(run.dir, l.land).string()),
              0)
        << run.errors();
    const std::string recorded = run.log();
    EXPECT_GE(Count(recorded, "\"event\":\"timerTap\""), 1);
    EXPECT_EQ(Count(recorded, "\"event\":\"dialog\",\"name\":\"pause\""), 1);
    EXPECT_GE(Count(recorded, "\"event\":\"upgraded\""), 1);
    EXPECT_GE(Count(recorded, "\"event\":\"skill\""), 1);
    const std::vector<fs::path> journals = Journals(run.dir);
    ASSERT_EQ(journals.size(), 1u);

    GameRun replay;
    ASSERT_EQ(replay.Play("--replay " + journals[0].string()), 0) << replay.errors();
    EXPECT_FALSE(Field(replay.log(), "summary", "checksum").empty());
    EXPECT_EQ(Field(replay.log(), "summary", "checksum"), Field(recorded, "summary", "checksum"));
    // Not only the end: the whole battle happened again, event for event.
    EXPECT_EQ(Comparable(replay.log()), Comparable(recorded));
    // A replay pays nothing into the progress it finds, and journals nothing of its own.
    EXPECT_TRUE(Journals(replay.dir).empty());
}

INSTANTIATE_TEST_SUITE_P(Lands, ReplayTest,
                         ::testing::Values(Land{1, "0,1,4,2,3,5", nullptr}, Land{2, "0,1,4,2,3,5", nullptr},
                                           Land{3, "0,1,9,10,11,6", nullptr}, Land{4, "0,1,2,3,5,6", &kLand4Veteran},
                                           Land{5, "0,1,3,5,8,6", &kLand5Veteran}),
                         [](const auto& info) { return "Land" + std::to_string(info.param.land); });

// Records stage 1-3 to its win in `run`; returns the journal.
fs::path RecordWin(GameRun& run, const std::string& extra = {}) {
    EXPECT_EQ(run.Play("--land 1 --stage 3 --heroes 0,1,4,2,3,5 --seed 1 --script " + Script("land1.txt").string() +
                       " " + extra),
              0)
        << run.errors();
    const std::vector<fs::path> journals = Journals(run.dir);
    return journals.empty() ? fs::path() : journals.back();
}

TEST(ReplayRefusalTest, ACutJournalPlaysToItsLastWholeLineADamagedOrForeignOneIsRefused) {
    GameRun recording;
    const fs::path journal = RecordWin(recording);
    ASSERT_FALSE(journal.empty());
    const std::string text = Read(journal);

    GameRun run;
    const auto write = [&run](const std::string& name, const std::string& bytes) {
        const fs::path path = run.dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    };
    // Cut in the middle of a line, as a killed process leaves it.
    const std::string cut = text.substr(0, text.size() / 2);
    EXPECT_EQ(run.Play("--replay " + write("cut.journal", cut)), 0) << run.errors();
    EXPECT_EQ(Field(run.summary(), "summary", "result"), "none");
    const std::string cutChecksum = Field(run.summary(), "summary", "checksum");
    EXPECT_FALSE(cutChecksum.empty());
    EXPECT_NE(cutChecksum, Field(recording.summary(), "summary", "checksum"));  // another state, another sum

    struct Case {
        std::string name, bytes, message;
    };
    const auto swap = [&text](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const auto databaseLine = text.substr(text.find("database "), text.find('\n', text.find("database ")) - text.find("database "));
    const Case cases[] = {
        {"old.journal", swap("game 1.0.0", "game 0.9.1"), "was recorded by game version 0.9.1; this is version 1.0.0"},
        {"db.journal", swap(databaseLine, "database 00000000deadbeef"),
         "was recorded with database 00000000deadbeef; this game's database is"},
        {"damaged.journal", swap("\nbegin\n", "\nbegin\n12 down twelve 3\n"), "'down' does not read"},
        {"photo.journal", "\x89PNG\r\n\x1a\n", "not a Lanewatch journal"},
        {"empty.journal", "", "not a Lanewatch journal"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run.Play("--replay " + write(c.name, c.bytes)), 2) << c.name;
        EXPECT_NE(run.errors().find(c.message), std::string::npos) << c.name << ": " << run.errors();
        EXPECT_EQ(Count(run.errors(), "\n"), 1) << run.errors();  // one clear line
    }
    EXPECT_EQ(run.Play("--replay " + (run.dir / "missing.journal").string()), 2);
    EXPECT_NE(run.errors().find("cannot read the journal"), std::string::npos) << run.errors();
}

// The totals of the stored progress, as the next start would load them.
int StoredGold(const fs::path& dir) {
    lw::AppPaths::SetDataFolder(dir);
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    lw::GameObject::Create("SaveGameController")->AddComponent<lw::SaveGameController>();
    const int gold = lw::GameStatic::TotalGold();
    lw::Engine::Reset();
    lw::GameStatic::ResetToInitial();
    return gold;
}

TEST(ResumeTest, ABattleCutOffGoesOnFromTheStateItsReplayReaches) {
    GameRun run;
    ASSERT_EQ(run.Play("--land 1 --stage 3 --heroes 0,1,4,2,3,5 --seed 1 --max-time 40 --script " +
                       Script("land1.txt").string()),
              0);
    const std::vector<fs::path> journals = Journals(run.dir);
    ASSERT_EQ(journals.size(), 1u);
    const fs::path copy = run.dir / "cut.journal";
    fs::copy_file(journals[0], copy);

    ASSERT_EQ(run.Play("--resume --max-time 60"), 0) << run.errors();
    const std::string resumed = run.log();
    const std::string at = Field(resumed, "resumed", "checksum");
    EXPECT_FALSE(at.empty()) << resumed.substr(0, 400);
    EXPECT_EQ(Count(resumed, "\"event\":\"scene\",\"name\":\"menu\""), 0);  // straight back into the battle
    const std::string after = Field(resumed, "summary", "checksum");

    GameRun replay;
    ASSERT_EQ(replay.Play("--replay " + copy.string()), 0) << replay.errors();
    EXPECT_EQ(Field(replay.log(), "summary", "checksum"), at);
    // The resumed battle went on in the same journal: its replay reaches where the resume ended.
    ASSERT_EQ(replay.Play("--replay " + journals[0].string()), 0) << replay.errors();
    EXPECT_EQ(Field(replay.log(), "summary", "checksum"), after);
}

// The title screen's question, answered through the real pointer path.
fs::path Answer(GameRun& run, const char* button) {
    const fs::path script = run.dir / "answer.txt";
    // The later line keeps the run going into the battle (a done script stops outside one).
    std::ofstream(script) << "at 1 button " << button << "\nat 25 quit\n";
    return script;
}

TEST(ResumeTest, TheTitleScreenAsksAndAYesGoesOnWithTheBattle) {
    GameRun run;
    ASSERT_EQ(run.Play("--land 1 --stage 3 --heroes 0 --seed 1 --max-time 20"), 0);
    const fs::path copy = run.dir / "cut.journal";
    fs::copy_file(Journals(run.dir).at(0), copy);
    ASSERT_EQ(run.Play("--max-time 30 --script " + Answer(run, "btnResumeYes").string()), 0) << run.errors();
    const std::string log = run.log();
    EXPECT_EQ(Scenes(log), (std::vector<std::string>{"menu", "game"}));
    EXPECT_EQ(Count(log, "\"event\":\"missed\""), 0) << run.errors();
    GameRun replay;
    ASSERT_EQ(replay.Play("--replay " + copy.string()), 0) << replay.errors();
    EXPECT_EQ(Field(log, "resumed", "checksum"), Field(replay.log(), "summary", "checksum"));
}

TEST(ResumeTest, AnEndedBattleIsNeverOfferedAndADeclinedOneIsDiscarded) {
    GameRun won;
    ASSERT_FALSE(RecordWin(won).empty());
    ASSERT_EQ(won.Play("--max-time 3 --script " + Answer(won, "btnResumeYes").string()), 0);
    EXPECT_EQ(Count(won.log(), "\"event\":\"resumed\""), 0);
    EXPECT_EQ(Count(won.log(), "\"event\":\"missed\""), 1);  // no question to answer
    EXPECT_EQ(Journals(won.dir).size(), 1u);  // kept, for a bug report

    GameRun cut;
    ASSERT_EQ(cut.Play("--land 1 --stage 3 --heroes 0 --seed 1 --max-time 20"), 0);
    ASSERT_EQ(Journals(cut.dir).size(), 1u);
    ASSERT_EQ(cut.Play("--max-time 3 --script " + Answer(cut, "btnResumeNo").string()), 0);
    EXPECT_EQ(Count(cut.log(), "\"event\":\"missed\""), 0) << cut.errors();
    EXPECT_EQ(Count(cut.log(), "\"event\":\"resumed\""), 0);
    EXPECT_EQ(Scenes(cut.log()), std::vector<std::string>{"menu"});
    EXPECT_TRUE(Journals(cut.dir).empty());
}

// Starts the game on `args`, kills it (SIGKILL) after `micros`, and waits for it.
void KillAfter(const std::string& args, long micros) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string command = "exec " + args + " >/dev/null 2>&1";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(static_cast<useconds_t>(micros));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

// LANEWATCH_KILLS sets how many kills (bench/kill_resume.sh runs a hundred).
TEST(ResumeTest, AProcessKilledAtAnyMomentResumesToAReplayedStateAndIsPaidOnce) {
    GameRun reference;
    ASSERT_FALSE(RecordWin(reference).empty());
    const int reward = StoredGold(reference.dir);
    ASSERT_GT(reward, 0);
    const std::string referenceWall = Field(reference.summary(), "summary", "wallTime");
    const double wall = std::stod(referenceWall.empty() ? "0.3" : referenceWall);

    const char* env = std::getenv("LANEWATCH_KILLS");
    const int kills = env ? std::atoi(env) : 4;
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> moment(0, wall * 1.3 + 0.05);
    int resumes = 0;
    for (int k = 0; k < kills; ++k) {
        GameRun run;
        const long micros = static_cast<long>(moment(random) * 1e6);
        KillAfter((BinaryDir() / "app" / "lanewatch").string() + " --headless --data-dir " + run.dir.string() +
                      " --land 1 --stage 3 --heroes 0,1,4,2,3,5 --seed 1 --script " + Script("land1.txt").string(),
                  micros);
        const std::vector<fs::path> journals = Journals(run.dir);
        const fs::path copy = run.dir / "at-kill.journal";
        if (!journals.empty()) fs::copy_file(journals.back(), copy);
        const std::string atKill = journals.empty() ? std::string() : Read(copy);
        const bool cutOff = atKill.find("\nbegin\n") != std::string::npos &&
                            atKill.find(" end ") == std::string::npos && atKill.find(" stop\n") == std::string::npos;
        const int paidBefore = StoredGold(run.dir);
        ASSERT_TRUE(paidBefore == 0 || paidBefore == reward) << "killed after " << micros << " us";

        // The next start goes on with a battle that was cut off until it ends.
        ASSERT_EQ(run.Play(cutOff ? "--resume --max-time 400" : "--resume --max-time 2"), 0) << run.errors();
        const std::string log = run.log();
        const std::string at = Field(log, "resumed", "checksum");
        EXPECT_EQ(!at.empty(), cutOff) << "killed after " << micros << " us";
        if (!at.empty()) {
            ++resumes;
            GameRun replay;
            ASSERT_EQ(replay.Play("--replay " + copy.string()), 0) << replay.errors();
            EXPECT_EQ(Field(replay.log(), "summary", "checksum"), at) << "killed after " << micros << " us";
            EXPECT_EQ(paidBefore, 0) << "a battle already paid was offered again";
        }
        const int paid = StoredGold(run.dir);
        EXPECT_TRUE(paid == paidBefore || (paidBefore == 0 && paid == reward))
            << "killed after " << micros << " us: " << paidBefore << " then " << paid << " gold";
    }
    std::cout << "kills: " << kills << ", " << resumes << " of them cut a battle off and were resumed\n";
}

}  // namespace
