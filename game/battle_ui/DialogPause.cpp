/*
 * Freezes game time while open and undoes that on each way out. Awake stores the running scale and
 * sets zero; resume puts the stored scale back, while restart and exit set normal speed before
 * loading a scene.
 */
#include "game/battle_ui/DialogPause.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Localization.h"
#include "engine/time/Time.h"
#include "game/battle/BattleEvents.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {

DialogPause::DialogPause() {
    OnMessage("OnClickMusicOnOff", &DialogPause::OnClickMusicOnOff);
    OnMessage("OnClickResume", &DialogPause::OnClickResume);
    OnMessage("OnClickRestart", &DialogPause::OnClickRestart);
    OnMessage("OnClickExit", &DialogPause::OnClickExit);
}

void DialogPause::Awake() {
    BattleEvents::DialogOpened.Raise("pause");
    // Must be read before the scale is set to 0, or resume would leave the game stopped. Opened at
    // double speed, it resumes at 2.
    timeScale = Time::timeScale();
    ShowMusicText();
    Time::SetTimeScale(0);
}

void DialogPause::ShowMusicText() {
    if (TextMesh* text = txtMusicOnOff.get()) {
        text->SetText(Localization::Get(GameStatic::mMusicOnOff ? "pause_music_off" : "pause_music_on"));
        text->Commit();
    }
}

void DialogPause::OnClickMusicOnOff() {
    // Flipped before the label is written, because ShowMusicText reads this flag.
    GameStatic::mMusicOnOff = !GameStatic::mMusicOnOff;
    ShowMusicText();
    if (SoundController* sound = SoundController::Instance()) sound->Mute();
}

void DialogPause::OnClickResume() {
    Time::SetTimeScale(timeScale);
    SoundController::Play(&SoundController::audioClick);
    Engine::Destroy(gameObject());
}

void DialogPause::OnClickRestart() {
    // Uses 1 instead of the stored scale, so neither the pause nor fast mode carries into the next
    // scene.
    Time::SetTimeScale(1);
    SoundController::Play(&SoundController::audioClick);
    SceneManager::LoadScene("loading");
    Engine::Destroy(gameObject());
}

void DialogPause::OnClickExit() {
    Time::SetTimeScale(1);
    SoundController::Play(&SoundController::audioClick);
    SceneManager::LoadScene("map");
    Engine::Destroy(gameObject());
}

}  // namespace lw
