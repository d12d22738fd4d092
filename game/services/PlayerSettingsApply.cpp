// Putting the settings to work on the sound and the language. Kept apart from the stored values
// (PlayerSettings.cpp), which the save code reads and writes on its own.
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "game/services/PlayerSettings.h"
#include "game/services/SoundController.h"
#include "game/state/SaveGameController.h"

namespace lw {

void PlayerSettings::Change(void (*edit)(PlayerSettings&)) {
    edit(Current());
    ApplyLanguage();
    if (SoundController* sound = SoundController::Instance()) sound->Mute();
    if (SaveGameController* save = SaveGameController::Instance()) save->SaveGame();
    Changed.Raise();
}

void PlayerSettings::ApplyLanguage() {
    const std::string& chosen = Current().language;
    const std::string language = chosen.empty() ? Platform::SystemLanguage() : chosen;
    if (Localization::CurrentLanguage() != language) Localization::SetCurrentLanguage(language);
}

}  // namespace lw
