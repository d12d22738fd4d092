#pragma once
// What the player sets in the settings dialog: the music and effects volumes, the language
// (empty: the device's), the colour-safe look and the battle's speed. Kept in the preferences
// store beside the progress (SaveGameController reads and writes them with it) and saved the
// moment they change. The music switch of the pause dialog (GameStatic::mMusicOnOff) stays, and
// silences both whatever the volumes.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace lw {

class Preferences;

struct PlayerSettings {
    static constexpr int kVolumeStep = 10;

    int musicVolume = 100;   // 0..100
    int effectsVolume = 100;  // 0..100
    std::string language;    // "", "English" or "Vietnamese"
    bool colourSafe = false;
    bool fastSpeed = false;  // battles start at 1.5 x

    /// The settings of this run.
    static PlayerSettings& Current();
    /// Raised after every change made through Change.
    static inline Event<> Changed;

    /// Reads the store's values, keeping the current one for anything missing or out of range.
    void Read(const Preferences& prefs);
    void Write(Preferences& prefs) const;
    /// Applies `edit` to the current settings, puts them to work (volumes, language) and saves.
    static void Change(void (*edit)(PlayerSettings&));
    /// Puts the current settings to work: the language (the device's when none is set).
    static void ApplyLanguage();

    /// The next language in the dialog's cycle: the device's, English, Vietnamese.
    static std::string NextLanguage(const std::string& language);
    /// A volume moved by one step, held to 0..100.
    static int Stepped(int volume, int steps);
};

}  // namespace lw
