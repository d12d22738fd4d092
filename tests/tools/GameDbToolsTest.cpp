// Runs the database tools as the build does, on the shipped database and on small broken copies.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The test runs in the build folder; the environment names both folders when it gets through.
fs::path BinaryDir() {
    const char* dir = std::getenv("LANEWATCH_BINARY_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}
// Two sources are tried in order: the environment variable, then the source path that CMake
// recorded in the build folder's cache. If neither gives one, the result is an empty path, and
// SetUp stops the test when assets/db is not found from there.
fs::path SourceDir() {
    if (const char* dir = std::getenv("LANEWATCH_SOURCE_DIR")) return dir;
    std::ifstream cache(BinaryDir() / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);) {
        // Searching backwards from position 0 can only match at position 0, so this is a "starts
        // with" test. What follows the '=' is the folder, taken as it stands.
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    }
    return {};
}

// exitCode stays -1 when the tool could not be started or did not exit normally. No test expects
// -1, so such a run fails the exit code check.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// Goes through the shell, so the program and each argument are put in single quotes: a path with
// spaces stays one argument. The call blocks until the tool closes its output and ends.
ToolRun RunTool(const std::string& tool, const std::vector<fs::path>& args) {
    std::string command = "'" + (BinaryDir() / "tools" / tool).string() + "'";
    for (const fs::path& arg : args) command += " '" + arg.string() + "'";
    // popen reads standard output only. Joining stderr to it lets the tests check messages
    // whichever stream the tool uses.
    command += " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, got);
    // pclose returns a wait status, not the exit code, so it has to be unpacked before it can be
    // compared with 0, 1 or 2.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Gives each test its own temporary folder, so that mistakes are made in copies and the built
// database is only read.
class GameDbTools : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(BinaryDir() / "tools" / "lw_gamedb_check")) << "run from the build folder";
        ASSERT_TRUE(fs::exists(SourceDir() / "assets" / "db")) << "no source folder";
        std::string pattern = (fs::temp_directory_path() / "lw-tools-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place. It therefore needs the string's own
        // writable buffer, and pattern holds the created folder's name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        mBuilt = BinaryDir() / "assets" / "gamedb_00.db";
    }
    void TearDown() override { fs::remove_all(mFolder); }

    /// A copy of the shipped database with one mistake made in it.
    fs::path BrokenCopy(const std::string& sql) {
        const fs::path copy = mFolder / "broken.db";
        // Every call writes the same file name, starting again from the built database. Mistakes
        // do not add up from one call to the next, but a path returned earlier then points at the
        // newer copy.
        fs::copy_file(mBuilt, copy, fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(copy.string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        // SQLITE_OK only says that the statement ran. An UPDATE or DELETE whose WHERE matches no
        // row also succeeds and leaves the copy intact, so the ids used in the breaches must exist
        // in the shipped database.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        return copy;
    }

    fs::path mFolder, mBuilt;
};

TEST_F(GameDbTools, TheShippedDatabasePassesTheChecker) {
    const ToolRun run = RunTool("lw_gamedb_check", {mBuilt});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // A pass is silent: with stderr joined in, even a warning beside exit code 0 fails here.
    EXPECT_TRUE(run.output.empty()) << run.output;
}

// The game finds units, skills, stages and rounds by key many times while a stage loads: each
// such lookup of the shipped database is a seek on an index, not a scan.
TEST_F(GameDbTools, LookupsByKeyUseAnIndex) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(mBuilt.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const char* query : {"SELECT * FROM unit WHERE id = '2001' ORDER BY rowid LIMIT 1",
                              "SELECT * FROM skill WHERE id = 's1' ORDER BY rowid LIMIT 1",
                              "SELECT * FROM gameLevel WHERE id = '1011' ORDER BY rowid LIMIT 1",
                              "SELECT * FROM enemyCreater WHERE gameLevelId = '1011' ORDER BY rowid"}) {
        std::string plan;
        sqlite3_stmt* stmt = nullptr;
        // EXPLAIN QUERY PLAN makes SQLite describe how it would run the query instead of running
        // it. The fourth column, index 3, holds the readable text, for example a SEARCH of a table
        // USING INDEX, while a plain table scan names no index.
        ASSERT_EQ(sqlite3_prepare_v2(db, (std::string("EXPLAIN QUERY PLAN ") + query).c_str(), -1, &stmt, nullptr), SQLITE_OK);
        while (sqlite3_step(stmt) == SQLITE_ROW) plan += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3));
        sqlite3_finalize(stmt);
        EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << query << ": " << plan;
    }
    sqlite3_close(db);
}

// One mistake, as the SQL that makes it, and a piece of the message it must cause.
struct Breach {
    const char* sql;
    const char* named;  // what the checker's line must say
};

