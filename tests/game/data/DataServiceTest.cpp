/*
 * Checks how the game database gets from the packaged folder to the data folder, and what happens
 * when either file is bad. Each case prepares the packaged file, constructs a DataService, which
 * does the copying and checking there and then, and looks at the files, the queries and the
 * captured error lines. A later start is played by constructing a second service on the same
 * folders. Most tests use a small database written on the spot; the damage cases and the last test
 * need the full one from the build.
 */
#include "game/data/DataService.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameDbFixture.h"

namespace lw::test {
namespace {

// The packaged file and its copy have the same name; only the folder tells them apart.
constexpr std::string_view kFile = "gamedb_00.db";

// Unit 2001 appears twice with different values, so a test can tell which row a lookup returned.
const std::string kRows =
    "INSERT INTO unit (id, _as, atk) VALUES ('2001', '1000', '8'), ('2001', '5', '99');"
    "INSERT INTO gameLevel (id, goddessId) VALUES ('1010', '3001');"
    // Three rounds of stage 1010 stored in this order, their roundIds out of order, with a round of
    // another stage between them.
    "INSERT INTO enemyCreater (id, gameLevelId, roundId) VALUES"
    " ('a', '1010', '3'), ('x', '1011', '1'), ('b', '1010', '1'), ('c', '1010', '2');"
    "INSERT INTO talentDetail (id, name) VALUES ('4002', 'armor_1'), ('4001', 'attack_1');";

using DataService_ = DataFolders;

TEST_F(DataService_, FirstStartCopiesThePackagedDatabaseAndReadsIt) {
    WriteGameDb(mPackaged / kFile, kRows);
    DataService service(kFile);

    ASSERT_TRUE(service.IsOpen()) << service.Error();
    EXPECT_TRUE(service.Error().empty());
    EXPECT_EQ(service.Path(), mData / kFile);
    // The copy is byte for byte, not a database rebuilt from its rows.
    EXPECT_EQ(ReadBytes(mData / kFile), ReadBytes(mPackaged / kFile));
    // The .part name must be gone once the copy is complete.
    EXPECT_FALSE(std::filesystem::exists(mData / "gamedb_00.db.part"));

    // First matching row wins; a missing id is none.
    const auto unit = service.GetUnitById("2001");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->atk, "8");
    // The column holds the text "1000"; read as a number and divided by 1000 it gives 1.
    EXPECT_FLOAT_EQ(unit->GetAs() / 1000.0f, 1.0f);
    EXPECT_FALSE(service.GetUnitById("2002"));
    // The whole text is taken as an id to look for. If it became part of the SQL, the OR would
    // match every row and return a unit.
    EXPECT_FALSE(service.GetUnitById("2001' OR '1'='1"));
    EXPECT_EQ(service.GetGameLevelById("1010")->goddessId, "3001");
}

TEST_F(DataService_, RoundsAndWholeTablesComeInStoredOrder) {
    WriteGameDb(mPackaged / kFile, kRows);
    DataService service(kFile);

    std::vector<std::string> ids;
    for (const enemyCreater& row : service.GetEnemyCreaterByIdGameLevel("1010")) ids.push_back(row.id);
    // The ids show stored order: their roundIds are 3, 1 and 2, and the row of stage 1011 lying
    // between them is left out.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(service.GetEnemyCreaterByIdGameLevel("1099").empty());

    const auto talents = service.GetAllTalent();
    ASSERT_EQ(talents.size(), 2u);
    // 4002 is stored ahead of 4001, so a table sorted by id would fail here.
    EXPECT_EQ(talents[0].id, "4002");
    // Four rows, because the whole table includes the round of stage 1011.
    EXPECT_EQ(service.GetAllEnemyCreater().size(), 4u);
}

TEST_F(DataService_, LaterStartsNeverReplaceTheCopy) {
    WriteGameDb(mPackaged / kFile, kRows);
    { DataService first(kFile); }
    const std::string installed = ReadBytes(mData / kFile);

    // A newer packaged file does not reach a device that already has a copy.
    std::filesystem::remove(mPackaged / kFile);
    // The old package had to be removed first: WriteGameDb opens whatever file is there, and
    // creating tables that already exist would fail.
    WriteGameDb(mPackaged / kFile, "INSERT INTO unit (id, atk) VALUES ('2001', '500');");
    DataService second(kFile);

    ASSERT_TRUE(second.IsOpen());
    // 8 is the attack in the first package; 500 would mean that the copy had been replaced.
    EXPECT_EQ(second.GetUnitById("2001")->atk, "8");
    EXPECT_EQ(ReadBytes(mData / kFile), installed);
}

// One way for a package to be unusable. `make` leaves the bad file at the given path, or no file
// at all.
struct BadPackage {
    const char* name;
    void (*make)(const std::filesystem::path& packagedFile);
    const char* expected;  // part of the one-line error
};

class DataServiceBadPackage : public DataFolders, public ::testing::WithParamInterface<BadPackage> {};

TEST_P(DataServiceBadPackage, FailsWithOneClearLineAndInstallsNothing) {
    // Must run before the service is constructed, since the constructor already tries to install
    // the package.
    GetParam().make(mPackaged / kFile);
    DataService service(kFile);

    EXPECT_FALSE(service.IsOpen());
    EXPECT_NE(service.Error().find("gamedb_00.db"), std::string::npos) << service.Error();
    EXPECT_NE(service.Error().find(GetParam().expected), std::string::npos) << service.Error();
    EXPECT_EQ(service.Error().find('\n'), std::string::npos);
    // One failure gives one log line, and that line contains the same text as Error().
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find(service.Error()), std::string::npos);
    // Nothing half-made is left for the next start to trust.
    EXPECT_FALSE(std::filesystem::exists(mData / kFile));
    EXPECT_FALSE(std::filesystem::exists(mData / "gamedb_00.db.part"));
    // A failed service answers every query with nothing.
    EXPECT_FALSE(service.GetUnitById("2001"));
    // The lists come back empty and the single lookup gives none, so a caller needs no separate
    // check before asking.
    EXPECT_TRUE(service.GetEnemyCreaterByIdGameLevel("1010").empty());
    EXPECT_TRUE(service.GetAllHeroDetail().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataServiceBadPackage,
    ::testing::Values(
        BadPackage{"Missing", [](const std::filesystem::path&) {}, "no packaged database"},
        BadPackage{"NotSqlite",
                   [](const std::filesystem::path& f) { WriteBytes(f, std::string(4096, 'x')); },
                   "not an SQLite database"},
        BadPackage{"MissingTable", [](const std::filesystem::path& f) { WriteGameDb(f, kRows, "skill"); },
                   "missing table 'skill'"},
        BadPackage{"CutShort",
                   [](const std::filesystem::path& f) {
                       // Starts from a sound database and keeps its first half, so the file still
                       // begins like SQLite but its pages run out.
                       WriteGameDb(f, kRows);
                       const std::string whole = ReadBytes(f);
                       WriteBytes(f, whole.substr(0, whole.size() / 2));
                   },
                   "packaged database"}),
    [](const auto& info) { return std::string(info.param.name); });

// The database made by the build: under LANEWATCH_BINARY_DIR if that is set, otherwise under the
// folder the test is run from.
std::filesystem::path ShippedDatabase() {
    const char* env = std::getenv("LANEWATCH_BINARY_DIR");
    const std::filesystem::path binary = env ? std::filesystem::path(env) : std::filesystem::current_path();
    return binary / "assets" / kFile;
}

// Runs `sql` on a copy of `file`.
void Damage(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT here leaves only this helper; the test that called it goes on.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closed before the caller reads the file's bytes or starts a service on it.
    sqlite3_close(db);
}

// One kind of damage done to an installed copy, with the text that the log must then contain.
struct DamagedCopy {
    const char* name;
    void (*damage)(const std::filesystem::path& copy);
    const char* problem;   // in the first line
    // nullptr where the damage is to the file or its tables, and so no single row can be named.
    const char* rowLine;   // a further line naming table, row and column, or none
};

class DataServiceDamagedCopy : public DataFolders, public ::testing::WithParamInterface<DamagedCopy> {};

// Whatever happened to the copy, the next start finds it, sets it aside whole and plays from a
// fresh copy of the package; the damaged file is kept for whoever wants to look at it.
TEST_P(DataServiceDamagedCopy, IsSetAsideAndCopiedAgainFromThePackage) {
    // The full database rather than the small fixture: these cases expect the fresh copy to hold
    // all 50 stages.
    std::filesystem::copy_file(ShippedDatabase(), mPackaged / kFile);
    { DataService first(kFile); }
    // The first service has been destroyed by now, so the file is changed while nobody has it
    // open.
    GetParam().damage(mData / kFile);
    // Read after the damage, to compare with the file set aside.
    const std::string damaged = ReadBytes(mData / kFile);
    // Drops what the first start logged, so that mErrors[0] is the first line about the damage.
    mErrors.clear();

    DataService service(kFile);
    ASSERT_TRUE(service.IsOpen()) << service.Error();
    EXPECT_EQ(ReadBytes(mData / kFile), ReadBytes(mPackaged / kFile));
    // The damaged file is kept unchanged under the new name, not repaired in place.
    EXPECT_EQ(ReadBytes(mData / "gamedb_00.db.damaged"), damaged);
    EXPECT_EQ(service.GetAllGameLevel().size(), 50u);
    ASSERT_GE(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find(GetParam().problem), std::string::npos) << mErrors[0];
    EXPECT_NE(mErrors[0].find("set aside as " + (mData / "gamedb_00.db.damaged").string()), std::string::npos)
        << mErrors[0];
    // The summary comes first and the lines naming rows follow it.
    if (GetParam().rowLine) {
        ASSERT_GE(mErrors.size(), 2u);
        EXPECT_NE(mErrors[1].find(GetParam().rowLine), std::string::npos) << mErrors[1];
    }
    for (const std::string& line : mErrors) EXPECT_EQ(line.find('\n'), std::string::npos) << line;

    // The mended copy is sound: the start after it leaves it alone.
    mErrors.clear();
    DataService again(kFile);
    EXPECT_TRUE(again.IsOpen());
    EXPECT_TRUE(mErrors.empty());
    // A second file set aside would mean that the fresh copy had been judged damaged as well.
    EXPECT_FALSE(std::filesystem::exists(mData / "gamedb_00.db.damaged2"));
}

// An empty file counts as a valid SQLite database without tables, so ZeroLength is reported as a
// missing table and not as a foreign file. EmptiedGameLevel and TextForANumber keep every table
// and column, so only reading the rows can find them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataServiceDamagedCopy,
    ::testing::Values(
        DamagedCopy{"ZeroLength", [](const std::filesystem::path& f) { WriteBytes(f, ""); }, "missing table", nullptr},
        DamagedCopy{"Truncated",
                    [](const std::filesystem::path& f) {
                        const std::string whole = ReadBytes(f);
                        WriteBytes(f, whole.substr(0, whole.size() / 3));
                    },
                    "is ", nullptr},
        DamagedCopy{"RandomBytes",
                    [](const std::filesystem::path& f) {
                        std::string noise(65536, '\0');
                        // A fixed formula instead of a random source, so each run writes the same
                        // bytes. The file starts 0, 221, which is not how an SQLite file begins.
                        for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919) >> 3);
                        WriteBytes(f, noise);
                    },
                    "not an SQLite database", nullptr},
        DamagedCopy{"DroppedTable", [](const std::filesystem::path& f) { Damage(f, "DROP TABLE skill"); },
                    "missing table 'skill'", nullptr},
        DamagedCopy{"RenamedColumn",
                    [](const std::filesystem::path& f) { Damage(f, "ALTER TABLE unit RENAME COLUMN _as TO speed"); },
                    "table 'unit'", nullptr},
        DamagedCopy{"EmptiedGameLevel", [](const std::filesystem::path& f) { Damage(f, "DELETE FROM gameLevel"); },
                    "row(s) cannot be read", "gameLevel: stage '1010' is missing"},
        DamagedCopy{"TextForANumber",
                    [](const std::filesystem::path& f) {
                        // Takes the lowest rowid, so the log has to name row 1.
                        Damage(f, "UPDATE unit SET atk = 'lots' WHERE rowid = (SELECT min(rowid) FROM unit)");
                    },
                    "row(s) cannot be read", "unit row 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The package is what the game ships; a copy no worse than it (here a small fixture that breaks
// many content rules, as the package does) is the game's data and stays.
TEST_F(DataService_, ACopyAsGoodAsThePackageIsKept) {
    // Far fewer rows than the real game has. Copy and package are equally poor, and that must not
    // count as damage.
    WriteGameDb(mPackaged / kFile, kRows);
    { DataService first(kFile); }
    mErrors.clear();
    DataService second(kFile);
    EXPECT_TRUE(second.IsOpen());
    EXPECT_TRUE(mErrors.empty());
    EXPECT_FALSE(std::filesystem::exists(mData / "gamedb_00.db.damaged"));
}

TEST_F(DataService_, ADamagedCopyWithNoPackageToReplaceItIsSetAsideAndReported) {
    // The fixture leaves the data folder uncreated, and writing the file would fail without it.
    std::filesystem::create_directories(mData);
    WriteBytes(mData / kFile, "not a database at all");
    DataService service(kFile);
    EXPECT_FALSE(service.IsOpen());
    EXPECT_NE(service.Error().find("no packaged database"), std::string::npos) << service.Error();
    // The file is set aside even though nothing can take its place, so its contents are not lost.
    EXPECT_EQ(ReadBytes(mData / "gamedb_00.db.damaged"), "not a database at all");
}

TEST_F(DataService_, AMissingColumnNamesTheTableAndColumn) {
    // The table itself stays, so the check has to look at columns as well as table names.
    WriteGameDb(mPackaged / kFile, "ALTER TABLE unit DROP COLUMN _as;");
    DataService service(kFile);
    EXPECT_FALSE(service.IsOpen());
    EXPECT_NE(service.Error().find("table 'unit'"), std::string::npos) << service.Error();
    EXPECT_NE(service.Error().find("_as"), std::string::npos) << service.Error();
}

// Does not use the DataFolders fixture, so it makes and removes its own data folder. The packaged
// folder is the build's asset folder itself, which is only copied from.
TEST(DataServiceShipped, TheBuiltDatabaseServesStageOneAndEveryUnitItSpawns) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-data-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string, so `pattern` is the real folder name from
    // here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    AppPaths::SetDataFolder(pattern);
    AppPaths::SetPackagedFolder(ShippedDatabase().parent_path());

    {
        // Lives in a block of its own, so that the database is closed before its folder is
        // removed.
        DataService service(kFile);
        ASSERT_TRUE(service.IsOpen()) << service.Error();
        const auto stage = service.GetGameLevelById("1010");
        ASSERT_TRUE(stage);
        // The stage names its goddess by id, and that id has to be found in the unit table.
        EXPECT_TRUE(service.GetUnitById(stage->goddessId));
        const auto rounds = service.GetEnemyCreaterByIdGameLevel("1010");
        EXPECT_GE(rounds.size(), 3u);
        EXPECT_EQ(service.GetAllHeroDetail().size(), 12u);
        // Relies on the stored order: the first hero in the table costs nothing.
        EXPECT_EQ(service.GetAllHeroDetail()[0].cost, "0");
        EXPECT_EQ(service.GetAllTalent().size(), 60u);
        // Stage 1-1 is played with Ashe and the tower alone.
        EXPECT_TRUE(service.GetUnitById("1031"));
        EXPECT_TRUE(service.GetUnitById("1011"));
    }
    // Not reached if an ASSERT above fails; the temporary folder then stays behind.
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace lw::test
