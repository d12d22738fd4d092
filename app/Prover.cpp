/*
 * Proves the game's difficulty by playing the chosen stages of five lands three times over, each
 * battle in a process of its own, and checking the outcomes against a set of rules. RunProver
 * first prepares a data folder for each battle, one after another because Progress works on global
 * state. RunAll then plays the battles side by side and fills in each Job's outcome. The outcomes
 * are printed as a table, the broken rules are listed below it, and the return value is 0 only
 * when there are none.
 */
#include "app/Prover.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/BattleProcess.h"
#include "app/Progress.h"
#include "engine/core/Log.h"
#include "game/data/DataConnector.h"
#include "game/data/DataService.h"
#include "game/data/NumberText.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// Played and Undefended start from the same progress, with and without the autoplayer; Less has
// the autoplayer play with the progress of a land earlier.
enum class Pass { Played, Undefended, Less };

// One battle: RunProver fills in the request and the progression before the run, and RunAll the
// outcome. The outcome keeps its initial value when the process does not start.
struct Job {
    Pass pass;
    int land, stage;
    BattleProcess::Request request;
    std::string progression;
    BattleOutcome outcome;
};

fs::path MakeTempDir() {
    // mkdtemp writes the real name over the six X's, so it needs a string it can change. Its
    // result points into that string, and the returned path copies it before the string goes away.
    std::string pattern = (fs::temp_directory_path() / "lw-prove-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Plays the jobs, `width` at once; each job's outcome is its own, whatever runs beside it.
void RunAll(std::vector<Job>& jobs, int width) {
    std::map<pid_t, std::size_t> running;
    // One per job, at the same index, and sized up front so that no element moves while its child
    // runs.
    std::vector<BattleProcess> processes(jobs.size());
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < width) {
            // A process that does not start is passed over, so one failure does not hold up the
            // rest.
            if (processes[next].Start(jobs[next].request)) running[processes[next].pid()] = next;
            ++next;
        }
        // Empty here when none of the remaining jobs started; waitpid would have no child of this
        // run to wait for.
        if (running.empty()) continue;
        int status = 0;
        // Waits for whichever child ends first, so a long battle does not keep the other places
        // idle. A pid that is not in the map is ignored.
        const pid_t done = waitpid(-1, &status, 0);
        if (done <= 0) break;
        if (const auto it = running.find(done); it != running.end()) {
            jobs[it->second].outcome = processes[it->second].Read();
            running.erase(it);
        }
    }
}

std::string Cell(const BattleOutcome& o) { return o.result; }

}  // namespace

