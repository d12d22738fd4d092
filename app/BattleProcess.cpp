/*
 * Plays a battle in a child process running this same executable and reads the result from the
 * event log in the child's data folder. Start returns without waiting, so several battles can run
 * at once. Finish waits and then reads, while Read suits a caller that has already waited for the
 * child.
 */
#include "app/BattleProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

extern char** environ;

namespace lw {

bool BattleProcess::Start(const Request& r) {
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    mEvents = r.dataDir / "events.jsonl";
    std::vector<std::string> args{exe,       "--data-dir", r.dataDir.string(), "--land",
                                  std::to_string(r.land), "--stage", std::to_string(r.stage),
                                  "--seed",  std::to_string(r.seed), "--events", mEvents.string()};
    if (r.headless) args.push_back("--headless");
    if (r.autoplay) args.push_back("--autoplay");
    std::vector<char*> argv;
    // These pointers reach into the strings of args, which must not change or go away before the
    // spawn. The list has to end with a null.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // What a battle says on its standard streams stays in its folder.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = (r.dataDir / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failed = posix_spawn(&mPid, exe.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The pid is unspecified after a failed spawn; -1 makes Finish skip the wait.
    if (failed) mPid = -1;
    return !failed;
}

BattleOutcome BattleProcess::Finish() {
    if (mPid > 0) {
        int status = 0;
        waitpid(mPid, &status, 0);
    }
    return Read();
}

BattleOutcome BattleProcess::Read() const { return ReadSummary(mEvents); }

BattleOutcome BattleProcess::Play(const Request& request) {
    BattleProcess process;
    if (!process.Start(request)) return {};
    return process.Finish();
}

BattleOutcome BattleProcess::ReadSummary(const std::filesystem::path& events) {
    BattleOutcome outcome;
    std::ifstream in(events);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    // With exceptions off, a missing, empty or cut-off log gives a value that is not an object, so
    // the default "none" outcome is returned.
    const nlohmann::json summary = nlohmann::json::parse(last, nullptr, false);
    if (!summary.is_object() || summary.value("event", "") != "summary") return outcome;
    outcome.result = summary.value("result", "none");
    outcome.stars = summary.value("stars", 0);
    outcome.goddessHp = summary.value("goddessHp", 0.0);
    outcome.timeLeft = summary.value("timeLeft", 0.0);
    outcome.gameTime = summary.value("gameTime", 0.0);
    outcome.wallTime = summary.value("wallTime", 0.0);
    outcome.powerSpent = summary.value("powerSpent", 0);
    return outcome;
}

}  // namespace lw
