/*
 * Loads a set of guarded values into memory when constructed and serves reads from there, so after
 * opening, SQLite is used only by Save and Close. Construction runs in a fixed order: the key
 * first, then a trial of any leftover write-ahead log, then the checked open, then the rows, each
 * compared with its guard. Afterwards the setters alter mValues and note the key in mChanged, and
 * Save turns each noted key into an upsert or a delete. A null mDb stands for memory-only running,
 * so a failed open goes through Close, which resets it.
 */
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
// The value column has no declared type, so SQLite applies no conversion and an integer or a blob
// comes back as it was stored. TryOpen compares the column names and their order with a fixed
// string, so a change here must be made there too.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, "
    "guard INTEGER NOT NULL) WITHOUT ROWID";

// SQLite leaves the handle null only when it could not allocate one, and then there is no
// connection to ask for a message.
std::string ErrorOf(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Extended result codes keep the primary code in the low byte, so the mask lets both forms match:
// 267 (a corrupt virtual table) & 0xff is 11, SQLITE_CORRUPT. Codes for locks, permissions or a
// full disk are not damage, and such a store must stay where it is.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Lowest byte first, whatever the machine's own order, so a guard comes out the same everywhere:
// 0x01020304 is appended as 04 03 02 01.
void AppendLittle32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Each draw fills four bytes, so the key's size must be a multiple of four; otherwise the inner
// loop would write past its end.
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

// mKeyPath is built from mPath, so mPath has to stay declared first in the class. With the default
// name the pair is prefs.db and prefs.key. LoadKey must run before OpenStore, because checking
// rows needs both mKey and mKeyTrouble. A folder that cannot be made is not reported here; it
// shows up when the files inside it fail to open.
Preferences::Preferences(const std::filesystem::path& folder, std::string_view fileName)
    : mPath(folder / fileName), mKeyPath(std::filesystem::path(mPath).replace_extension(".key")) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    LoadKey();
    OpenStore();
}

// A destructor has no way to return a failure, so a last Save that fails is only logged. Call Save
// directly where the result matters.
Preferences::~Preferences() {
    Save();
    Close();
}

// Leaves mKey usable on every path. mKeyTrouble stays empty only when a key of the right length
// was read, and ReadRows relies on that to tell a bad value from a lost key. A first run also
// records a missing key, which has no effect while the store holds no rows.
void Preferences::LoadKey() {
    std::error_code ec;
    if (std::filesystem::exists(mKeyPath, ec)) {
        std::ifstream in(mKeyPath, std::ios::binary);
        // One byte more than a key, so a file that is too long gives a count above sizeof mKey and
        // is treated as damaged instead of being cut to fit.
        char bytes[sizeof mKey + 1];
        in.read(bytes, sizeof bytes);
        const std::streamsize got = in.gcount();
        if (got == static_cast<std::streamsize>(sizeof mKey)) {
            for (std::size_t i = 0; i < mKey.size(); ++i) mKey[i] = static_cast<std::uint8_t>(bytes[i]);
            return;
        }
        // An unreadable file may still hold the right key, so it is neither moved nor replaced;
        // this run works with a temporary key. An empty file reaches end of file, so it counts as
        // damaged and not as unreadable.
        if (in.bad() || (got == 0 && !in.eof())) {
            mKey = RandomKey();
            mKeyTrouble = "key file " + mKeyPath.string() + " cannot be read";
            return;
        }
        std::string why;
        const auto aside = SetAside(mKeyPath, ".corrupt", false, why);
        mKeyTrouble = "key file " + mKeyPath.string() + " is damaged (" + std::to_string(got) + " bytes; " +
                      (aside.empty() ? "cannot set it aside: " + why : "set aside as " + aside.string()) + ")";
    } else {
        mKeyTrouble = "key file " + mKeyPath.string() + " is missing";
    }

    mKey = RandomKey();
    // Written whole under a temporary name and renamed, so a start killed here never leaves half a key.
    std::filesystem::path partial = mKeyPath;
    partial += ".tmp";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(mKey.data()), static_cast<std::streamsize>(mKey.size()));
        // Closing flushes the buffered bytes, so a write error such as a full disk shows in the
        // stream state before the rename is decided.
        out.close();
        if (out) std::filesystem::rename(partial, mKeyPath, ec);
        if (!out || ec) {
            std::filesystem::remove(partial, ec);
            Log::Error(kModule, "cannot create key file " + mKeyPath.string() +
                                    "; the next run will take this run's values unchecked");
            return;
        }
    }
    Log::Info(kModule, "created key file " + mKeyPath.string());
}

