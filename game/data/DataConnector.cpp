/*
 * Opens the game database and turns its text spawn lists and skill lists into entries. A service
 * must be in place before rounds are asked for; without one GetRoundsOfGameLevel warns and returns
 * none. It sends the list columns of each row through CheckAndGetListWay and joins the results
 * into one list per round.
 */
#include "game/data/DataConnector.h"

#include "engine/core/Log.h"
#include "game/data/NumberText.h"
#include "game/data/TextSplit.h"

namespace lw {
namespace {

}  // namespace

DataConnector& DataConnector::Instance() {
    static DataConnector instance;
    return instance;
}

// The new service is built before the old one is released, and pointers taken from dbService()
// earlier do not survive the call.
void DataConnector::InitDatabase() { mDbService = std::make_unique<DataService>(kDatabaseFileName); }

std::vector<std::vector<way>> DataConnector::GetRoundsOfGameLevel(std::string_view stageId) const {
    std::vector<std::vector<way>> rounds;
    if (!mDbService) {
        Log::WarnOnce("data", "no service", "rounds asked for before the database was opened");
        return rounds;
    }
    const std::vector<enemyCreater> rows = mDbService->GetEnemyCreaterByIdGameLevel(stageId);
    rounds.reserve(rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        const enemyCreater& row = rows[index];
        const std::string where = "stage " + std::string(stageId) + " round " + std::to_string(index);
        std::vector<way> round;
        const auto append = [&](std::int32_t lane, const std::string& column, std::string_view name) {
            // "0" is an empty list; passed on, it would be logged as an entry without a unit id.
            if (column == "0") return;
            for (way& entry : CheckAndGetListWay(lane, column, where + " " + std::string(name))) {
                round.push_back(std::move(entry));
            }
        };
        // Lane -1 marks the special units, and way1 to way5 become lanes 0 to 4.
        append(-1, row.specilUnitList, "specilUnitList");
        append(0, row.way1, "way1");
        append(1, row.way2, "way2");
        append(2, row.way3, "way3");
        append(3, row.way4, "way4");
        append(4, row.way5, "way5");
        rounds.push_back(std::move(round));
    }
    return rounds;
}

std::vector<way> DataConnector::CheckAndGetListWay(std::int32_t wayIndex, std::string_view text,
                                                   std::string_view where) {
    std::vector<way> ways;
    // "500,2001;;800,2002,x" gives two entries, with delays 500 and 800.
    for (std::string_view piece : Split(text, ';')) {
        if (piece.empty()) continue;
        const std::vector<std::string_view> fields = Split(piece, ',');
        // A malformed entry is dropped with a log line instead of ending the battle: the rest of the
        // round still spawns, and the line names the stage and column to fix.
        const auto skip = [&](std::string_view why) {
            Log::Warn("data", std::string(where.empty() ? "spawn list" : where) + ": entry '" + std::string(piece) +
                                  "' " + std::string(why) + ", skipped");
        };
        if (fields.size() < 2 || fields[1].empty()) {
            skip("has no unit id");
            continue;
        }
        const auto delay = NumberText::ToInt(fields[0]);
        if (!delay) {
            skip("has a delay that is not a whole number of milliseconds");
            continue;
        }
        ways.push_back(way{wayIndex, *delay, std::string(fields[1])});
    }
    return ways;
}

std::vector<std::string> DataConnector::GetSkillOfUnit(std::string_view text) {
    std::vector<std::string> ids;
    for (std::string_view piece : Split(text, ';')) {
        if (piece.empty()) continue;
        // Without a ',' find returns npos and substr takes the whole piece. ContentChecker's
        // SkillIds has to follow the same rule.
        ids.emplace_back(piece.substr(0, piece.find(',')));
    }
    return ids;
}

}  // namespace lw