TEST_F(GameDbTools, EachBreachIsReportedNamingTheRow) {
    // Most entries change one value and keep the rest valid, so that one rule is tested at a time.
    // In '10310;99999' only the second skill is unknown, which shows that the whole list is
    // checked, not just its start.
    const Breach breaches[] = {
        {"UPDATE unit SET skill = '10310;99999' WHERE id = '1031'", "(id '1031'): skill '99999' has no skill row"},
        {"UPDATE enemyCreater SET way3 = '0,2000;1500' WHERE id = '101002'",
         "(id '101002'): way3 entry '1500' has no unit id"},
        {"UPDATE enemyCreater SET way3 = 'soon,2000' WHERE id = '101002'", "(id '101002'): way3 entry 'soon,2000'"},
        {"UPDATE enemyCreater SET way3 = '0,2999' WHERE id = '101002'", "unit '2999' has no unit row"},
        {"UPDATE enemyCreater SET way2 = '0,1031' WHERE id = '101002'", "unit '1031' is not an enemy"},
        {"UPDATE enemyCreater SET specilUnitList = '0,2001' WHERE id = '101002'", "special units are"},
        {"UPDATE enemyCreater SET way1 = NULL WHERE id = '101003'", "(id '101003'): way1 is NULL"},
        {"DELETE FROM enemyCreater WHERE gameLevelId = '1015'", "stage '1015' has no round"},
        {"DELETE FROM gameLevel WHERE id = '1059'", "stage '1059' is missing"},
        {"UPDATE gameLevel SET goddessId = '3009' WHERE id = '1020'", "(id '1020'): goddessId '3009'"},
        {"UPDATE gameLevel SET unitcreater = '2,1,1099' WHERE id = '1013'", "(id '1013'): unitcreater entry '2,1,1099'"},
        {"UPDATE skill SET animationDetailId = 'x' WHERE id = '10310'", "(id '10310'): animationDetailId 'x'"},
        {"DELETE FROM unit WHERE id = '1163'", "'1163' is missing"},
        {"DELETE FROM talentDetail WHERE id = '4030'", "talent '4030' of dialog slot 29 is missing"},
        {"DELETE FROM heroDetail WHERE id = '12'", "heroDetail: 11 rows"},
        {"UPDATE unit SET _as = '1,5' WHERE id = '2000'", "(id '2000'): _as '1,5' is not a number"},
        {"ALTER TABLE resource DROP COLUMN resType", "resource: column 6"},
        {"DROP TABLE skill", "missing table 'skill'"},
    };
    for (const Breach& breach : breaches) {
        const ToolRun run = RunTool("lw_gamedb_check", {BrokenCopy(breach.sql)});
        // Exit code 1 means a database that opened but breaks a rule; a file that cannot be read
        // as one gives 2, as the next test expects.
        EXPECT_EQ(run.exitCode, 1) << breach.sql << "\n" << run.output;
        EXPECT_NE(run.output.find(breach.named), std::string::npos) << breach.sql << "\n" << run.output;
    }
}

TEST_F(GameDbTools, AFileThatIsNoDatabaseIsOneClearLine) {
    const fs::path junk = mFolder / "junk.db";
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the checker starts.
    std::ofstream(junk) << std::string(2048, 'j');
    for (const fs::path& file : {junk, mFolder / "absent.db"}) {
        const ToolRun run = RunTool("lw_gamedb_check", {file});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
        // The first newline must be the last character, which means exactly one line. With no
        // output at all both sides would wrap to the same value and match, so the check above,
        // that the path is named, is needed too.
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

TEST_F(GameDbTools, TheBuilderNamesTheSourceFileAtFault) {
    struct Case {
        const char* file;
        // A plain function pointer is enough because the lambdas below capture nothing. Each takes
        // the whole text of the CSV file and returns the damaged one.
        std::string (*edit)(std::string csv);
        const char* named;
    };
    const Case cases[] = {
        {"unit.csv",
         [](std::string csv) { return csv.replace(csv.find(",_as,"), 5, ",as,"); },
         "unit.csv: header column 7 is 'as', expected '_as'"},
        {"talentDetail.csv", [](std::string csv) { return csv + "4061,attack_99\n"; }, "talentDetail.csv line 62"},
        {"heroDetail.csv", [](std::string csv) { return csv + "13,\"Zed,0,0,0,0,0,0\n"; }, "never closed"},
    };
    for (const Case& c : cases) {
        const fs::path source = mFolder / "src";
        // Starts from a clean copy of the sources each time; otherwise the damage of the case
        // before would still be there and could be reported first.
        fs::remove_all(source);
        fs::copy(SourceDir() / "assets" / "db", source);
        std::ifstream in(source / c.file);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        in.close();
        // The text was read in full before this line empties the file. The unnamed stream is
        // flushed and closed here, before the builder reads the folder.
        std::ofstream(source / c.file, std::ios::trunc) << c.edit(text);

        const ToolRun run = RunTool("lw_gamedb_build", {source, mFolder / "out.db"});
        EXPECT_EQ(run.exitCode, 1) << c.named << "\n" << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }

    // The source as committed builds a database the checker accepts.
    const ToolRun build = RunTool("lw_gamedb_build", {SourceDir() / "assets" / "db", mFolder / "fresh.db"});
    // Fatal, because without a finished build the check below would only report a missing file.
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_EQ(RunTool("lw_gamedb_check", {mFolder / "fresh.db"}).exitCode, 0);
}

}  // namespace
