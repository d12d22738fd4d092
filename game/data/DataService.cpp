#include "game/data/DataService.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/SetAside.h"
#include "game/data/ContentChecker.h"

namespace lw {
namespace {

constexpr std::string_view kModule = "data";

std::string Quoted(std::string_view identifier) {
    std::string text;
    text.reserve(identifier.size() + 2);
    text.append("\"").append(identifier).append("\"");
    return text;
}

/// Double-quoted names that match no column would otherwise be read as string literals, so a
/// missing column would go unnoticed and read back its own name.
void StrictIdentifiers(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

/// Empty when the open connection holds every table and column of the game database, else what is
/// wrong in a few words ("missing table 'unit'").
std::string SchemaProblem(sqlite3* db) {
    for (const TableSchema& table : GameDatabaseSchema()) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                                    &stmt, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, table.table.data(), static_cast<int>(table.table.size()), SQLITE_STATIC);
            rc = sqlite3_step(stmt);
        }
        sqlite3_finalize(stmt);
        if (rc == SQLITE_DONE) return "missing table '" + std::string(table.table) + "'";
        if (rc != SQLITE_ROW) {
            if (sqlite3_errcode(db) == SQLITE_NOTADB) return "not an SQLite database";
            return std::string("unreadable (") + sqlite3_errmsg(db) + ")";
        }

        std::string sql = "SELECT ";
        for (size_t i = 0; i < table.columns.size(); ++i) {
            if (i > 0) sql += ", ";
            sql += Quoted(table.columns[i]);
        }
        sql += " FROM " + Quoted(table.table) + " LIMIT 0";
        rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) return "table '" + std::string(table.table) + "': " + sqlite3_errmsg(db);
    }
    return {};
}

/// Checks a freshly written copy before it may take the database's place: it must open, hold the
/// game's tables and pass SQLite's own page check (a copy cut short fails that).
std::string CopyProblem(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return "cannot be opened (" + message + ")";
    }
    StrictIdentifiers(db);
    std::string problem = SchemaProblem(db);
    if (problem.empty()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK ||
            sqlite3_step(stmt) != SQLITE_ROW ||
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != "ok") {
            problem = "damaged (integrity check failed)";
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return problem;
}

/// What the content checker finds in the file, as one line per row and column. A file already found
/// sound in this process and not changed since is not read again: the check runs each time a scene
/// opens the database.
std::vector<std::string> ContentBreaches(const std::filesystem::path& path) {
    struct Seen {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
    };
    static std::map<std::filesystem::path, Seen> sound;
    std::error_code ec;
    const Seen now{std::filesystem::file_size(path, ec), std::filesystem::last_write_time(path, ec)};
    if (const auto it = sound.find(path);
        !ec && it != sound.end() && it->second.size == now.size && it->second.written == now.written) {
        return {};
    }
    std::vector<std::string> breaches;
    std::string error;
    if (!ContentChecker::CheckFile(path, breaches, error)) return {error};
    if (breaches.empty() && !ec) sound.insert_or_assign(path, now);
    return breaches;
}

template <typename Record>
Record ReadRow(sqlite3_stmt* stmt) {
    Record record;
    const auto& columns = RecordSchema<Record>::kColumns;
    for (size_t i = 0; i < columns.size(); ++i) {
        // A NULL cell reads as empty text; the content checker keeps NULLs out of the shipped file.
        const unsigned char* text = sqlite3_column_text(stmt, static_cast<int>(i));
        if (text != nullptr) {
            record.*(columns[i].field) =
                std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, static_cast<int>(i)));
        }
    }
    return record;
}

}  // namespace

