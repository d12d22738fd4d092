#include "engine/platform/Preferences.h"

#include <sqlite3.h>

#include <fstream>
#include <limits>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/SetAside.h"

namespace lw {
namespace {

constexpr std::string_view kModule = "prefs";

std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void AppendLittle32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

SipHash::Key RandomKey() {
    std::random_device device;
    SipHash::Key key{};
    for (std::size_t i = 0; i < key.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t b = 0; b < 4; ++b) key[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    return key;
}

}  // namespace

Preferences::Preferences() : Preferences(AppPaths::DataFolder()) {}

Preferences::Preferences(const std::filesystem::path& folder, std::string_view fileName)
    : mPath(folder / fileName), mKeyPath(std::filesystem::path(mPath).replace_extension(".key")) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    LoadKey();
    OpenStore();
}

Preferences::~Preferences() {
    Save();
    Close();
}

void Preferences::LoadKey() {
    std::error_code ec;
    if (std::filesystem::exists(mKeyPath, ec)) {
        std::ifstream in(mKeyPath, std::ios::binary);
        char bytes[sizeof mKey + 1];
        in.read(bytes, sizeof bytes);
        const std::streamsize got = in.gcount();
        if (got == static_cast<std::streamsize>(sizeof mKey)) {
            for (std::size_t i = 0; i < mKey.size(); ++i) mKey[i] = static_cast<std::uint8_t>(bytes[i]);
            return;
        }
        if (in.bad() || (got == 0 && !in.eof())) {
            mKey = RandomKey();
            Log::Error(kModule, "cannot read key file " + mKeyPath.string() +
                                    "; values saved in this run will fail their check in the next");
            return;
        }
        std::string why;
        const auto aside = SetAside(mKeyPath, ".corrupt", false, why);
        Log::Error(kModule, "key file " + mKeyPath.string() + " is damaged (" + std::to_string(got) + " bytes); " +
                                (aside.empty() ? "cannot move it aside: " + why : "moved aside to " + aside.string()) +
                                "; values saved under it will fail their check");
    }

    mKey = RandomKey();
    // Written whole under a temporary name and renamed, so a start killed here never leaves half a key.
    std::filesystem::path partial = mKeyPath;
    partial += ".tmp";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(mKey.data()), static_cast<std::streamsize>(mKey.size()));
        out.close();
        if (out) std::filesystem::rename(partial, mKeyPath, ec);
        if (!out || ec) {
            std::filesystem::remove(partial, ec);
            Log::Error(kModule, "cannot create key file " + mKeyPath.string() +
                                    "; values saved in this run will fail their check in the next");
            return;
        }
    }
    Log::Info(kModule, "created key file " + mKeyPath.string());
}

void Preferences::OpenStore() {
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Damaged) {
        std::string moveError;
        const auto aside = SetAside(mPath, ".corrupt", true, moveError);
        if (aside.empty()) {
            Log::Error(kModule, "store " + mPath.string() + " is damaged (" + why + ") and cannot be moved aside (" +
                                    moveError + "); values are kept in memory only this run");
            return;
        }
        Log::Error(kModule, "store " + mPath.string() + " is damaged (" + why + "); moved aside to " + aside.string() +
                                ", starting empty");
        result = TryOpen(why);
    }
    if (result != OpenResult::Ok) {
        Log::Error(kModule,
                   "cannot open store " + mPath.string() + " (" + why + "); values are kept in memory only this run");
    }
}

