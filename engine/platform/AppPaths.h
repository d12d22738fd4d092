#pragma once
// Where the game keeps what it writes (saved progress, its copy of the game database) and where it
// finds what ships with it. Both can be overridden: the command line's --data-dir and the tests use a
// fresh folder, and LANEWATCH_ASSETS points a run at another asset tree.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class AppPaths {
public:
    /// Uses this folder for everything the game writes; it is created on the next DataFolder().
    static void SetDataFolder(std::filesystem::path folder);
    /// The writable per-user folder (SDL's preference path unless set), created if missing.
    static std::filesystem::path DataFolder();
    /// Empty when the data folder exists (or could be made) and takes a new file; else one line
    /// saying which folder is unusable and why.
    static std::string CheckDataFolder();

    /// Uses this folder for the files that ship with the game.
    static void SetPackagedFolder(std::filesystem::path folder);
    /// LANEWATCH_ASSETS if set, else the "assets" folder beside the executable's folder.
    static std::filesystem::path PackagedFolder();

    /// Reads a packaged file whole through SDL's file layer (which also reaches the assets inside an
    /// Android package). On failure returns none and, if asked, a one-line reason.
    static std::optional<std::vector<std::byte>> ReadPackagedFile(std::string_view name,
                                                                  std::string* error = nullptr);
};

}  // namespace lw