DataService::DataService(std::string_view fileName) : mPath(AppPaths::DataFolder() / fileName) {
    SetAsideDamagedCopy(fileName);
    if (!ProvideCopy(fileName)) return;

    sqlite3* db = nullptr;
    // Read-write with create, as the game has always opened it; the file is known to exist here, so
    // nothing new is created.
    if (sqlite3_open_v2(mPath.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        Fail(std::string(fileName) + ": cannot be opened (" + message + ") (" + mPath.string() + ")");
        return;
    }
    StrictIdentifiers(db);
    if (std::string problem = SchemaProblem(db); !problem.empty()) {
        sqlite3_close(db);
        Fail(std::string(fileName) + ": " + problem + " (" + mPath.string() + ")");
        return;
    }
    mConnection = db;
}

DataService::~DataService() {
    for (auto& [sql, stmt] : mStatements) sqlite3_finalize(stmt);
    sqlite3_close(mConnection);
}

sqlite3_stmt* DataService::Statement(const std::string& shape, const std::function<std::string()>& sqlOf) const {
    if (const auto it = mStatements.find(shape); it != mStatements.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    const std::string sql = sqlOf();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(mConnection, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    mStatements.emplace(shape, stmt);
    return stmt;
}

void DataService::SetAsideDamagedCopy(std::string_view fileName) {
    std::error_code ec;
    if (!std::filesystem::exists(mPath, ec)) return;
    std::string problem = CopyProblem(mPath);
    std::vector<std::string> rows;  // rows that cannot be read as the game reads them
    if (problem.empty()) {
        rows = ContentBreaches(mPath);
        // A copy no worse than the package it came from is what the game ships: nothing to mend.
        if (rows.empty() || !PackageIsSound(fileName)) return;
        problem = std::to_string(rows.size()) + " row(s) cannot be read";
    }
    std::string why;
    const std::filesystem::path aside = SetAside(mPath, ".damaged", true, why);
    if (aside.empty()) {
        Log::Error(kModule, std::string(fileName) + ": the copy " + mPath.string() + " fails its check (" + problem +
                                ") and cannot be set aside (" + why + ")");
        return;
    }
    Log::Error(kModule, std::string(fileName) + ": the copy " + mPath.string() + " fails its check (" + problem +
                            "); set aside as " + aside.string() + ", copying it again from the package");
    for (const std::string& row : rows) Log::Error(kModule, std::string(fileName) + ": " + row);
}

bool DataService::PackageIsSound(std::string_view fileName) const {
    const auto bytes = AppPaths::ReadPackagedFile(fileName);
    if (!bytes) return false;
    std::filesystem::path probe = mPath;
    probe += ".check";
    bool sound = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        out.close();
        sound = out && CopyProblem(probe).empty() && ContentBreaches(probe).empty();
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return sound;
}

bool DataService::ProvideCopy(std::string_view fileName) {
    std::error_code ec;
    if (std::filesystem::exists(mPath, ec)) return true;

    std::string readError;
    const auto bytes = AppPaths::ReadPackagedFile(fileName, &readError);
    if (!bytes) {
        Fail(std::string(fileName) + ": no packaged database to copy: " + readError);
        return false;
    }

    // The copy is made beside its final place and only renamed there once it is whole and opens as
    // the game database: a first start cut short must not leave a broken file that is never replaced.
    std::filesystem::path partial = mPath;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        out.close();
        if (!out) {
            std::filesystem::remove(partial, ec);
            Fail(std::string(fileName) + ": cannot write the copy " + partial.string());
            return false;
        }
    }
    const std::string packaged = (AppPaths::PackagedFolder() / fileName).string();
    if (std::string problem = CopyProblem(partial); !problem.empty()) {
        std::filesystem::remove(partial, ec);
        Fail(std::string(fileName) + ": packaged database " + packaged + " is " + problem);
        return false;
    }
    std::filesystem::rename(partial, mPath, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        Fail(std::string(fileName) + ": cannot move the copy into place at " + mPath.string());
        return false;
    }
    Log::Info(kModule, "copied " + packaged + " to " + mPath.string());
    return true;
}

void DataService::Fail(std::string message) {
    mError = std::move(message);
    Log::Error(kModule, mError);
}

template <typename Record>
std::vector<Record> DataService::Select(std::string_view keyColumn, std::string_view key, bool firstOnly) const {
    std::vector<Record> rows;
    if (mConnection == nullptr) return rows;

    // Statements are compiled once per query shape; only the schema's own names are pasted into
    // them, and every value is a bound parameter.
    std::string shape(RecordSchema<Record>::kTable);
    shape.append("|").append(keyColumn).append(firstOnly ? "|1" : "|*");
    sqlite3_stmt* stmt = Statement(shape, [&] {
        std::string sql = "SELECT ";
        const auto& columns = RecordSchema<Record>::kColumns;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) sql += ", ";
            sql += Quoted(columns[i].name);
        }
        sql += " FROM " + Quoted(RecordSchema<Record>::kTable);
        if (!keyColumn.empty()) sql += " WHERE " + Quoted(keyColumn) + " = ?1";
        // Stored row order is the order the game relies on (rounds, talents, gallery).
        sql += " ORDER BY rowid";
        if (firstOnly) sql += " LIMIT 1";
        return sql;
    });
    if (stmt == nullptr) {
        Log::WarnOnce(kModule, shape, std::string(RecordSchema<Record>::kTable) + ": " + sqlite3_errmsg(mConnection));
        return rows;
    }
    if (!keyColumn.empty()) sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) rows.push_back(ReadRow<Record>(stmt));
    if (rc != SQLITE_DONE) {
        Log::WarnOnce(kModule, shape, std::string(RecordSchema<Record>::kTable) + ": " + sqlite3_errmsg(mConnection));
    }
    // Reset at once so that the statement holds no read lock, nor the caller's key, between queries.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rows;
}

namespace {
template <typename Record>
std::optional<Record> First(std::vector<Record> rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}
}  // namespace

std::optional<unit> DataService::GetUnitById(std::string_view id) const { return First(Select<unit>("id", id, true)); }
std::optional<skill> DataService::GetSkillById(std::string_view id) const {
    return First(Select<skill>("id", id, true));
}
std::optional<resAnimationsDetail> DataService::GetResAnimationDetailById(std::string_view id) const {
    return First(Select<resAnimationsDetail>("id", id, true));
}
std::optional<gameLevel> DataService::GetGameLevelById(std::string_view id) const {
    return First(Select<gameLevel>("id", id, true));
}
std::optional<resource> DataService::GetResourceById(std::string_view id) const {
    return First(Select<resource>("id", id, true));
}
std::vector<enemyCreater> DataService::GetEnemyCreaterByIdGameLevel(std::string_view gameLevelId) const {
    return Select<enemyCreater>("gameLevelId", gameLevelId, false);
}

std::vector<talentDetail> DataService::GetAllTalent() const { return Select<talentDetail>({}, {}, false); }
std::vector<heroDetail> DataService::GetAllHeroDetail() const { return Select<heroDetail>({}, {}, false); }
std::vector<gameLevel> DataService::GetAllGameLevel() const { return Select<gameLevel>({}, {}, false); }
std::vector<enemyCreater> DataService::GetAllEnemyCreater() const { return Select<enemyCreater>({}, {}, false); }
std::vector<unit> DataService::GetAllUnit() const { return Select<unit>({}, {}, false); }
std::vector<skill> DataService::GetAllSkill() const { return Select<skill>({}, {}, false); }
std::vector<resAnimationsDetail> DataService::GetAllResAnimationDetail() const {
    return Select<resAnimationsDetail>({}, {}, false);
}
std::vector<resource> DataService::GetAllResource() const { return Select<resource>({}, {}, false); }

}  // namespace lw