Preferences::OpenResult Preferences::TryOpen(std::string& why) {
    mValues.clear();
    int rc = sqlite3_open_v2(mPath.string().c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const auto fail = [&](int code) {
        why = ErrorOf(mDb);
        Close();
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(mDb, 1);

    // Everything is checked before the first write, so a file that turns out not to be ours is set
    // aside exactly as it was found.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(mDb, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    const bool pagesOk = verdict != nullptr && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok";
    sqlite3_finalize(check);
    if (rc == SQLITE_ROW && !pagesOk) {
        why = "page check failed";
        Close();
        return OpenResult::Damaged;
    }
    if (rc != SQLITE_ROW) return fail(rc);

    sqlite3_stmt* columns = nullptr;
    rc = sqlite3_prepare_v2(mDb, "SELECT name FROM pragma_table_info('prefs')", -1, &columns, nullptr);
    std::string names;
    while (rc == SQLITE_OK && (rc = sqlite3_step(columns)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        names += reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
        names += ' ';
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) return fail(rc);
    if (!names.empty() && names != "key kind value guard ") {
        why = "not a preferences store: table 'prefs' has the columns " + names;
        Close();
        return OpenResult::Damaged;
    }

    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                            "value, guard INTEGER NOT NULL) WITHOUT ROWID"}) {
        rc = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return ReadRows(why);
}

Preferences::OpenResult Preferences::ReadRows(std::string& why) {
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(mDb, "SELECT key, kind, value, guard FROM prefs", -1, &rows, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(mDb, "INSERT OR REPLACE INTO prefs (key, kind, value, guard) VALUES (?1, ?2, ?3, ?4)",
                                -1, &mUpsert, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(mDb, "DELETE FROM prefs WHERE key = ?1", -1, &mDelete, nullptr);
    if (rc != SQLITE_OK) {
        why = ErrorOf(mDb);
        sqlite3_finalize(rows);
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }

    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        const std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
        const std::int64_t kind = sqlite3_column_int64(rows, 1);
        const int valueType = sqlite3_column_type(rows, 2);
        Entry entry;
        bool wellFormed = sqlite3_column_type(rows, 0) == SQLITE_TEXT &&
                          sqlite3_column_type(rows, 1) == SQLITE_INTEGER &&
                          sqlite3_column_type(rows, 3) == SQLITE_INTEGER;
        if (wellFormed && kind == static_cast<std::int64_t>(Kind::Int) && valueType == SQLITE_INTEGER) {
            const std::int64_t number = sqlite3_column_int64(rows, 2);
            wellFormed = number >= std::numeric_limits<std::int32_t>::min() &&
                         number <= std::numeric_limits<std::int32_t>::max();
            entry.kind = Kind::Int;
            entry.number = static_cast<std::int32_t>(number);
        } else if (wellFormed && kind == static_cast<std::int64_t>(Kind::Bytes) && valueType == SQLITE_BLOB) {
            const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(rows, 2));
            entry.kind = Kind::Bytes;
            if (blob) entry.bytes.assign(blob, blob + sqlite3_column_bytes(rows, 2));
        } else {
            wellFormed = false;
        }
        const auto guard = static_cast<std::uint64_t>(sqlite3_column_int64(rows, 3));
        if (!wellFormed || guard != Guard(key, entry)) {
            Log::Warn(kModule, "value of '" + key + "' failed its check; ignored");
            continue;
        }
        mValues.insert_or_assign(key, std::move(entry));
    }
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) {
        why = ErrorOf(mDb);
        Close();
        mValues.clear();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

std::uint64_t Preferences::Guard(std::string_view key, const Entry& entry) const {
    // Kind first and the key's length before the key, so no two (key, kind, value) give one message.
    std::vector<std::uint8_t> message;
    message.reserve(9 + key.size() + entry.bytes.size());
    message.push_back(static_cast<std::uint8_t>(entry.kind));
    AppendLittle32(message, static_cast<std::uint32_t>(key.size()));
    message.insert(message.end(), key.begin(), key.end());
    if (entry.kind == Kind::Int) {
        AppendLittle32(message, static_cast<std::uint32_t>(entry.number));
    } else {
        message.insert(message.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return SipHash::Hash(mKey, message);
}

void Preferences::Close() {
    sqlite3_finalize(mUpsert);
    sqlite3_finalize(mDelete);
    mUpsert = mDelete = nullptr;
    sqlite3_close(mDb);
    mDb = nullptr;
}

bool Preferences::HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = mValues.find(key);
    return it != mValues.end() && it->second.kind == Kind::Int ? it->second.number : defaultValue;
}

std::optional<std::vector<std::uint8_t>> Preferences::GetBytes(std::string_view key) const {
    const auto it = mValues.find(key);
    if (it == mValues.end() || it->second.kind != Kind::Bytes) return std::nullopt;
    return it->second.bytes;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Entry& entry = mValues[std::string(key)];
    entry.kind = Kind::Int;
    entry.number = value;
    entry.bytes.clear();
    mChanged.emplace(key);
}

void Preferences::SetBytes(std::string_view key, std::span<const std::uint8_t> bytes) {
    Entry& entry = mValues[std::string(key)];
    entry.kind = Kind::Bytes;
    entry.number = 0;
    entry.bytes.assign(bytes.begin(), bytes.end());
    mChanged.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = mValues.find(key); it != mValues.end()) mValues.erase(it);
    mChanged.emplace(key);
}

bool Preferences::Save() {
    if (mChanged.empty()) return true;
    if (mDb == nullptr) {
        Log::Error(kModule, "cannot save to " + mPath.string() + ": the store is not open");
        return false;
    }
    const auto failed = [&](const char* step) {
        const std::string why = ErrorOf(mDb);
        for (sqlite3_stmt* stmt : {mUpsert, mDelete}) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error(kModule, std::string("save to ") + mPath.string() + " failed at " + step + " (" + why +
                                "); the previous save is kept");
        return false;
    };
    if (sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("begin");
    for (const std::string& key : mChanged) {
        const auto it = mValues.find(key);
        sqlite3_stmt* stmt = it == mValues.end() ? mDelete : mUpsert;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != mValues.end()) {
            const Entry& entry = it->second;
            sqlite3_bind_int64(stmt, 2, static_cast<std::int64_t>(entry.kind));
            if (entry.kind == Kind::Int) {
                sqlite3_bind_int(stmt, 3, entry.number);
            } else if (entry.bytes.empty()) {
                sqlite3_bind_zeroblob(stmt, 3, 0);  // still a blob, so it reads back as no bytes rather than NULL
            } else {
                sqlite3_bind_blob(stmt, 3, entry.bytes.data(), static_cast<int>(entry.bytes.size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(stmt, 4, static_cast<std::int64_t>(Guard(key, entry)));
        }
        const bool written = sqlite3_step(stmt) == SQLITE_DONE;
        if (!written) return failed("write");  // the message is taken before the reset clears it
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    if (sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("commit");
    mChanged.clear();
    return true;
}

}  // namespace lw
