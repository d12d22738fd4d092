/*
 * Checks how the text columns of the game database become spawn lists, skill lists and numbers.
 * The parsing tests hand text straight to the static functions and watch the captured warnings.
 * One test goes the whole way, from a database file through the connector's service to the rounds
 * of a stage, and there the file must be written before InitDatabase opens it.
 */
#include "game/data/DataConnector.h"

#include <gtest/gtest.h>

#include "GameDbFixture.h"

namespace lw::test {
namespace {

// A spawn text and the entries it should give, each being the lane passed by the caller, the
// number before the comma and the unit id after it.
struct SpawnCase {
    const char* text;
    std::vector<way> expected;
};

class CheckAndGetListWay : public DataFolders, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(CheckAndGetListWay, ParsesEntriesInOrder) {
    EXPECT_EQ(DataConnector::CheckAndGetListWay(3, GetParam().text), GetParam().expected);
    EXPECT_TRUE(mWarnings.empty());
}

// Empty pieces between semicolons vanish without a warning, and the first field may use the whole
// 32-bit range, negative numbers included.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAndGetListWay,
    ::testing::Values(SpawnCase{"", {}}, SpawnCase{";;", {}}, SpawnCase{"1500,2001;", {{3, 1500, "2001"}}},
                      SpawnCase{"0,2001;1500,2001;3000,2004", {{3, 0, "2001"}, {3, 1500, "2001"}, {3, 3000, "2004"}}},
                      // A third field (a level, say) changes nothing.
                      SpawnCase{"0,2001,3;1500,2004,1,x", {{3, 0, "2001"}, {3, 1500, "2004"}}},
                      SpawnCase{";0,2001;;700,2002;", {{3, 0, "2001"}, {3, 700, "2002"}}},
                      SpawnCase{"-2147483648,2001;2147483647,2002",
                                {{3, INT32_MIN, "2001"}, {3, INT32_MAX, "2002"}}}));

using DataConnector_ = DataFolders;

TEST_F(DataConnector_, MalformedEntriesAreSkippedAndNamed) {
    // Five bad entries: no unit, a word for a number, one more than INT32_MAX, a fraction, and an
    // empty unit. The good ones on either side survive, so one bad entry does not end the parsing.
    const auto ways = DataConnector::CheckAndGetListWay(1, "0,2001;1500;abc,2002;2147483648,2003;1.5,2004;9,;800,2005",
                                                        "stage 1010 round 2 way2");
    EXPECT_EQ(ways, (std::vector<way>{{1, 0, "2001"}, {1, 800, "2005"}}));
    ASSERT_EQ(mWarnings.size(), 5u);
    // The third argument serves to say where the text came from, so that a warning leads back to
    // its row and column.
    for (const std::string& line : mWarnings) EXPECT_NE(line.find("stage 1010 round 2 way2"), std::string::npos) << line;
    EXPECT_NE(mWarnings[0].find("'1500'"), std::string::npos) << mWarnings[0];
}

// "10311,2,x" gives "10311", and the empty piece in ";;" gives nothing.
TEST_F(DataConnector_, SkillListKeepsTheFirstFieldOfEachPiece) {
    EXPECT_EQ(DataConnector::GetSkillOfUnit("10310;10311,2,x;;10312;"),
              (std::vector<std::string>{"10310", "10311", "10312"}));
    EXPECT_TRUE(DataConnector::GetSkillOfUnit("").empty());
}

TEST_F(DataConnector_, RoundsFollowStoredOrderWithSpecialUnitsFirstThenLanes) {
    // The rows are stored with roundIds 2, 1 and 9; a sort by roundId would swap the first two
    // rounds.
    WriteGameDb(mPackaged / DataConnector::kDatabaseFileName,
                "INSERT INTO enemyCreater (gameLevelId, roundId, specilUnitList, way1, way2, way3, way4, way5) VALUES"
                " ('1012', '2', '0', '0', '500,2003;', '0', '0', '0'),"
                " ('1012', '1', '0', '0', '0', '0', '0', '0'),"
                " ('1012', '9', '2000,20031', '100,2001', '', '0', '0', '0,2002;50,2002')");
    DataConnector& connector = DataConnector::Instance();
    EXPECT_EQ(&connector, &DataConnector::Instance());
    connector.InitDatabase();
    DataService* first = connector.dbService();
    ASSERT_TRUE(first && first->IsOpen()) << (first ? first->Error() : "no service");

    const auto rounds = connector.GetRoundsOfGameLevel("1012");
    ASSERT_EQ(rounds.size(), 3u);
    EXPECT_EQ(rounds[0], (std::vector<way>{{1, 500, "2003"}}));
    EXPECT_TRUE(rounds[1].empty());  // a round with no spawns is still a round
    // Special units carry lane -1 and come first; way1 to way5 become lanes 0 to 4, so the two
    // entries of way5 have lane 4. The empty way2 and the "0" columns add nothing.
    EXPECT_EQ(rounds[2], (std::vector<way>{{-1, 2000, "20031"}, {0, 100, "2001"}, {4, 0, "2002"}, {4, 50, "2002"}}));
    EXPECT_TRUE(connector.GetRoundsOfGameLevel("1099").empty());

    // Initialising a second time must leave a working service. The pointer in `first` is not used
    // after this.
    connector.InitDatabase();
    EXPECT_NE(connector.dbService(), nullptr);
    EXPECT_EQ(connector.GetRoundsOfGameLevel("1012").size(), 3u);
    // With no service, a stage that had three rounds gives an empty list.
    connector.SetDbService(nullptr);
    EXPECT_TRUE(connector.GetRoundsOfGameLevel("1012").empty());
}

// nullopt means that the text is refused, which keeps bad text apart from a real 0.
struct NumberCase {
    const char* text;
    std::optional<std::int32_t> asInt;
    std::optional<float> asFloat;
};

class NumberText_ : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberText_, ParsesOnlyPlainDecimalText) {
    EXPECT_EQ(NumberText::ToInt(GetParam().text), GetParam().asInt);
    EXPECT_EQ(NumberText::ToFloat(GetParam().text), GetParam().asFloat);
}

// Spaces around a number and a leading plus are accepted. 2147483648 is one too many for the
// integer, yet a float holds it exactly, being a power of two. A comma, trailing letters and "nan"
// are refused by both.
INSTANTIATE_TEST_SUITE_P(Cases, NumberText_,
                         ::testing::Values(NumberCase{"1500", 1500, 1500.0f}, NumberCase{" +7 ", 7, 7.0f},
                                           NumberCase{"-20", -20, -20.0f}, NumberCase{"0.9", std::nullopt, 0.9f},
                                           NumberCase{"1e3", std::nullopt, 1000.0f},
                                           NumberCase{"2147483648", std::nullopt, 2147483648.0f},
                                           NumberCase{"1,5", std::nullopt, std::nullopt},
                                           NumberCase{"12abc", std::nullopt, std::nullopt},
                                           NumberCase{"nan", std::nullopt, std::nullopt},
                                           NumberCase{"", std::nullopt, std::nullopt}));

}  // namespace
}  // namespace lw::test
