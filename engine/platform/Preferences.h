#pragma once
// The platform's preferences store: 32-bit integers and byte arrays under string keys, kept in one
// SQLite file in the data folder (with SQLite's own "-wal" and "-shm" side files while it is open).
//
// Writes change the values in memory; Save() carries every change since the last Save to the file in
// one transaction. The file runs a write-ahead log with synchronous=NORMAL: a process killed at any
// moment leaves either the whole previous Save or the whole new one, never a mix; a power cut may
// lose the last Save but never splits one.
//
// Each row holds a SipHash-2-4 of its key, kind and value under a random key made on first use and
// kept in a separate small file beside the store ("<name>.key"). The key sits beside the store, so
// it stops no one who means to edit the store; what it catches is a value changed by hand (or by
// a stray tool) among values that still check: that value is logged and reads as missing. Losing
// the key, on the other hand, is an accident, and so is a key under which no stored value checks
// (another install's key file beside a store brought back from a backup): then every value is
// taken as it is, a copy of the store as found is kept as "<name>.unchecked", one line says so,
// and the next Save guards the values under the current key. No progress is lost to the check.
//
// A store file whose content is damaged (not an SQLite file, failed page check, not a preferences
// table) is logged and moved aside as "<name>.corrupt" (never deleted); a fresh empty store takes
// its place. An empty (0-byte) store file is said in one line. A write-ahead log beside the store
// that is not the store's own (the store reads well without it and not with it) is set aside as
// "<name>-wal.foreign" instead of being replayed. A file that cannot be opened at all is logged
// and left where it is; the values then live in memory for this run and every Save reports that it
// could not write.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SipHash.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lw {

class Preferences {
public:
    static constexpr std::string_view kDefaultFileName = "prefs.db";

    /// Opens the store in the data folder (AppPaths::DataFolder()).
    Preferences();
    /// Opens (creating it if needed) the store `fileName` in `folder`, and its key file beside it.
    explicit Preferences(const std::filesystem::path& folder, std::string_view fileName = kDefaultFileName);
    /// Saves what changed since the last Save, then closes the file.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// True when `key` holds a value that passed its check.
    bool HasKey(std::string_view key) const;
    /// The integer under `key`; `defaultValue` when there is none or the key holds bytes.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    /// The bytes under `key` (possibly none at all); nullopt when there is no value or it is an integer.
    std::optional<std::vector<std::uint8_t>> GetBytes(std::string_view key) const;
    /// Replaces the value under `key` (whatever its kind) in memory; the file follows on Save.
    void SetInt(std::string_view key, std::int32_t value);
    /// Replaces the value under `key` (whatever its kind) in memory; the file follows on Save.
    void SetBytes(std::string_view key, std::span<const std::uint8_t> bytes);
    /// Removes the value under `key` in memory; the file follows on Save.
    void DeleteKey(std::string_view key);

    /// Writes every change since the last Save as one transaction. On failure logs why, leaves the
    /// file as it was, keeps the changes for the next Save and returns false.
    bool Save();

    /// False when no store file could be opened: values then last only as long as this object.
    bool IsPersistent() const { return mDb != nullptr; }
    /// The file holding the per-install key of the value checks.
    const std::filesystem::path& KeyPath() const { return mKeyPath; }

private:
    enum class Kind : std::int64_t { Int = 1, Bytes = 2 };
    struct Entry {
        Kind kind = Kind::Int;
        std::int32_t number = 0;
        std::vector<std::uint8_t> bytes;
    };
    enum class OpenResult { Ok, Damaged, Unavailable };

    struct Row {
        std::string key;
        Entry entry;
        std::uint64_t guard = 0;
    };

    void LoadKey();
    void OpenStore();
    void SetAsideForeignLog();
    bool ReadsWell(const std::filesystem::path& file) const;
    OpenResult TryOpen(std::string& why);
    void CreateStoreFile();
    OpenResult ReadRows(std::string& why);
    /// A row as Save writes it, or nullopt for anything else.
    static std::optional<Row> ParseRow(sqlite3_stmt* rows);
    /// Takes rows that failed their check as good (the next Save guards them under the current
    /// key), after keeping a copy of the store as it was found.
    void AdoptUnchecked(std::vector<Row>& unchecked);
    std::uint64_t Guard(std::string_view key, const Entry& entry) const;
    void Close();

    std::filesystem::path mPath;
    std::filesystem::path mKeyPath;
    SipHash::Key mKey{};
    std::string mKeyTrouble;  // why the key cannot vouch for the stored values; empty when it can
    sqlite3* mDb = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mDelete = nullptr;
    std::map<std::string, Entry, std::less<>> mValues;
    std::set<std::string, std::less<>> mChanged;  // keys set or deleted since the last Save
};

}  // namespace lw
