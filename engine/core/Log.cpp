/*
 * Formats log lines and hands them to a replaceable sink, or to stderr when none is set. Write
 * does the filtering and the output; WarnOnce records its key in a process-wide set, then goes
 * through Warn into Write. Sink, level and seen keys are function-local statics, created on first
 * use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace lw {
namespace {
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
LogLevel& minimum() {
    static LogLevel level = LogLevel::Info;
    return level;
}
std::set<std::string>& seen() {
    static std::set<std::string> keys;
    return keys;
}
// Clips are synthesised on a worker thread too, and synthesis may warn.
std::recursive_mutex& lock() {
    // Recursive because WarnOnce still holds the lock when Warn reaches Write, which takes it
    // again on the same thread.
    static std::recursive_mutex m;
    return m;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view module, std::string_view message) {
    const std::lock_guard<std::recursive_mutex> hold(lock());
    if (level < minimum()) return;
    std::string line;
    line.reserve(module.size() + message.size() + 2);
    line.append(module).append(": ").append(message);
    if (sink()) {
        sink()(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void Log::WarnOnce(std::string_view module, std::string_view key, std::string_view message) {
    std::string id(module);
    // The separator keeps pairs such as (ab, c) and (a, bc) from sharing an id.
    id.append("\x1f").append(key);
    const std::lock_guard<std::recursive_mutex> hold(lock());
    if (!seen().insert(std::move(id)).second) return;
    Warn(module, message);
}

void Log::SetSink(Sink s) { sink() = std::move(s); }
void Log::SetMinimumLevel(LogLevel level) { minimum() = level; }
void Log::ResetOnce() { seen().clear(); }

}  // namespace lw
