#pragma once
// The open game database and one query per need. Every query reads the file when it is called;
// no row is cached; a lookup is one scan of a table of a few hundred rows. Only the compiled
// statements are kept, since compiling costs more than the scan itself.
//
// Opening never crashes on bad files: a service whose database is missing, is not an SQLite file or
// lacks a table reports IsOpen() false with a one-line Error() (logged once, when it is built), and
// then every lookup returns none and every list is empty.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/Records.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lw {

class DataService {
public:
    /// Opens fileName in the data folder, first copying it there from the packaged files if no copy
    /// exists yet. An existing copy is checked each time (its tables, SQLite's page check, its rows);
    /// a damaged one is set aside as "<name>.damaged" and copied again. A sound copy is never
    /// replaced, so a changed package reaches only devices without one.
    explicit DataService(std::string_view fileName);
    ~DataService();
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    bool IsOpen() const { return mConnection != nullptr; }
    /// Why the database could not be opened, naming the file (and the table); empty when open.
    const std::string& Error() const { return mError; }
    /// The database file in the data folder.
    const std::filesystem::path& Path() const { return mPath; }

    std::optional<unit> GetUnitById(std::string_view id) const;
    std::optional<skill> GetSkillById(std::string_view id) const;
    std::optional<resAnimationsDetail> GetResAnimationDetailById(std::string_view id) const;
    std::optional<gameLevel> GetGameLevelById(std::string_view id) const;
    std::optional<resource> GetResourceById(std::string_view id) const;
    /// The rounds of a stage in stored row order (their roundId plays no part).
    std::vector<enemyCreater> GetEnemyCreaterByIdGameLevel(std::string_view gameLevelId) const;

    std::vector<talentDetail> GetAllTalent() const;
    std::vector<heroDetail> GetAllHeroDetail() const;
    std::vector<gameLevel> GetAllGameLevel() const;
    std::vector<enemyCreater> GetAllEnemyCreater() const;
    std::vector<unit> GetAllUnit() const;
    std::vector<skill> GetAllSkill() const;
    std::vector<resAnimationsDetail> GetAllResAnimationDetail() const;
    std::vector<resource> GetAllResource() const;

private:
    /// A copy that fails its checks (tables, pages, and rows the package reads well) is renamed
    /// out of the way, so that ProvideCopy copies the package again.
    void SetAsideDamagedCopy(std::string_view fileName);
    bool PackageIsSound(std::string_view fileName) const;
    bool ProvideCopy(std::string_view fileName);
    void Fail(std::string message);

    template <typename Record>
    std::vector<Record> Select(std::string_view keyColumn, std::string_view key, bool firstOnly) const;

    /// The compiled statement for a query shape, compiled from sqlOf() on first use.
    sqlite3_stmt* Statement(const std::string& shape, const std::function<std::string()>& sqlOf) const;

    std::filesystem::path mPath;
    std::string mError;
    sqlite3* mConnection = nullptr;
    mutable std::unordered_map<std::string, sqlite3_stmt*> mStatements;
};

}  // namespace lw
