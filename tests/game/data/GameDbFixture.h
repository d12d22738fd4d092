#pragma once
// Fresh folders per test and small game databases written on the spot, so each test shows the one
// row or file that matters to it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "game/data/Records.h"

namespace lw::test {

/// Writes a database holding every table of the game (all columns text) except `leaveOut`, then
/// runs `sql` on it to add the rows.
inline void WriteGameDb(const std::filesystem::path& file, const std::string& sql,
                        std::string_view leaveOut = {}) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    std::string script;
    for (const TableSchema& table : GameDatabaseSchema()) {
        if (table.table == leaveOut) continue;
        script += "CREATE TABLE \"" + std::string(table.table) + "\" (";
        for (size_t i = 0; i < table.columns.size(); ++i) {
            script += (i ? ", \"" : "\"") + std::string(table.columns[i]) + "\" TEXT";
        }
        script += ");";
    }
    script += sql;
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A test with its own empty data folder and packaged folder, and the log captured.
class DataFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "lw-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
        mData = mRoot / "data";  // not created: the data folder must be made on demand
        mPackaged = mRoot / "packaged";
        std::filesystem::create_directories(mPackaged);
        AppPaths::SetDataFolder(mData);
        AppPaths::SetPackagedFolder(mPackaged);
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) mErrors.push_back(line);
            if (level == LogLevel::Warning) mWarnings.push_back(line);
        });
        Log::ResetOnce();
    }
    void TearDown() override {
        Log::SetSink({});
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }

    std::filesystem::path mRoot, mData, mPackaged;
    std::vector<std::string> mErrors, mWarnings;
};

}  // namespace lw::test
