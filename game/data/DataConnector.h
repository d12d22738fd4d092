#pragma once
// The process-wide way in to the static game data: holds the current DataService and turns the
// database's text-encoded spawn lists and skill lists into lists the battle can use.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataService.h"
#include "game/data/Records.h"

namespace lw {

class DataConnector {
public:
    static constexpr std::string_view kDatabaseFileName = "gamedb_00.db";

    /// The single instance, created on first use and kept for the whole process.
    static DataConnector& Instance();

    /// The current service; none until the first InitDatabase (the menu and loading scenes read no data).
    DataService* dbService() const { return mDbService.get(); }
    void SetDbService(std::unique_ptr<DataService> service) { mDbService = std::move(service); }

    /// Opens a fresh service on the game database, dropping the earlier one.
    void InitDatabase();

    /// The rounds of a stage in stored row order; within a round the special units come first, then
    /// lanes 0 to 4, each in spawn-list order. A round with no spawns is still a round.
    std::vector<std::vector<way>> GetRoundsOfGameLevel(std::string_view stageId) const;

    /// The spawn entries of one spawn list ("delay,unitId;delay,unitId;..."). Empty pieces are skipped
    /// and fields after the second are ignored. An entry without a unit id or with a delay that is not a
    /// 32-bit integer is logged (naming `where`, e.g. the stage, round and column) and skipped.
    static std::vector<way> CheckAndGetListWay(std::int32_t wayIndex, std::string_view text,
                                               std::string_view where = {});

    /// The skill ids of a unit's skill list, in order: the first field of every non-empty piece.
    static std::vector<std::string> GetSkillOfUnit(std::string_view text);

private:
    DataConnector() = default;

    std::unique_ptr<DataService> mDbService;
};

}  // namespace lw
