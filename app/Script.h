#pragma once
// An input script: one command a line, "at SECONDS COMMAND ARGS...", SECONDS being unscaled time
// since the first scene started. "#" starts a comment; blank lines are skipped. The whole file is
// checked before anything runs, so a typo on the last line never wastes a long run.

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace lw {

struct ScriptCommand {
    enum class Kind {
        // Raw pointer input in logical screen pixels, and keys.
        Tap, Press, Move, Release, Drag, Key,
        // Helpers that find the screen position of a game object.
        Place, TapPlace, TapUnit, Upgrade, Remove, Skill, TapGoddess, Ultimate, TapTimer, Pause, Speed, Button,
        // The run itself.
        Screenshot, Resize, Quit,
    };
    int line = 0;
    double at = 0;
    Kind kind = Kind::Tap;
    /// The numbers after the command, in order (screen pixels, slots, rows, columns, seconds).
    std::vector<double> numbers;
    /// The word argument: the key, the button's object name or the screenshot file.
    std::string word;
};

class Script {
public:
    /// Every command of `in`, in file order; nullopt with `error` set to "line N: what is wrong"
    /// at the first malformed line.
    static std::optional<Script> Parse(std::istream& in, std::string& error);
    /// Parse of a file; the error names the file.
    static std::optional<Script> Load(const std::string& path, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return mCommands; }

    /// The script's name of a command ("tap", "tap-unit", ...).
    static const char* NameOf(ScriptCommand::Kind kind);

private:
    std::vector<ScriptCommand> mCommands;
};

}  // namespace lw