// Tries the store at most twice: once as found and, if it was damaged and could be moved away,
// once more on the freed name. In every other failure mDb stays null, and the values live in
// memory.
void Preferences::OpenStore() {
    std::error_code ec;
    // SQLite accepts a 0-byte file as a new, empty database, so without this message the loss of
    // all values would go by unnoticed.
    if (std::filesystem::exists(mPath, ec) && std::filesystem::file_size(mPath, ec) == 0 && !ec) {
        Log::Error(kModule, "store " + mPath.string() + " is empty (0 bytes); starting from fresh values");
    }
    SetAsideForeignLog();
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
        // The damaged file is gone from mPath, so this attempt builds a new store. If it fails
        // too, even as Damaged, the check below reports it and there is no third try.
        result = TryOpen(why);
    }
    if (result != OpenResult::Ok) {
        Log::Error(kModule,
                   "cannot open store " + mPath.string() + " (" + why + "); values are kept in memory only this run");
    }
}

// SQLite replays any write-ahead log it finds beside the store, whichever store wrote it. A log left
// by another store (a store file copied in over ours after a crash, or ours restored from a
// backup) would be written into this one. So before the store is opened, a log found beside it is
// tried on copies: when the store reads well without it and not with it, the log is not this
// store's and is set aside instead of replayed.
void Preferences::SetAsideForeignLog() {
    std::filesystem::path log = mPath;
    log += "-wal";
    std::error_code ec;
    if (!std::filesystem::exists(log, ec) || std::filesystem::file_size(log, ec) == 0 || ec) return;
    if (!std::filesystem::exists(mPath, ec)) return;

    const std::filesystem::path probe = FreeAsideName(mPath, ".probe");
    std::filesystem::path probeLog = probe;
    probeLog += "-wal";
    // Works only on copies, because opening a database with a log beside it can already write that
    // log into it. The copies and any side files SQLite made for them are removed after each
    // trial, so the second trial does not see the first one's log.
    const auto tryCopy = [&](bool withLog) {
        std::filesystem::copy_file(mPath, probe, std::filesystem::copy_options::overwrite_existing, ec);
        if (!ec && withLog) std::filesystem::copy_file(log, probeLog, std::filesystem::copy_options::overwrite_existing, ec);
        const bool sound = !ec && ReadsWell(probe);
        for (const char* side : {"", "-wal", "-shm"}) {
            std::filesystem::path file = probe;
            file += side;
            std::filesystem::remove(file, ec);
        }
        return sound;
    };
    // The log is moved only when the store fails with it and passes without it. If both trials
    // fail, the log is not shown to be the cause, so it stays and TryOpen judges the store.
    if (tryCopy(true) || !tryCopy(false)) return;

    std::string why;
    const std::filesystem::path aside = SetAside(log, ".foreign", false, why);
    // The shared-memory file is only an index of the log, and SQLite rebuilds it when needed; left
    // behind, it would describe a log that is no longer there.
    std::filesystem::path shm = mPath;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
    Log::Error(kModule, "write-ahead log " + log.string() + " does not belong to the store; " +
                            (aside.empty() ? "cannot set it aside (" + why + ")" : "set aside as " + aside.string()) +
                            ", the store opens without it");
}

