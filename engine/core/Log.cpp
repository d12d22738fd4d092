#include "engine/core/Log.h"

#include <cstdio>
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
}  // namespace

void Log::Write(LogLevel level, std::string_view module, std::string_view message) {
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
    id.append("\x1f").append(key);
    if (!seen().insert(std::move(id)).second) return;
    Warn(module, message);
}

void Log::SetSink(Sink s) { sink() = std::move(s); }
void Log::SetMinimumLevel(LogLevel level) { minimum() = level; }
void Log::ResetOnce() { seen().clear(); }

}  // namespace lw
