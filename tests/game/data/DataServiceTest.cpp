#include "game/data/DataService.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameDbFixture.h"

namespace lw::test {
namespace {

constexpr std::string_view kFile = "gamedb_00.db";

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
    EXPECT_EQ(ReadBytes(mData / kFile), ReadBytes(mPackaged / kFile));
    EXPECT_FALSE(std::filesystem::exists(mData / "gamedb_00.db.part"));

    // First matching row wins; a missing id is none.
    const auto unit = service.GetUnitById("2001");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->atk, "8");
    EXPECT_FLOAT_EQ(unit->GetAs() / 1000.0f, 1.0f);
    EXPECT_FALSE(service.GetUnitById("2002"));
    EXPECT_FALSE(service.GetUnitById("2001' OR '1'='1"));
    EXPECT_EQ(service.GetGameLevelById("1010")->goddessId, "3001");
}

TEST_F(DataService_, RoundsAndWholeTablesComeInStoredOrder) {
    WriteGameDb(mPackaged / kFile, kRows);
    DataService service(kFile);

    std::vector<std::string> ids;
    for (const enemyCreater& row : service.GetEnemyCreaterByIdGameLevel("1010")) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(service.GetEnemyCreaterByIdGameLevel("1099").empty());

    const auto talents = service.GetAllTalent();
    ASSERT_EQ(talents.size(), 2u);
    EXPECT_EQ(talents[0].id, "4002");
    EXPECT_EQ(service.GetAllEnemyCreater().size(), 4u);
}

TEST_F(DataService_, LaterStartsNeverReplaceTheCopy) {
    WriteGameDb(mPackaged / kFile, kRows);
    { DataService first(kFile); }
    const std::string installed = ReadBytes(mData / kFile);

    // A newer packaged file does not reach a device that already has a copy.
    std::filesystem::remove(mPackaged / kFile);
    WriteGameDb(mPackaged / kFile, "INSERT INTO unit (id, atk) VALUES ('2001', '500');");
    DataService second(kFile);

    ASSERT_TRUE(second.IsOpen());
    EXPECT_EQ(second.GetUnitById("2001")->atk, "8");
    EXPECT_EQ(ReadBytes(mData / kFile), installed);
}

struct BadPackage {
    const char* name;
    void (*make)(const std::filesystem::path& packagedFile);
    const char* expected;  // part of the one-line error
};

class DataServiceBadPackage : public DataFolders, public ::testing::WithParamInterface<BadPackage> {};

TEST_P(DataServiceBadPackage, FailsWithOneClearLineAndInstallsNothing) {
    GetParam().make(mPackaged / kFile);
    DataService service(kFile);

    EXPECT_FALSE(service.IsOpen());
    EXPECT_NE(service.Error().find("gamedb_00.db"), std::string::npos) << service.Error();
    EXPECT_NE(service.Error().find(GetParam().expected), std::string::npos) << service.Error();
    EXPECT_EQ(service.Error().find('\n'), std::string::npos);
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find(service.Error()), std::string::npos);
    // Nothing half-made is left for the next start to trust.
    EXPECT_FALSE(std::filesystem::exists(mData / kFile));
    EXPECT_FALSE(std::filesystem::exists(mData / "gamedb_00.db.part"));
    // A failed service answers every query with nothing.
    EXPECT_FALSE(service.GetUnitById("2001"));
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
                       WriteGameDb(f, kRows);
                       const std::string whole = ReadBytes(f);
                       WriteBytes(f, whole.substr(0, whole.size() / 2));
                   },
                   "packaged database"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataService_, ABrokenExistingCopyIsReportedAndLeftAlone) {
    std::filesystem::create_directories(mData);
    WriteGameDb(mPackaged / kFile, kRows);
    struct Case {
        std::string bytes;
        const char* expected;
    };
    std::filesystem::path lacking = mRoot / "lacking.db";
    WriteGameDb(lacking, "", "heroDetail");
    for (const Case& c : {Case{"not a database at all", "not an SQLite database"},
                          Case{ReadBytes(lacking), "missing table 'heroDetail'"}}) {
        mErrors.clear();
        WriteBytes(mData / kFile, c.bytes);
        DataService service(kFile);
        EXPECT_FALSE(service.IsOpen());
        EXPECT_NE(service.Error().find(c.expected), std::string::npos) << service.Error();
        EXPECT_NE(service.Error().find((mData / kFile).string()), std::string::npos) << service.Error();
        EXPECT_EQ(mErrors.size(), 1u);
        EXPECT_EQ(ReadBytes(mData / kFile), c.bytes);
    }
}

TEST_F(DataService_, AMissingColumnNamesTheTableAndColumn) {
    std::filesystem::create_directories(mData);
    WriteGameDb(mData / kFile, "ALTER TABLE unit DROP COLUMN _as;");
    DataService service(kFile);
    EXPECT_FALSE(service.IsOpen());
    EXPECT_NE(service.Error().find("table 'unit'"), std::string::npos) << service.Error();
    EXPECT_NE(service.Error().find("_as"), std::string::npos) << service.Error();
}

TEST(DataServiceShipped, TheBuiltDatabaseServesStageOneAndEveryUnitItSpawns) {
    // The test runs in the build folder; the environment names it when it gets through.
    const char* env = std::getenv("LANEWATCH_BINARY_DIR");
    const std::filesystem::path binary = env ? std::filesystem::path(env) : std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    AppPaths::SetDataFolder(pattern);
    AppPaths::SetPackagedFolder(binary / "assets");

    {
        DataService service(kFile);
        ASSERT_TRUE(service.IsOpen()) << service.Error();
        const auto stage = service.GetGameLevelById("1010");
        ASSERT_TRUE(stage);
        EXPECT_TRUE(service.GetUnitById(stage->goddessId));
        const auto rounds = service.GetEnemyCreaterByIdGameLevel("1010");
        EXPECT_GE(rounds.size(), 3u);
        EXPECT_EQ(service.GetAllHeroDetail().size(), 12u);
        EXPECT_EQ(service.GetAllHeroDetail()[0].cost, "0");
        EXPECT_EQ(service.GetAllTalent().size(), 60u);
        // Stage 1-1 is played with Ashe and the tower alone.
        EXPECT_TRUE(service.GetUnitById("1031"));
        EXPECT_TRUE(service.GetUnitById("1011"));
    }
    std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace lw::test
