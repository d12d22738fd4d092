/*
 * Moves the player's settings to and from the preferences store and works out the dialog's next
 * language and volume. Read and Write share the keys below, so a key or number changed in one must
 * change in the other.
 */
#include "game/services/PlayerSettings.h"

#include <algorithm>

#include "engine/platform/Preferences.h"

namespace lw {
namespace {
constexpr const char* kMusicVolume = "settingsMusicVolume";
constexpr const char* kEffectsVolume = "settingsEffectsVolume";
constexpr const char* kLanguage = "settingsLanguage";  // 0 the device's, 1 English, 2 Vietnamese
constexpr const char* kColourSafe = "settingsColourSafe";
constexpr const char* kFastSpeed = "settingsFastSpeed";
// The position is the stored number, so the order must match the mapping in Write and the upper
// bound in Read.
constexpr const char* kLanguages[] = {"", "English", "Vietnamese"};

int Volume(const Preferences& prefs, const char* key, int current) {
    const int v = prefs.GetInt(key, current);
    return v >= 0 && v <= 100 ? v : current;
}
}  // namespace

PlayerSettings& PlayerSettings::Current() {
    static PlayerSettings settings;
    return settings;
}

void PlayerSettings::Read(const Preferences& prefs) {
    musicVolume = Volume(prefs, kMusicVolume, musicVolume);
    effectsVolume = Volume(prefs, kEffectsVolume, effectsVolume);
    // -1 marks a missing entry; like a stored 7, it falls outside 0..2 and leaves the language
    // alone.
    const int lang = prefs.GetInt(kLanguage, -1);
    if (lang >= 0 && lang <= 2) language = kLanguages[lang];
    // Only a stored 1 counts as on; a missing entry falls back to the current value.
    colourSafe = prefs.GetInt(kColourSafe, colourSafe ? 1 : 0) == 1;
    fastSpeed = prefs.GetInt(kFastSpeed, fastSpeed ? 1 : 0) == 1;
}

void PlayerSettings::Write(Preferences& prefs) const {
    prefs.SetInt(kMusicVolume, musicVolume);
    prefs.SetInt(kEffectsVolume, effectsVolume);
    prefs.SetInt(kLanguage, language == "English" ? 1 : language == "Vietnamese" ? 2 : 0);
    prefs.SetInt(kColourSafe, colourSafe ? 1 : 0);
    prefs.SetInt(kFastSpeed, fastSpeed ? 1 : 0);
}

std::string PlayerSettings::NextLanguage(const std::string& language) {
    if (language.empty()) return "English";
    if (language == "English") return "Vietnamese";
    return "";
}

// `steps` may be negative: 95 with one step gives 105, held to 100.
int PlayerSettings::Stepped(int volume, int steps) { return std::clamp(volume + steps * kVolumeStep, 0, 100); }

}  // namespace lw
