#pragma once
// Tests that play the real scenes use what ships: the built assets tree (database, content tables,
// term tables), a fresh data folder, and every piece of content registered as the game does it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

namespace lw::test {

/// The built assets tree of this build (tests run with LANEWATCH_BINARY_DIR set).
inline std::filesystem::path BuiltAssets() {
    const char* env = std::getenv("LANEWATCH_BINARY_DIR");
    return (env ? std::filesystem::path(env) : std::filesystem::current_path()) / "assets";
}

/// Points the game at the built assets and a new temporary data folder named after `what`, and
/// registers all content (no sound is synthesised).
inline void UseShippedGame(const std::string& what) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("lw-" + what + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    AppPaths::SetDataFolder(pattern);
    AppPaths::SetPackagedFolder(BuiltAssets());
    content::RegisterContent(false);
}

/// Makes a new empty folder named after `what` the game's data folder, so a test starts with
/// nothing saved; returns it for the test to remove.
inline std::filesystem::path UseNewDataFolder(const std::string& what) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("lw-" + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "no temporary folder for " << what;
        return {};
    }
    AppPaths::SetDataFolder(pattern);
    return pattern;
}

/// Collects every warning and error logged from now on into `problems`: a scene of the shipped game
/// plays without any.
inline void RecordProblems(std::vector<std::string>& problems) {
    Log::SetSink([&problems](LogLevel level, const std::string& line) {
        if (level != LogLevel::Info) problems.push_back(line);
    });
}

}  // namespace lw::test
