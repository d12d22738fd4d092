/*
 * Lays the settings file over built-in defaults and keeps the result for the run. Get fills a
 * single cached object through Load the first time it is asked. Load starts from the defaults,
 * writes them out when the file is missing, and otherwise lets Take replace one field at a time.
 * The failures it checks for are logged and still end in a usable object, so callers have no error
 * to handle.
 */
#include "game/services/GameSettings.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

namespace lw {
namespace {

constexpr std::string_view kModule = "settings";

// An empty pointer means "not loaded yet": Get tests for it and Reset brings it back.
std::unique_ptr<GameSettings>& current() {
    static std::unique_ptr<GameSettings> settings;
    return settings;
}

nlohmann::json ToJson(const GameSettings& s) {
    return {{"socialPageUrl", s.socialPageUrl}, {"storeUrl", s.storeUrl}, {"videos", s.videos}};
}

// Written beside the real file and renamed over it, so a run cut short never leaves half a file.
void WriteDefaults(const std::filesystem::path& file, const GameSettings& defaults) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename, which Windows would refuse on a
        // file still open.
        std::ofstream out(temporary, std::ios::trunc);
        out << ToJson(defaults).dump(2) << '\n';
        // Flushing here brings out a write error, such as a full disk, while the real name is
        // still untouched.
        if (!out.flush()) {
            Log::Warn(kModule, "cannot write " + file.string() + "; the defaults are used");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) Log::Warn(kModule, "cannot write " + file.string() + " (" + ec.message() + "); the defaults are used");
}

// A missing key is silent and a value of another type is logged; in both cases `field` keeps the
// default it came with.
void Take(const nlohmann::json& table, const char* key, std::string& field, const std::filesystem::path& file) {
    const auto it = table.find(key);
    if (it == table.end()) return;
    if (it->is_string()) {
        field = it->get<std::string>();
    } else {
        Log::Warn(kModule, std::string("'") + key + "' in " + file.string() + " is not text; the default is used");
    }
}

}  // namespace

GameSettings GameSettings::Load(const std::filesystem::path& file) {
    GameSettings settings;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        WriteDefaults(file, settings);
        return settings;
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // This catches a file that could not be opened. An empty file marks `text` as failed instead,
    // goes on to the parse and is reported there.
    if (!in) {
        Log::Error(kModule, "cannot read " + file.string() + "; the defaults are used");
        return settings;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so the one test below covers both broken JSON and, say, a top-level array.
    const nlohmann::json table = nlohmann::json::parse(text.str(), nullptr, false);
    if (!table.is_object()) {
        Log::Error(kModule, file.string() + " is not a JSON object of settings; the defaults are used");
        return settings;
    }
    Take(table, "socialPageUrl", settings.socialPageUrl, file);
    Take(table, "storeUrl", settings.storeUrl, file);
    Take(table, "videos", settings.videos, file);
    return settings;
}

std::string GameSettings::BuildSocialPageUrl() { return LANEWATCH_SOCIAL_PAGE_URL; }

std::string GameSettings::BuildStoreUrl() { return LANEWATCH_STORE_URL; }

const GameSettings& GameSettings::Get() {
    // The reference handed out points into the cache, so it must not be kept across a Reset.
    if (!current()) current() = std::make_unique<GameSettings>(Load(AppPaths::DataFolder() / kFileName));
    return *current();
}

void GameSettings::Reset() { current().reset(); }

}  // namespace lw