// Passes a file only if its pages check, the prefs table can be read to its end, each row parses
// and, when our key was loaded from its file, each guard matches. It is opened for writing so that
// SQLite can replay a log lying beside it, which is what the trial with the log is about.
bool Preferences::ReadsWell(const std::filesystem::path& file) const {
    sqlite3* db = nullptr;
    bool sound = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_stmt* stmt = nullptr;
    if (sound) {
        sound = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW &&
                std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    if (sound) sound = sqlite3_prepare_v2(db, "SELECT key, kind, value, guard FROM prefs", -1, &stmt, nullptr) == SQLITE_OK;
    // Starts as SQLITE_DONE so that the check after the loop does not misjudge a file for which
    // the loop never ran.
    int rc = SQLITE_DONE;
    // Rows under another key mean another store's pages; with no key of ours to check against,
    // the page check and the table are all there is to go by.
    while (sound && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto row = ParseRow(stmt);
        if (!row || (mKeyTrouble.empty() && row->guard != Guard(row->key, row->entry))) sound = false;
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) sound = false;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return sound;
}

// A new store is made under a passing name and moved into place whole: a process killed while it
// makes one never leaves an empty prefs.db behind, so an empty one is always damage from outside.
void Preferences::CreateStoreFile() {
    std::error_code ec;
    // If the existence test itself fails, nothing is made: the rename below could otherwise
    // replace a store that is there.
    if (std::filesystem::exists(mPath, ec) || ec) return;
    const std::filesystem::path fresh = mPath.string() + ".new";
    // Clears what a killed earlier start may have left under this name, so the new store does not
    // begin with its contents.
    std::filesystem::remove(fresh, ec);
    sqlite3* db = nullptr;
    bool made = sqlite3_open_v2(fresh.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    for (const char* sql : {"PRAGMA journal_mode=WAL", kCreateTable})
        made = made && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // The close stands first in the expression so that it runs even after a failure. Closing the
    // last connection also folds the log into the file and removes the side files, which leaves a
    // single file to rename.
    made = sqlite3_close(db) == SQLITE_OK && made;
    if (made) std::filesystem::rename(fresh, mPath, ec);
    // Whatever failed, the open that follows makes the store in place and says what is wrong.
    if (!made || ec) std::filesystem::remove(fresh, ec);
}

// On Ok the store is open, the two Save statements are prepared and mValues is filled. On any
// other result mDb is null again and why holds the reason, so OpenStore can call it a second time.
Preferences::OpenResult Preferences::TryOpen(std::string& why) {
    mValues.clear();
    CreateStoreFile();
    int rc = sqlite3_open_v2(mPath.string().c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The message belongs to the connection, so it has to be copied before Close. SQLite usually
    // hands back a handle even when opening fails, and that handle needs closing as well.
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
    // SQLite reads little or nothing of the file at open, so a file that is no database is
    // normally found out here, by an error from the step. Damaged pages instead give a row whose
    // text is something other than "ok".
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
    // Setting rc back to SQLITE_OK after each row keeps the loop going; it ends with SQLITE_DONE
    // once the names run out. A failed prepare skips the loop and is caught by the test after it.
    while (rc == SQLITE_OK && (rc = sqlite3_step(columns)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        names += reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
        names += ' ';
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE) return fail(rc);
    // No names means there is no prefs table yet, which is fine, as it is created below. Each name
    // is added with a space after it, hence the space at the end of the expected text.
    if (!names.empty() && names != "key kind value guard ") {
        why = "not a preferences store: table 'prefs' has the columns " + names;
        Close();
        return OpenResult::Damaged;
    }

    // The journal mode is remembered in the file, but the synchronous setting belongs to the
    // connection and must be given at each open.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
        rc = sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    return ReadRows(why);
}

// Tells only whether a row has the right shape; comparing the guard is left to the callers, which
// treat a mismatch differently.
std::optional<Preferences::Row> Preferences::ParseRow(sqlite3_stmt* rows) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    Row row;
    row.key.assign(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
    const std::int64_t kind = sqlite3_column_int64(rows, 1);
    const int valueType = sqlite3_column_type(rows, 2);
    if (sqlite3_column_type(rows, 0) != SQLITE_TEXT || sqlite3_column_type(rows, 1) != SQLITE_INTEGER ||
        sqlite3_column_type(rows, 3) != SQLITE_INTEGER) {
        return std::nullopt;
    }
    if (kind == static_cast<std::int64_t>(Kind::Int) && valueType == SQLITE_INTEGER) {
        // SQLite integers have 64 bits. A stored 2147483648 is refused here, where a plain cast to
        // 32 bits would turn it into another number.
        const std::int64_t number = sqlite3_column_int64(rows, 2);
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        row.entry.kind = Kind::Int;
        row.entry.number = static_cast<std::int32_t>(number);
    } else if (kind == static_cast<std::int64_t>(Kind::Bytes) && valueType == SQLITE_BLOB) {
        const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(rows, 2));
        row.entry.kind = Kind::Bytes;
        // For a blob of no bytes SQLite returns a null pointer, so the entry simply keeps its
        // empty vector and still counts as Bytes.
        if (blob) row.entry.bytes.assign(blob, blob + sqlite3_column_bytes(rows, 2));
    } else {
        return std::nullopt;
    }
    // SQLite has no unsigned type, so Save stores the guard's bits as a signed number: a guard of
    // 0xffffffffffffffff is kept as -1 and the cast restores it.
    row.guard = static_cast<std::uint64_t>(sqlite3_column_int64(rows, 3));
    return row;
}

// Sorts the rows into three groups and decides about the failed ones only at the end, because that
// depends on whether any row passed. If reading stops with an error, mValues is left empty instead
// of half filled.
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

    std::vector<Row> good, unchecked;   // unchecked: as Save writes them, but failing their check
    std::vector<std::string> malformed;  // not what Save writes at all
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        std::optional<Row> row = ParseRow(rows);
        if (!row) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            malformed.emplace_back(key ? key : "");
        } else if (row->guard == Guard(row->key, row->entry)) {
            good.push_back(std::move(*row));
        } else {
            unchecked.push_back(std::move(*row));
        }
    }
    sqlite3_finalize(rows);
    if (rc != SQLITE_DONE) {
        why = ErrorOf(mDb);
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    for (Row& row : good) mValues.insert_or_assign(std::move(row.key), std::move(row.entry));
    // A lost key, or a key under which no value checks (the key file of another install beside a
    // store brought back from a backup), is an accident, not an edit: the values are taken as they
    // are and a copy of the store as found is kept.
    if (!unchecked.empty() && (!mKeyTrouble.empty() || good.empty())) {
        AdoptUnchecked(unchecked);
    } else {
        for (const Row& row : unchecked) malformed.push_back(row.key);
    }
    for (const std::string& key : malformed) Log::Warn(kModule, "value of '" + key + "' failed its check; ignored");
    return OpenResult::Ok;
}

void Preferences::AdoptUnchecked(std::vector<Row>& unchecked) {
    // VACUUM INTO refuses a target that already has content, so the copy needs an unused name. The
    // copy is made through the open connection, so it includes what is still in the write-ahead
    // log, and it must come before any Save replaces the old guards.
    const std::filesystem::path copy = FreeAsideName(mPath, ".unchecked");
    sqlite3_stmt* vacuum = nullptr;
    bool copied = sqlite3_prepare_v2(mDb, "VACUUM INTO ?1", -1, &vacuum, nullptr) == SQLITE_OK;
    const std::string copyName = copy.string();
    if (copied) {
        // SQLITE_STATIC means SQLite does not copy the text, so copyName has to outlive the
        // statement.
        sqlite3_bind_text(vacuum, 1, copyName.c_str(), static_cast<int>(copyName.size()), SQLITE_STATIC);
        copied = sqlite3_step(vacuum) == SQLITE_DONE;
    }
    sqlite3_finalize(vacuum);
    const std::string cause = mKeyTrouble.empty() ? "no value of store " + mPath.string() + " passes its check"
                                                  : mKeyTrouble;
    Log::Error(kModule, cause + ": " + std::to_string(unchecked.size()) + " value(s) taken unchecked and guarded anew; " +
                            (copied ? "the store as found is kept as " + copyName
                                    : "could not keep a copy (" + ErrorOf(mDb) + ")"));
    // A failed copy does not stop the adoption. Each key is marked as changed first, since the
    // next line moves it out of the row; the mark is what makes Save write a new guard.
    for (Row& row : unchecked) {
        mChanged.insert(row.key);
        mValues.insert_or_assign(std::move(row.key), std::move(row.entry));
    }
}

std::uint64_t Preferences::Guard(std::string_view key, const Entry& entry) const {
    // Kind first and the key's length before the key, so no two (key, kind, value) give one message.
    std::vector<std::uint8_t> message;
    // The 9 covers one byte of kind, four of key length and four of an integer. Key "ab" with
    // integer 5 gives 01, 02 00 00 00, 61 62, 05 00 00 00, which is 11 bytes. Changing this layout
    // makes every stored guard fail.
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

// The statements go first, because sqlite3_close refuses to close a connection that still has
// some. SQLite ignores null in these calls, so this can run on a half-opened store or twice. The
// values in memory are kept.
void Preferences::Close() {
    sqlite3_finalize(mUpsert);
    sqlite3_finalize(mDelete);
    mUpsert = mDelete = nullptr;
    sqlite3_close(mDb);
    mDb = nullptr;
}

bool Preferences::HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

// A key that holds bytes gives the default and not a conversion, so a caller cannot tell that case
// from a missing key without GetBytes.
std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = mValues.find(key);
    return it != mValues.end() && it->second.kind == Kind::Int ? it->second.number : defaultValue;
}

std::optional<std::vector<std::uint8_t>> Preferences::GetBytes(std::string_view key) const {
    const auto it = mValues.find(key);
    if (it == mValues.end() || it->second.kind != Kind::Bytes) return std::nullopt;
    return it->second.bytes;
}

// Clears the other kind's field too, so an entry never carries leftovers of an earlier value. The
// key is marked even when the value is the same as before.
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

// The key is marked even when memory has no such value: the file may still hold a row that was
// ignored at load, and the next Save then removes it.
void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = mValues.find(key); it != mValues.end()) mValues.erase(it);
    mChanged.emplace(key);
}

bool Preferences::Save() {
    // With nothing to write this succeeds even when no store is open; only real changes make a
    // memory-only run report failure.
    if (mChanged.empty()) return true;
    if (mDb == nullptr) {
        Log::Error(kModule, "cannot save to " + mPath.string() + ": the store is not open");
        return false;
    }
    // Takes the message first, since the calls after it replace it. The statements are reset so
    // they can be used again and hold no pointers into the values. mChanged is left alone, which
    // is what lets the next Save retry.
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
    // IMMEDIATE takes the write lock at once, so a store locked by another writer fails here,
    // before any row is written.
    if (sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("begin");
    for (const std::string& key : mChanged) {
        const auto it = mValues.find(key);
        // A marked key that is absent from mValues was deleted. Both statements take the key as
        // parameter 1, so the bind below serves either one.
        sqlite3_stmt* stmt = it == mValues.end() ? mDelete : mUpsert;
        // SQLite keeps only pointers to the key and the bytes, which hold because mChanged and
        // mValues do not change before the bindings are cleared.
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
    // Emptied only after the commit has succeeded; clearing earlier would lose track of changes
    // that a rollback took out of the file.
    mChanged.clear();
    return true;
}

}  // namespace lw
