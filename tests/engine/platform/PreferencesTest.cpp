/*
 * Checks the key-value store kept in an SQLite file beside a key file, and the keyed hash declared
 * with it. Most tests write a store, let it close, change its files from outside, then open it
 * again and compare both the values and the logged lines. The scopes matter: closing a store
 * writes what is pending and folds the write-ahead log into the main file, so a file read before
 * or after that point holds different bytes. The fixture gives every test its own folder and sorts
 * log lines into errors and warnings.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SipHash.h"

namespace lw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Binary mode keeps the bytes exact for the comparisons below. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Edits a store file behind the store's back, as a player with an SQLite tool would.
void Edit(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The key is bytes 0 to 15 and the message bytes 0 to 14. The lengths 0, 8 and 15 cover no full
// block, one block, and one block with seven bytes left over.
TEST(SipHashTest, MatchesTheReferenceVectors) {
    SipHash::Key key;
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i);
    Bytes message;
    for (std::uint8_t i = 0; i < 15; ++i) message.push_back(i);
    const std::span<const std::uint8_t> all(message);

    EXPECT_EQ(SipHash::Hash(key, all.first(0)), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ(SipHash::Hash(key, all.first(8)), 0x93f5f5799a932462ULL);  // exactly one block
    EXPECT_EQ(SipHash::Hash(key, all), 0xa129ca6149be45e5ULL);           // the paper's example
}

/// A fresh folder per test, with the log captured.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-prefs-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the folder name is taken from pattern
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        mFile = mDir / "prefs.db";
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) mErrors.push_back(line);
            if (level == LogLevel::Warning) mWarnings.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this and must go before the fixture does.
        Log::SetSink({});
        std::error_code ec;
        // The overload with an error code does not throw when the folder cannot be removed.
        std::filesystem::remove_all(mDir, ec);
    }

    // The store closes when this returns, so callers may change its files straight away. The tests
    // below count on exactly three values.
    void WriteSample() {
        Preferences prefs(mDir);
        prefs.SetInt("TotalGold", 1500);
        prefs.SetInt("TotalTalent", 40);
        prefs.SetBytes("mStageLock", Bytes{3, 0, 0, 0, 1, 0, 0, 0});
        ASSERT_TRUE(prefs.Save());
    }

    std::filesystem::path mDir, mFile;
    std::vector<std::string> mErrors, mWarnings;
};

TEST_F(PreferencesTest, ValuesSurviveReopeningWithTheirKinds) {
    {
        Preferences prefs(mDir);
        ASSERT_TRUE(prefs.IsPersistent());
        prefs.SetInt("negative", -7);
        prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
        prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
        prefs.SetBytes("bytes", Bytes{1, 2, 255});
        prefs.SetBytes("empty", Bytes{});
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.Save());
        // Changes made after a first save check that a stored row can be removed and overwritten,
        // not just added.
        prefs.DeleteKey("gone");
        prefs.SetInt("negative", -8);
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(mDir);
    EXPECT_EQ(prefs.GetInt("negative"), -8);
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetBytes("bytes"), (Bytes{1, 2, 255}));
    // An empty byte value is present, which is different from a missing key.
    ASSERT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetBytes("empty"), Bytes{});
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt("gone", 42), 42);
    // A key holds one kind: asking for the other reads as missing.
    EXPECT_EQ(prefs.GetInt("bytes", 5), 5);
    EXPECT_FALSE(prefs.GetBytes("max"));
    EXPECT_EQ(std::filesystem::file_size(prefs.KeyPath()), 16u);
    EXPECT_TRUE(mErrors.empty());
    EXPECT_TRUE(mWarnings.empty());
}

// Each edit touches a different thing the guard must cover: the value, its kind and its key name.
// Copying or renaming a row carries a guard that fits its value, so only the name in the guard
// gives it away.
TEST_F(PreferencesTest, HandEditedValuesFailTheirCheckAndReadAsMissing) {
    struct Case {
        const char* name;
        const char* sql;
    };
    // The 2^32 case stores 1500 + 4294967296, which cut to 32 bits is 1500 again. It is caught
    // only if the value is checked at its full width.
    const Case cases[] = {
        {"number changed", "UPDATE prefs SET value = 999999 WHERE key = 'TotalGold'"},
        {"number changed by 2^32 (same low bits)",
         "UPDATE prefs SET value = value + 4294967296 WHERE key = 'TotalGold'"},
        {"number written as text", "UPDATE prefs SET value = '1500' WHERE key = 'TotalGold'"},
        {"kind changed", "UPDATE prefs SET kind = 2, value = X'DC050000' WHERE key = 'TotalGold'"},
        {"row of another key copied over it",
         "UPDATE prefs SET value = (SELECT value FROM prefs WHERE key = 'TotalTalent'),"
         " guard = (SELECT guard FROM prefs WHERE key = 'TotalTalent') WHERE key = 'TotalGold'"},
        {"row renamed",
         "DELETE FROM prefs WHERE key = 'TotalGold';"
         "UPDATE prefs SET key = 'TotalGold' WHERE key = 'TotalTalent'"},
        {"bytes changed", "UPDATE prefs SET value = X'0900000001000000' WHERE key = 'mStageLock'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole folder goes, key file included, so that no case inherits anything from the one
        // before.
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        WriteSample();
        Edit(mFile, c.sql);
        mWarnings.clear();

        Preferences prefs(mDir);
        // Wrapping the name in a string_view compares the text; two const char pointers would
        // compare addresses.
        const bool bytesCase = std::string_view(c.name) == "bytes changed";
        const std::string edited = bytesCase ? "mStageLock" : "TotalGold";
        EXPECT_FALSE(prefs.HasKey(edited));
        EXPECT_EQ(prefs.GetInt("TotalGold", 0), bytesCase ? 1500 : 0);
        EXPECT_EQ(prefs.HasKey("mStageLock"), !bytesCase);
        // One line is expected, although the edited key has been asked for more than once.
        EXPECT_EQ(mWarnings, std::vector<std::string>{"prefs: value of '" + edited + "' failed its check; ignored"});
    }
}

// Losing the key is the player's accident, not an edit: the values are taken as they are, a copy
// of the store as found is kept beside it, and from the next save on they are guarded by the new key.
TEST_F(PreferencesTest, ALostDamagedOrForeignKeyCostsNoValue) {
    // The damage is a plain function pointer, which works because the lambdas capture nothing.
    struct Case {
        const char* name;
        void (*harm)(const std::filesystem::path& key);
        const char* cause;  // the start of the one line
    };
    // The first two cases are visible in the key file itself. The third has the right length of 16
    // bytes, so it shows only when not one value passes its check.
    const Case cases[] = {
        {"lost", [](const auto& key) { std::filesystem::remove(key); }, "prefs: key file "},
        {"cut short", [](const auto& key) { WriteFile(key, "short"); }, "prefs: key file "},
        {"another install's",
         [](const auto& key) { WriteFile(key, std::string("0123456789abcdef")); },
         "prefs: no value of store "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        WriteSample();
        c.harm(mDir / "prefs.key");
        mErrors.clear();
        mWarnings.clear();
        {
            Preferences prefs(mDir);
            EXPECT_EQ(prefs.GetInt("TotalGold"), 1500);
            EXPECT_EQ(prefs.GetInt("TotalTalent"), 40);
            EXPECT_EQ(prefs.GetBytes("mStageLock"), (Bytes{3, 0, 0, 0, 1, 0, 0, 0}));
            ASSERT_EQ(mErrors.size(), 1u);
            EXPECT_EQ(mErrors[0].rfind(c.cause, 0), 0u) << mErrors[0];
            EXPECT_NE(mErrors[0].find("3 value(s) taken unchecked"), std::string::npos) << mErrors[0];
            EXPECT_NE(mErrors[0].find("kept as " + (mDir / "prefs.db.unchecked").string()), std::string::npos)
                << mErrors[0];
            EXPECT_TRUE(mWarnings.empty());
        }
        // The copy holds the store as it was found.
        {
            // The second argument picks another store file in the same folder.
            Preferences copy(mDir, "prefs.db.unchecked");
            EXPECT_EQ(copy.GetInt("TotalGold"), 1500);
        }
        // Guarded anew: the next start checks them without a word.
        mErrors.clear();
        // Nothing above called Save, so the new guards must have been written by opening or
        // closing the store.
        Preferences prefs(mDir);
        EXPECT_EQ(prefs.GetInt("TotalGold"), 1500);
        EXPECT_TRUE(mErrors.empty()) << mErrors.front();
        EXPECT_TRUE(mWarnings.empty()) << mWarnings.front();
    }
}

// One value edited by hand beside values that still check is an edit: it alone is dropped.
TEST_F(PreferencesTest, AKeyThatChecksTheOtherValuesStillCatchesAnEdit) {
    WriteSample();
    Edit(mFile, "UPDATE prefs SET value = 999999 WHERE key = 'TotalGold'");
    Preferences prefs(mDir);
    EXPECT_FALSE(prefs.HasKey("TotalGold"));
    EXPECT_EQ(prefs.GetInt("TotalTalent"), 40);
    EXPECT_FALSE(std::filesystem::exists(mDir / "prefs.db.unchecked"));
}

TEST_F(PreferencesTest, AKeyFileThatCannotBeMadeIsReportedAndTheNextRunKeepsTheValues) {
    std::filesystem::create_directories(mDir / "prefs.key.tmp");  // blocks writing the new key
    {
        Preferences prefs(mDir);
        ASSERT_EQ(mErrors.size(), 1u);
        EXPECT_NE(mErrors[0].find("prefs: cannot create key file"), std::string::npos) << mErrors[0];
        prefs.SetInt("TotalGold", 10);
        // Without a key file the store still saves and reads its values back.
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(prefs.GetInt("TotalGold"), 10);
    }
    // With the obstacle gone, the next run can make a key, and must accept a value that was saved
    // when no key file could be written.
    std::filesystem::remove(mDir / "prefs.key.tmp");
    Preferences prefs(mDir);
    EXPECT_EQ(prefs.GetInt("TotalGold"), 10);
}

// SQLite itself accepts a file of zero bytes as a new database, so without this line the loss of
// all values would pass unnoticed.
TEST_F(PreferencesTest, AnEmptyStoreFileIsSaidInOneLine) {
    WriteFile(mFile, "");
    Preferences prefs(mDir);
    EXPECT_EQ(mErrors, std::vector<std::string>{"prefs: store " + mFile.string() +
                                                " is empty (0 bytes); starting from fresh values"});
    EXPECT_TRUE(prefs.IsPersistent());
}

// A write-ahead log is only ever replayed into the store that wrote it: one left by another store
// (here the store of another folder, with its own key: the case of a store copied in over ours
// after a crash) is set aside.
TEST_F(PreferencesTest, AWriteAheadLogOfAnotherStoreIsSetAsideNotReplayed) {
    const std::filesystem::path other = mDir / "other";
    std::filesystem::create_directories(other);
    WriteSample();
    std::string foreignLog;
    {
        Preferences theirs(other);
        // These rows give the foreign log plenty of content; row1 and the gold of 5 are what would
        // show up if it were replayed.
        for (int i = 0; i < 50; ++i) theirs.SetBytes("row" + std::to_string(i), Bytes(100, 9));
        theirs.SetInt("TotalGold", 5);
        ASSERT_TRUE(theirs.Save());
        foreignLog = ReadFile(other / "prefs.db-wal");  // taken while open, as a crash leaves it
    }
    ASSERT_FALSE(foreignLog.empty());
    // This is the name under which SQLite looks for the log of prefs.db.
    WriteFile(mDir / "prefs.db-wal", foreignLog);
    mErrors.clear();
    {
        Preferences prefs(mDir);
        EXPECT_EQ(prefs.GetInt("TotalGold"), 1500);
        EXPECT_FALSE(prefs.HasKey("row1"));
        ASSERT_EQ(mErrors.size(), 1u);
        EXPECT_NE(mErrors[0].find("does not belong to the store"), std::string::npos) << mErrors[0];
    }
    EXPECT_EQ(ReadFile(mDir / "prefs.db-wal.foreign"), foreignLog);

    // The store's own log, left by a process killed after a save, is replayed as before.
    std::string ownLog;
    {
        Preferences prefs(mDir);
        prefs.SetInt("TotalGold", 1600);
        ASSERT_TRUE(prefs.Save());
        // Both files are copied while the store is open. Closing it would move 1600 into the main
        // file and remove the log, leaving nothing to replay.
        ownLog = ReadFile(mDir / "prefs.db-wal");
        WriteFile(mDir / "kept.db", ReadFile(mFile));
    }
    std::filesystem::rename(mDir / "kept.db", mFile);  // the file as it was before the checkpoint
    // The main file is now back to its state before closing, so 1600 can only come from this log.
    WriteFile(mDir / "prefs.db-wal", ownLog);
    mErrors.clear();
    Preferences prefs(mDir);
    EXPECT_EQ(prefs.GetInt("TotalGold"), 1600);
    EXPECT_TRUE(mErrors.empty()) << mErrors.front();
}

TEST_F(PreferencesTest, ADamagedStoreIsMovedAsideAndAFreshOneTakesItsPlace) {
    struct Case {
        const char* name;
        void (*damage)(const std::filesystem::path& dir, const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"not an SQLite file", [](const auto&, const auto& file) { WriteFile(file, std::string(5000, 'x')); }},
        {"pages overwritten",
         [](const auto& dir, const auto& file) {
             {
                 Preferences prefs(dir);
                 // Enough rows to spread the table over several pages. No Save is called; closing
                 // the store writes them.
                 for (int i = 0; i < 400; ++i) prefs.SetBytes("row" + std::to_string(i), Bytes(40, 7));
             }
             std::string bytes = ReadFile(file);
             // The overwritten ranges are 4096 to 4159 and 8192 to 8255, so this size keeps both
             // inside the file.
             ASSERT_GT(bytes.size(), 12000u);
             // The headers of pages 2 and 3: the tree itself is broken, not just a value in it.
             for (std::size_t page : {1u, 2u})
                 for (std::size_t i = page * 4096; i < page * 4096 + 64; ++i) bytes[i] = static_cast<char>(0xA5);
             WriteFile(file, bytes);
         }},
        {"another program's table of that name",
         [](const auto&, const auto& file) {
             Edit(file, "CREATE TABLE prefs (name TEXT, size INTEGER); INSERT INTO prefs VALUES ('a', 1);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        c.damage(mDir, mFile);
        // Taken before the store is opened, since opening moves the file away.
        const std::string damaged = ReadFile(mFile);
        mErrors.clear();
        {
            Preferences prefs(mDir);
            ASSERT_EQ(mErrors.size(), 1u);
            EXPECT_NE(mErrors[0].find("is damaged"), std::string::npos) << mErrors[0];
            EXPECT_NE(mErrors[0].find("prefs.db.corrupt"), std::string::npos) << mErrors[0];
            EXPECT_TRUE(prefs.IsPersistent());
            EXPECT_FALSE(prefs.HasKey("row1"));
            prefs.SetInt("TotalGold", 77);
        }
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
        EXPECT_TRUE(ReadFile(mDir / "prefs.db.corrupt") == damaged) << "the damaged file is kept as it was";
        Preferences prefs(mDir);
        // The value was set without Save, so this also checks that closing wrote it to the fresh
        // store.
        EXPECT_EQ(prefs.GetInt("TotalGold"), 77);
        // Still the one error from the first opening: the fresh store opens without another.
        EXPECT_EQ(mErrors.size(), 1u);
    }
    // A second damaged file does not replace the first one set aside.
    WriteFile(mFile, "second");
    { Preferences prefs(mDir); }
    // The last case left prefs.db.corrupt in the folder, so this file gets the next free name and
    // the earlier one stays.
    EXPECT_EQ(ReadFile(mDir / "prefs.db.corrupt2"), "second");
    EXPECT_TRUE(ReadFile(mDir / "prefs.db.corrupt") != "second");
}

TEST_F(PreferencesTest, AStoreThatCannotBeOpenedIsLeftAloneAndValuesLiveInMemory) {
    std::filesystem::create_directories(mFile);  // a folder where the file should be
    Preferences prefs(mDir);
    EXPECT_FALSE(prefs.IsPersistent());
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find("cannot open store"), std::string::npos) << mErrors[0];
    prefs.SetInt("TotalGold", 5);
    EXPECT_EQ(prefs.GetInt("TotalGold"), 5);
    // Save reports failure and logs a second error, while the value stays readable in memory.
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(mErrors.size(), 2u);
    // Unlike a damaged file, something that cannot be opened is not moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(mFile));
}

}  // namespace
}  // namespace lw