int RunProver(const AppOptions& options) {
    // hardware_concurrency may return 0 when it cannot tell, hence at least 1.
    const int width = options.jobs ? *options.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<int> stages = options.proveStages ? *options.proveStages : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The order matters below: the curve takes the back as the last stage and splits the halves by
    // position. A duplicate would also prepare and play the same folder twice.
    std::sort(stages.begin(), stages.end());
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    const unsigned long long seed = options.seed.value_or(1);

    const fs::path root = MakeTempDir();
    Log::SetMinimumLevel(LogLevel::Warning);  // the setting up of each folder is not news
    // The stage clocks, for the share of the clock left.
    Progress::Load(root);
    std::map<std::pair<int, int>, double> clock;
    {
        const DataService db(DataConnector::kDatabaseFileName);
        for (int land = 1; land <= 5; ++land)
            for (const int stage : stages)
                if (const auto level = db.GetGameLevelById(GameStatic::mMapsId[static_cast<std::size_t>(land - 1)][static_cast<std::size_t>(stage - 1)]))
                    clock[{land, stage}] = NumberText::ToDouble(level->time).value_or(0);
    }
    Progress::Save();

    std::vector<Job> jobs;
    for (const Pass pass : {Pass::Played, Pass::Undefended, Pass::Less})
        for (int land = 1; land <= 5; ++land)
            for (const int stage : stages) {
                Job job{pass, land, stage, {}, {}, {}};
                // A folder for each battle, so that none shares its saved progress: the Less pass
                // of stage 3-7 gets "p2-3-7".
                job.request.dataDir = root / ("p" + std::to_string(static_cast<int>(pass)) + "-" + std::to_string(land) + "-" +
                                              std::to_string(stage));
                fs::create_directories(job.request.dataDir);
                job.request.land = land;
                job.request.stage = stage;
                job.request.seed = seed;
                job.request.autoplay = pass != Pass::Undefended;
                // One land less of progress: where this stage's player stood a land earlier (land 1:
                // a fresh player's first stage).
                Progress::Load(job.request.dataDir);
                // Under Less, stage 3-7 is played with the progress of a player about to play 2-7,
                // and each stage of land 1 with that of a player about to play 1-1.
                if (pass == Pass::Less) Progress::PlayerBefore(std::max(1, land - 1), land == 1 ? 1 : stage);
                else Progress::PlayerBefore(land, stage);
                // Read while GameStatic still holds this job's progress; the next Load resets it.
                job.progression = Progress::Describe();
                Progress::Save();
                jobs.push_back(std::move(job));
            }
    RunAll(jobs, width);

    // Points into `jobs`, so it is built only after the list has stopped growing.
    std::map<std::tuple<Pass, int, int>, const Job*> by;
    for (const Job& job : jobs) by[{job.pass, job.land, job.stage}] = &job;

    std::vector<std::string> broken;
    std::printf("%-5s %-5s %5s %7s %9s %11s %-34s %-10s %-6s\n", "stage", "won", "stars", "hp left", "time left",
                "power spent", "progression", "undefended", "less");
    for (int land = 1; land <= 5; ++land) {
        for (const int stage : stages) {
            const Job& p = *by[{Pass::Played, land, stage}];
            const Job& u = *by[{Pass::Undefended, land, stage}];
            const Job& l = *by[{Pass::Less, land, stage}];
            const double full = clock[{land, stage}];
            // The share of the stage's clock left: 20 of 80 seconds is 0.25, printed as 25%. A
            // stage without a readable time counts as 0 instead of dividing by it.
            const double share = full > 0 ? p.outcome.timeLeft / full : 0;
            const std::string name = std::to_string(land) + "-" + std::to_string(stage);
            std::printf("%-5s %-5s %5d %7.1f %5.0f %2.0f%% %11d %-34s %-10s %-6s\n", name.c_str(), Cell(p.outcome).c_str(),
                        p.outcome.stars, p.outcome.goddessHp, p.outcome.timeLeft, 100 * share, p.outcome.powerSpent,
                        p.progression.c_str(), Cell(u.outcome).c_str(), Cell(l.outcome).c_str());
            if (p.outcome.result != "win") broken.push_back(name + " is not won by the autoplayer with the progress a player has by then");
            if (u.outcome.result != "lose") broken.push_back(name + " is not lost undefended");
        }
        bool lostWithLess = false;
        // One stage not won is enough for the land to pass, and a result other than "win" counts
        // as not won.
        for (const int stage : stages) lostWithLess = lostWithLess || by[{Pass::Less, land, stage}]->outcome.result != "win";
        if (!lostWithLess) broken.push_back("land " + std::to_string(land) + " is won throughout with one land less of progress");

        // The curve, on the stages played: the last ends lowest, the second half below the first.
        if (stages.size() < 2) continue;
        const auto hp = [&](int stage) { return by[{Pass::Played, land, stage}]->outcome.goddessHp; };
        const auto left = [&](int stage) {
            const double full = clock[{land, stage}];
            return full > 0 ? by[{Pass::Played, land, stage}]->outcome.timeLeft / full : 0.0;
        };
        const int last = stages.back();
        for (const int stage : stages) {
            if (stage == last) continue;
            // More HP or time left means an easier win, so each earlier stage must end with at
            // least as much of both as the last one; a tie is allowed.
            if (hp(stage) < hp(last) || left(stage) < left(last))
                broken.push_back("land " + std::to_string(land) + ": stage " + std::to_string(stage) +
                                 " ends harder than the last stage");
        }
        // With an odd count the middle stage goes to the second half: 5 stages split into 2 and 3.
        // Each value is divided by the size of its half, so the sums are averages and halves of
        // unequal size compare fairly.
        const std::size_t half = stages.size() / 2;
        double hpFirst = 0, hpSecond = 0, leftFirst = 0, leftSecond = 0;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            (i < half ? hpFirst : hpSecond) += hp(stages[i]) / static_cast<double>(i < half ? half : stages.size() - half);
            (i < half ? leftFirst : leftSecond) += left(stages[i]) / static_cast<double>(i < half ? half : stages.size() - half);
        }
        if (hpSecond > hpFirst || leftSecond > leftFirst)
            broken.push_back("land " + std::to_string(land) + ": its second half does not end lower than its first");
    }
    for (const std::string& why : broken) std::printf("rule broken: %s\n", why.c_str());
    std::printf("%s\n", broken.empty() ? "proof holds" : "proof fails");
    std::error_code ignored;
    // Setting LW_KEEP, to whatever value, keeps the folders for a look afterwards. A failed
    // removal neither throws nor changes the verdict.
    if (!std::getenv("LW_KEEP")) fs::remove_all(root, ignored);
    return broken.empty() ? 0 : 1;
}

}  // namespace lw
