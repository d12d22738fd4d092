#include "game/meta/MenuController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "game/services/PlayerSettings.h"
#include "game/services/SocialNetwork.h"
#include "game/services/SoundController.h"

namespace lw {

MenuController::MenuController() { OnMessage("OnClickPlay", &MenuController::OnClickPlay); }

void MenuController::Start() {
    if (SoundController* sound = SoundController::Instance()) sound->PlayMusic(sound->clipHomePage);
    // The language the player chose in the settings, else the device's.
    const std::string& chosen = PlayerSettings::Current().language;
    ChooseLanguage(chosen.empty() ? Platform::SystemLanguage() : chosen);
    StartSocialNetwork();
}

void MenuController::ChooseLanguage(const std::string& systemLanguage) {
    Localization::SetCurrentLanguage(systemLanguage == "Vietnamese" ? "Vietnamese" : "English");
}

void MenuController::StartSocialNetwork() {
    // Coming back to the title screen is another activation of the app, not another start.
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
        return;
    }
    SocialNetwork::Init(
        [] {
            if (SocialNetwork::IsInitialized()) {
                SocialNetwork::ActivateApp();
            } else {
                Log::Warn("menu", "the social network SDK failed to initialise; the game goes on without it");
            }
        },
        // The game waits while the network's own screens cover it.
        [](bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

void MenuController::OnClickPlay() {
    SoundController::Play(&SoundController::audioClick);
    SceneManager::LoadScene("home");
}

}  // namespace lw
