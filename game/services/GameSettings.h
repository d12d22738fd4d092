#pragma once
// The addresses the game opens outside itself: the maker's page on the social network and the
// store's rating page. The build sets them (LANEWATCH_SOCIAL_PAGE_URL, LANEWATCH_STORE_URL), and
// "settings.json" in the data folder can change them without a new build; the file is written with
// the build's addresses when it is missing:
//
//   { "socialPageUrl": "https://...", "storeUrl": "https://...", "videos": "house" }
//
// "videos" picks the rewarded videos a build without an ad network plays: "house" (the game's
// own short), "fail" (every showing fails) or "none" (no video is ever ready).
//
// A file that cannot be read or is not such an object, or an entry that is not text, is logged and
// the defaults stand in for what it could not give. The file is then left as it is, so whoever
// edited it can mend it. The addresses are opened as web addresses only (Platform::OpenURL): a
// phone hands a page of the social network to the network's own app.

#include <filesystem>
#include <string>

namespace lw {

struct GameSettings {
    std::string socialPageUrl = BuildSocialPageUrl();
    std::string storeUrl = BuildStoreUrl();
    std::string videos = "house";

    static constexpr const char* kFileName = "settings.json";

    /// The settings of the data folder, read on first use and kept for the run.
    static const GameSettings& Get();
    /// Reads `file`; writes the defaults there when it does not exist.
    static GameSettings Load(const std::filesystem::path& file);
    /// The addresses the build was made with.
    static std::string BuildSocialPageUrl();
    static std::string BuildStoreUrl();
    /// Forgets what Get read, so the next Get reads the data folder again (tests).
    static void Reset();
};

}  // namespace lw
