// The input script's lines: what each good line reads as, and that every kind of bad line stops
// the script with its line number before anything runs.
#include "app/Script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lw {
namespace {

using Kind = ScriptCommand::Kind;

// Parses from memory, so errors begin with "line N:" and carry no file name. An empty result means
// the text was refused and `error` says why.
std::optional<Script> ParseText(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return Script::Parse(in, error);
}

TEST(ScriptTest, GoodLinesReadAsTheirCommands) {
    // `numbers` and `word` are compared whole, so a command that takes no arguments must leave
    // both empty.
    struct Case {
        const char* line;
        Kind kind;
        double at;
        std::vector<double> numbers;
        std::string word;
    };
    // The two drags differ only in the optional seconds: left out, the list has four numbers and
    // no default is filled in, while an explicit 0 is kept as a fifth. The press line also covers
    // leading spaces, repeated spaces and a trailing comment.
    const Case cases[] = {
        {"at 0 tap 10 20", Kind::Tap, 0, {10, 20}, ""},
        {"  at 1.5   press 640.5 360   # held from here", Kind::Press, 1.5, {640.5, 360}, ""},
        {"at 2 move 0 0", Kind::Move, 2, {0, 0}, ""},
        {"at 2 release 1280 720", Kind::Release, 2, {1280, 720}, ""},
        {"at 3 drag 1 2 3 4", Kind::Drag, 3, {1, 2, 3, 4}, ""},
        {"at 3 drag 1 2 3 4 0", Kind::Drag, 3, {1, 2, 3, 4, 0}, ""},
        {"at 4 key escape", Kind::Key, 4, {}, "escape"},
        {"at 4 key back", Kind::Key, 4, {}, "back"},
        {"at 5 place 0 4 12", Kind::Place, 5, {0, 4, 12}, ""},
        {"at 5 tap-place 1 2 3", Kind::TapPlace, 5, {1, 2, 3}, ""},
        {"at 5 tap-unit 2 3", Kind::TapUnit, 5, {2, 3}, ""},
        {"at 5 upgrade 2 3", Kind::Upgrade, 5, {2, 3}, ""},
        {"at 5 remove 2 3", Kind::Remove, 5, {2, 3}, ""},
        {"at 5 skill 3 0 7", Kind::Skill, 5, {3, 0, 7}, ""},
        {"at 6 tap-goddess", Kind::TapGoddess, 6, {}, ""},
        {"at 6 ultimate", Kind::Ultimate, 6, {}, ""},
        {"at 6 tap-timer", Kind::TapTimer, 6, {}, ""},
        {"at 6 pause", Kind::Pause, 6, {}, ""},
        {"at 6 speed", Kind::Speed, 6, {}, ""},
        {"at 7 button btnFinish", Kind::Button, 7, {}, "btnFinish"},
        {"at 7 screenshot shots/end.png", Kind::Screenshot, 7, {}, "shots/end.png"},
        {"at 8 resize 1024 768", Kind::Resize, 8, {1024, 768}, ""},
        {"at 90 quit", Kind::Quit, 90, {}, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto script = ParseText(c.line, error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        // Has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(script->commands().size(), 1u) << c.line;
        const ScriptCommand& got = script->commands().front();
        EXPECT_EQ(got.kind, c.kind) << c.line;
        // Exact comparison is fine here: the times are whole numbers or 1.5, which a double holds
        // exactly.
        EXPECT_EQ(got.at, c.at) << c.line;
        EXPECT_EQ(got.numbers, c.numbers) << c.line;
        EXPECT_EQ(got.word, c.word) << c.line;
        EXPECT_EQ(got.line, 1) << c.line;
    }
}

TEST(ScriptTest, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    std::string error;
    const auto script = ParseText("# a battle\n\n   \nat 5 pause\n# later\nat 1 speed   # earlier is fine\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands().size(), 2u);
    EXPECT_EQ(script->commands()[0].line, 4);
    EXPECT_EQ(script->commands()[1].line, 6);
    EXPECT_EQ(script->commands()[1].at, 1);
}

// Messages are compared in full, so changing the wording or an argument hint in the parser means
// changing this table too.
TEST(ScriptTest, EachKindOfBadLineIsNamedWithItsLineNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The range cases sit just past the limits of a 32-bit int: 4294967296 is 2 to the 32nd and
    // would wrap to 0 if merely cut down, and -2147483649 is one below the smallest value. 1e300
    // is a finite double, yet still refused as a coordinate. "nan" and "inf" are refused as not
    // being numbers at all.
    const Case cases[] = {
        {"at -1 tap 1 2", "line 3: negative time -1"},
        {"tap 1 2", "line 3: expected \"at SECONDS COMMAND ...\""},
        {"at 1", "line 3: expected \"at SECONDS COMMAND ...\""},
        {"at soon tap 1 2", "line 3: \"soon\" is not a number of seconds"},
        {"at nan tap 1 2", "line 3: \"nan\" is not a number of seconds"},
        {"at 1 jump 1 2", "line 3: unknown command \"jump\""},
        {"at 1 tap 1", "line 3: tap takes 2 arguments (X Y), got 1"},
        {"at 1 tap 1 2 3", "line 3: tap takes 2 arguments (X Y), got 3"},
        {"at 1 tap 1 y", "line 3: \"y\" is not a number"},
        {"at 1 tap 1 inf", "line 3: \"inf\" is not a number"},
        {"at 1 drag 1 2 3 4 5 6", "line 3: drag takes 4 or 5 arguments (X1 Y1 X2 Y2 [SECONDS]), got 6"},
        {"at 1 drag 1 2 3 4 -0.5", "line 3: negative drag time -0.5"},
        {"at 1 place 1 2.5 3", "line 3: \"2.5\" is not a whole number"},
        {"at 1 place 1 4294967296 1", "line 3: \"4294967296\" is out of range"},
        {"at 1 skill -2147483649 1 1", "line 3: \"-2147483649\" is out of range"},
        {"at 1 tap 1e300 2", "line 3: \"1e300\" is out of range"},
        {"at 1 upgrade 2", "line 3: upgrade takes 2 arguments (ROW COL), got 1"},
        {"at 1 key f1", "line 3: unknown key \"f1\" (escape or back)"},
        {"at 1 button", "line 3: button takes 1 argument (NAME), got 0"},
        {"at 1 quit now", "line 3: quit takes 0 arguments, got 1"},
        {"at 1 resize 1280", "line 3: resize takes 2 arguments (WIDTH HEIGHT), got 1"},
        {"at 1 resize 0 720", "line 3: resize takes 1 to 16384 pixels a side, got 0"},
        {"at 1 resize 1280 20000", "line 3: resize takes 1 to 16384 pixels a side, got 20000"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The bad line comes third, after a good command and a comment, so the number in the
        // message proves that comments are counted. The good lines around it must not save the
        // script: one bad line leaves no result.
        EXPECT_FALSE(ParseText(std::string("at 0 pause\n# fine so far\n") + c.line + "\nat 2 speed\n", error)) << c.line;
        EXPECT_EQ(error, c.message) << c.line;
    }
}

TEST(ScriptTest, LoadNamesTheFileInItsErrors) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("lw_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "bad.txt").string();
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Load reads it.
    std::ofstream(path) << "at 1 tap 1 2\nat 2 fly\n";
    std::string error;
    EXPECT_FALSE(Script::Load(path, error));
    // Same message as from Parse, with the path put in front and no colon between path and line
    // number.
    EXPECT_EQ(error, "script " + path + " line 2: unknown command \"fly\"");
    EXPECT_FALSE(Script::Load((dir / "missing.txt").string(), error));
    EXPECT_EQ(error, "cannot read the script " + (dir / "missing.txt").string());
    // A folder gets its own message, apart from that of a file that cannot be read.
    EXPECT_FALSE(Script::Load(dir.string(), error));
    EXPECT_EQ(error, "the script " + dir.string() + " is a folder, not a file");
    // The checks above are EXPECTs, which do not leave the test, so the folder is removed even
    // when one fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lw
