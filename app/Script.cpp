/*
 * Reads an input script's text into a list of timed commands. Each line loses its '#' remark, is
 * split at whitespace and is checked against one row of the grammar table, which sets the number
 * and sort of its arguments. The first bad line ends the parse with no script at all. Its message
 * grows on the way out: ReadArguments gives the reason, Parse adds the line number and Load the
 * path. Commands stay in file order; their times are not sorted or compared here.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace lw {
namespace {

using Kind = ScriptCommand::Kind;

// Numbers may have fractions and Whole may not, though both are stored as doubles. Word is one
// token kept as text.
enum class Args { None, Numbers, Whole, Word };

struct Grammar {
    const char* name;
    Kind kind;
    Args args;
    int fewest;
    int most;
    const char* usage;  // for the arity message
};

// ReadArguments takes the first argument of a Word row unasked, so such a row needs a fewest of at
// least 1. NameOf searches by kind and returns the first match, so a kind should have one row.
constexpr Grammar kGrammar[] = {
    {"tap", Kind::Tap, Args::Numbers, 2, 2, "X Y"},
    {"press", Kind::Press, Args::Numbers, 2, 2, "X Y"},
    {"move", Kind::Move, Args::Numbers, 2, 2, "X Y"},
    {"release", Kind::Release, Args::Numbers, 2, 2, "X Y"},
    {"drag", Kind::Drag, Args::Numbers, 4, 5, "X1 Y1 X2 Y2 [SECONDS]"},
    {"key", Kind::Key, Args::Word, 1, 1, "escape|back"},
    {"place", Kind::Place, Args::Whole, 3, 3, "SLOT ROW COL"},
    {"tap-place", Kind::TapPlace, Args::Whole, 3, 3, "SLOT ROW COL"},
    {"tap-unit", Kind::TapUnit, Args::Whole, 2, 2, "ROW COL"},
    {"upgrade", Kind::Upgrade, Args::Whole, 2, 2, "ROW COL"},
    {"remove", Kind::Remove, Args::Whole, 2, 2, "ROW COL"},
    {"skill", Kind::Skill, Args::Whole, 3, 3, "K ROW COL"},
    {"tap-goddess", Kind::TapGoddess, Args::None, 0, 0, ""},
    {"ultimate", Kind::Ultimate, Args::None, 0, 0, ""},
    {"tap-timer", Kind::TapTimer, Args::None, 0, 0, ""},
    {"pause", Kind::Pause, Args::None, 0, 0, ""},
    {"speed", Kind::Speed, Args::None, 0, 0, ""},
    {"button", Kind::Button, Args::Word, 1, 1, "NAME"},
    {"screenshot", Kind::Screenshot, Args::Word, 1, 1, "FILE"},
    {"resize", Kind::Resize, Args::Whole, 2, 2, "WIDTH HEIGHT"},
    {"quit", Kind::Quit, Args::None, 0, 0, ""},
};

// The match is exact, case included. The pointer is into the constant table, so it stays valid.
const Grammar* Find(const std::string& name) {
    for (const Grammar& g : kGrammar)
        if (name == g.name) return &g;
    return nullptr;
}

// Screen pixels become floats and seconds stay doubles; far beyond any screen is a typo.
constexpr double kLargestNumber = 1e9;
constexpr double kLargestWhole = std::numeric_limits<std::int32_t>::max();
// The largest window side a resize asks for (SDL's own limit for a window).
constexpr double kLargestWindowSide = 16384;

// The whole token must be used up: "1e3" gives 1000, but "12px" stops at the p and is refused.
// "inf" and "nan" do parse, so isfinite turns them away.
std::optional<double> Number(const std::string& token) {
    double value = 0;
    const char* end = token.data() + token.size();
    const auto [stop, ec] = std::from_chars(token.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Checks one command's arguments into `command`; the reason when they do not fit.
std::string ReadArguments(const Grammar& g, const std::vector<std::string>& args, ScriptCommand& command) {
    const int count = static_cast<int>(args.size());
    if (count < g.fewest || count > g.most) {
        const std::string wanted =
            g.fewest == g.most ? std::to_string(g.fewest) : std::to_string(g.fewest) + " or " + std::to_string(g.most);
        std::string usage = g.usage[0] ? std::string(" (") + g.usage + ")" : std::string();
        return std::string(g.name) + " takes " + wanted + " argument" + (g.most == 1 ? "" : "s") + usage + ", got " +
               std::to_string(count);
    }
    if (g.args == Args::Word) {
        command.word = args.front();
        if (g.kind == Kind::Key && command.word != "escape" && command.word != "back")
            return "unknown key " + Quoted(command.word) + " (escape or back)";
        return {};
    }
    // A None row gets here with no arguments, since the count check allows it none, and the loop
    // does nothing.
    for (const std::string& token : args) {
        const auto value = Number(token);
        if (!value) return Quoted(token) + " is not a number";
        if (g.args == Args::Whole) {
            // The value is tested, not the spelling, so "3.0" passes as 3.
            if (std::floor(*value) != *value) return Quoted(token) + " is not a whole number";
            // Slots, rows, columns and skills become ints: nothing beyond them may pass as a wrapped one.
            if (std::fabs(*value) > kLargestWhole) return Quoted(token) + " is out of range";
        } else if (std::fabs(*value) > kLargestNumber) {
            return Quoted(token) + " is out of range";
        }
        command.numbers.push_back(*value);
    }
    // Each token has added exactly one number, so args[i] is the text of numbers[i] and the
    // message can quote what was typed.
    if (g.kind == Kind::Resize)
        for (std::size_t i = 0; i < command.numbers.size(); ++i)
            if (command.numbers[i] < 1 || command.numbers[i] > kLargestWindowSide)
                return "resize takes 1 to 16384 pixels a side, got " + args[i];
    // The fifth number is the optional SECONDS. Zero is accepted, and with four numbers there is
    // nothing to check.
    if (g.kind == Kind::Drag && command.numbers.size() == 5 && command.numbers[4] < 0)
        return "negative drag time " + args[4];
    return {};
}

}  // namespace

const char* Script::NameOf(ScriptCommand::Kind kind) {
    for (const Grammar& g : kGrammar)
        if (g.kind == kind) return g.name;
    return "?";
}

std::optional<Script> Script::Parse(std::istream& in, std::string& error) {
    Script script;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // The cut is made at the first '#' wherever it stands, so a file or object name cannot
        // contain one. The line was counted before this, so blank and remark lines keep the
        // reported numbers true to the file.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;

        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        // Three tokens are needed before tokens[2] is read and before the arguments are copied
        // from the fourth on. "at 2 pause" has exactly three and leaves the arguments empty.
        if (tokens[0] != "at" || tokens.size() < 3) return fail("expected \"at SECONDS COMMAND ...\"");
        const auto at = Number(tokens[1]);
        if (!at) return fail(Quoted(tokens[1]) + " is not a number of seconds");
        if (*at < 0) return fail("negative time " + tokens[1]);
        const Grammar* grammar = Find(tokens[2]);
        if (!grammar) return fail("unknown command " + Quoted(tokens[2]));

        // A fresh command for each line, because ReadArguments appends to its numbers.
        ScriptCommand command;
        command.line = lineNumber;
        command.at = *at;
        command.kind = grammar->kind;
        const std::vector<std::string> args(tokens.begin() + 3, tokens.end());
        if (const std::string why = ReadArguments(*grammar, args, command); !why.empty()) return fail(why);
        script.mCommands.push_back(std::move(command));
    }
    // A text with no commands gives an empty script, not an error.
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    // A folder opens as a stream that reads nothing, which would pass as an empty script.
    std::error_code ec;
    // With the error code a path that cannot be examined does not throw; it counts as no folder,
    // and opening it below decides.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + path + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    auto script = Parse(file, error);
    if (!script) error = "script " + path + " " + error;
    return script;
}

}  // namespace lw
