#pragma once
// The run's event log: one JSON line per thing that happens ({"t": game seconds, "event": name,
// ...fields}), told by the battle's hooks, the currency and save events and the run loop, and one
// closing summary line. The only place that writes JSON, as its header is slow to compile. The
// output is flushed at every round and with the summary, so a run killed midway keeps what it did.

#include <memory>
#include <ostream>
#include <string>

namespace lw {

class EventLog {
public:
    /// Listens to every hook for the life of the log; writes nothing when `out` is null (the
    /// counts for the summary are kept all the same).
    explicit EventLog(std::ostream* out);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    /// The active scene is now `name`.
    void SceneChanged(const std::string& name);
    /// A script command at `line` found nothing to act on.
    void Missed(int line, const std::string& command, const std::string& why);
    /// A battle that was cut off has been played up to `frame` and is the player's again.
    void Resumed(long long frame, const std::string& checksum);
    /// The closing line: result of the battle, times, the Goddess's HP, power, rounds, kills, the
    /// stars of a won stage and the battle's checksum.
    void WriteSummary(double wallTime);
    /// True once a write to the output has failed (a full disk, a closed pipe).
    bool WriteFailed() const;

private:
    struct Hooks;
    std::unique_ptr<Hooks> mHooks;
};

}  // namespace lw
