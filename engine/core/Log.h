#pragma once
// Debug log lines of the form "module: message". They never reach the player.

#include <functional>
#include <string>
#include <string_view>

namespace lw {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    /// Writes one line "module: message" to the sink (stderr unless replaced).
    static void Write(LogLevel level, std::string_view module, std::string_view message);
    static void Info(std::string_view module, std::string_view message) { Write(LogLevel::Info, module, message); }
    static void Warn(std::string_view module, std::string_view message) { Write(LogLevel::Warning, module, message); }
    static void Error(std::string_view module, std::string_view message) { Write(LogLevel::Error, module, message); }

    /// Like Warn, but only the first time this (module, key) pair is seen in the process.
    static void WarnOnce(std::string_view module, std::string_view key, std::string_view message);

    /// Replaces where lines go (tests capture them); an empty function restores stderr.
    using Sink = std::function<void(LogLevel, const std::string& line)>;
    static void SetSink(Sink sink);
    /// Drops lines below this level (Info by default; the headless runner raises it).
    static void SetMinimumLevel(LogLevel level);
    /// Forgets which WarnOnce keys were seen (for tests).
    static void ResetOnce();
};

}  // namespace lw
