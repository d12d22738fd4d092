/*
 * Builds a fresh SQLite file from a folder of CSVs, led by the list from GameDatabaseSchema. Build
 * first rejects stray CSVs, then reads every table and compares its header with the schema, and
 * only then replaces the output. WriteTable creates each table with its indexes and inserts the
 * rows, all within one transaction that Build opens and commits. The first failure stops the build
 * and leaves its reason in the error string.
 */
#include "tools/db/DatabaseBuilder.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>
#include <system_error>

#include "game/data/Records.h"
#include "tools/db/CsvTable.h"

namespace lw {
namespace {

// SQL parameters can stand for values but not for table or column names, so names go into the
// statement text. The name itself must hold no double quote.
std::string Quoted(std::string_view identifier) { return "\"" + std::string(identifier) + "\""; }

// Lets unique_ptr close the connection on every return path. sqlite3_close refuses while
// statements are open, so WriteTable finalizes its own before returning.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

bool Exec(sqlite3* db, const std::string& sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates the message, so it is copied here and then released with sqlite3_free.
    error = std::string(message ? message : "unknown error") + " in: " + sql.substr(0, 80);
    sqlite3_free(message);
    return false;
}

// Each row must be as wide as the schema: Parse holds rows to the header's width and Build holds
// the header to the schema, so every parameter gets bound.
bool WriteTable(sqlite3* db, const TableSchema& schema, const CsvTable& csv, const std::string& file,
                std::string& error) {
    std::string create = "CREATE TABLE " + Quoted(schema.table) + " (";
    std::string insert = "INSERT INTO " + Quoted(schema.table) + " VALUES (";
    // For columns a and b this gives ("a" TEXT, "b" TEXT) and (?1, ?2).
    for (size_t i = 0; i < schema.columns.size(); ++i) {
        create += (i ? ", " : "") + Quoted(schema.columns[i]) + " TEXT";
        insert += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    create += ")";
    insert += ")";
    if (!Exec(db, create, error)) return false;
    for (const std::string_view column : schema.columns) {
        if (std::find(std::begin(kLookupColumns), std::end(kLookupColumns), column) == std::end(kLookupColumns)) continue;
        // Index names are shared across a whole SQLite database, so the table name is put in front
        // to keep equal column names apart.
        const std::string index = std::string(schema.table) + "_" + std::string(column);
        if (!Exec(db, "CREATE INDEX " + Quoted(index) + " ON " + Quoted(schema.table) + " (" + Quoted(column) + ")", error))
            return false;
    }

    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = std::string(schema.table) + ": " + sqlite3_errmsg(db);
        return false;
    }
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        const auto& row = csv.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            // SQLite numbers parameters from 1, hence c + 1. SQLITE_TRANSIENT makes it take its
            // own copy of the text.
            sqlite3_bind_text(stmt, static_cast<int>(c + 1), row[c].data(), static_cast<int>(row[c].size()),
                              SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            // The message is read before finalizing, since later calls on the connection may
            // replace it.
            error = file + " line " + std::to_string(csv.rowLines[r]) + ": " + sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            return false;
        }
        // A statement must be reset before it runs again; the next row then overwrites all its
        // bindings.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    return true;
}

}  // namespace

bool DatabaseBuilder::Build(const std::filesystem::path& sourceFolder, const std::filesystem::path& output,
                            std::string& error) {
    std::error_code ec;
    // A CSV that belongs to no table is a misspelt table name, not something to leave out silently.
    std::set<std::string> known;
    for (const TableSchema& schema : GameDatabaseSchema()) known.insert(std::string(schema.table) + ".csv");
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".csv" && !known.count(name)) {
            error = entry.path().string() + ": no table of the game database is called " + entry.path().stem().string();
            return false;
        }
    }
    // If the folder cannot be opened the loop above runs zero times, and the failure shows only
    // here.
    if (ec) {
        error = sourceFolder.string() + ": " + ec.message();
        return false;
    }

    // Filled in schema order, so tables[t] belongs to schemas[t] below. A bad CSV returns before
    // the existing output is touched.
    std::vector<CsvTable> tables;
    for (const TableSchema& schema : GameDatabaseSchema()) {
        const std::filesystem::path file = sourceFolder / (std::string(schema.table) + ".csv");
        auto csv = CsvTable::Read(file, error);
        if (!csv) return false;
        // Runs to the longer of the two lists so a missing or surplus column is reported too:
        // header id,name against schema id gives column 2 is 'name', expected '(nothing)'.
        for (size_t i = 0; i < std::max(csv->header.size(), schema.columns.size()); ++i) {
            const std::string got = i < csv->header.size() ? csv->header[i] : "(nothing)";
            const std::string want = i < schema.columns.size() ? std::string(schema.columns[i]) : "(nothing)";
            if (got != want) {
                error = file.string() + ": header column " + std::to_string(i + 1) + " is '" + got + "', expected '" +
                        want + "'";
                return false;
            }
        }
        tables.push_back(std::move(*csv));
    }

    // The old file has to go first, or CREATE TABLE would meet the tables already in it.
    std::filesystem::remove(output, ec);
    std::filesystem::create_directories(output.parent_path(), ec);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(output.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before rc is checked, because a failed open can still return a handle that needs
    // closing.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc != SQLITE_OK) {
        error = output.string() + ": " + (raw ? sqlite3_errmsg(raw) : "cannot be created");
        return false;
    }
    if (!Exec(db.get(), "PRAGMA journal_mode = OFF; BEGIN", error)) return false;
    const auto& schemas = GameDatabaseSchema();
    for (size_t t = 0; t < schemas.size(); ++t) {
        const std::string file = (sourceFolder / (std::string(schemas[t].table) + ".csv")).string();
        if (!WriteTable(db.get(), schemas[t], tables[t], file, error)) return false;
    }
    return Exec(db.get(), "COMMIT", error);
}

}  // namespace lw
