#pragma once
// One battle played by a child process of the game itself (headless unless asked otherwise), on
// a data folder of its own: how the campaign and the proof play stages, several at once when
// they may. The summary line of its event log is what comes back.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lw {

struct BattleOutcome {
    std::string result = "none";  // "win", "lose", or "none" when the run broke off
    int stars = 0;
    double goddessHp = 0;
    double timeLeft = 0;
    double gameTime = 0;
    double wallTime = 0;
    int powerSpent = 0;
};

class BattleProcess {
public:
    struct Request {
        std::filesystem::path dataDir;
        int land = 1, stage = 1;
        unsigned long long seed = 1;
        bool autoplay = true;  // false: nobody touches the screen
        bool headless = true;
    };

    /// Starts the battle; false when no process could be started.
    bool Start(const Request& request);
    /// Waits for it to end and reads its summary.
    BattleOutcome Finish();
    pid_t pid() const { return mPid; }
    /// The outcome of a finished child whose pid `waitpid` returned.
    BattleOutcome Read() const;

    /// Plays one battle to its end.
    static BattleOutcome Play(const Request& request);
    /// The summary line of an event log; a "none" outcome when there is none.
    static BattleOutcome ReadSummary(const std::filesystem::path& events);

private:
    pid_t mPid = -1;
    std::filesystem::path mEvents;
};

}  // namespace lw
