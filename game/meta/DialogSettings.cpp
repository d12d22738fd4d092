/*
 * Turns the setting buttons' messages into changes of PlayerSettings and then shows the result.
 * The handlers store no value in the dialog: they pass a small function to PlayerSettings::Change,
 * and Refresh reads all five values back from Current, so the texts follow what is really set. The
 * speed button also reaches into an open pause dialog.
 */
#include "game/meta/DialogSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle_ui/DialogPause.h"
#include "game/services/PlayerSettings.h"
#include "game/services/SoundController.h"

namespace lw {

DialogSettings::DialogSettings() {
    OnMessage("OnClickMusicDown", &DialogSettings::OnClickMusicDown);
    OnMessage("OnClickMusicUp", &DialogSettings::OnClickMusicUp);
    OnMessage("OnClickEffectsDown", &DialogSettings::OnClickEffectsDown);
    OnMessage("OnClickEffectsUp", &DialogSettings::OnClickEffectsUp);
    OnMessage("OnClickLanguage", &DialogSettings::OnClickLanguage);
    OnMessage("OnClickColourSafe", &DialogSettings::OnClickColourSafe);
    OnMessage("OnClickSpeed", &DialogSettings::OnClickSpeed);
    OnMessage("OnClickClose", &DialogSettings::OnClickClose);
}

GameObject* DialogSettings::Open(GameObject* parent, Vec3 local) {
    const Prefab* dialog = Resources::Load(kTemplate);
    if (!dialog) return nullptr;
    return dialog->InstantiateLocal(parent, local);
}

void DialogSettings::Volume(bool music, int steps) {
    SoundController::Play(&SoundController::audioClick);
    if (music) {
        // Only the sign of steps counts, and the volume moves one step per call. The unary plus
        // turns each lambda into a plain function pointer, which gives both arms of the ?: one
        // type; such lambdas capture nothing, so the step is written out in each.
        PlayerSettings::Change(steps > 0 ? +[](PlayerSettings& s) { s.musicVolume = PlayerSettings::Stepped(s.musicVolume, 1); }
                                         : +[](PlayerSettings& s) { s.musicVolume = PlayerSettings::Stepped(s.musicVolume, -1); });
    } else {
        PlayerSettings::Change(steps > 0
                                   ? +[](PlayerSettings& s) { s.effectsVolume = PlayerSettings::Stepped(s.effectsVolume, 1); }
                                   : +[](PlayerSettings& s) { s.effectsVolume = PlayerSettings::Stepped(s.effectsVolume, -1); });
    }
    Refresh();
}

void DialogSettings::OnClickLanguage() {
    SoundController::Play(&SoundController::audioClick);
    PlayerSettings::Change([](PlayerSettings& s) { s.language = PlayerSettings::NextLanguage(s.language); });
    // Comes after the change because the on and off words and the entry for the device's language
    // are themselves looked up through Localization.
    Refresh();
}

void DialogSettings::OnClickColourSafe() {
    SoundController::Play(&SoundController::audioClick);
    PlayerSettings::Change([](PlayerSettings& s) { s.colourSafe = !s.colourSafe; });
    Refresh();
}

void DialogSettings::OnClickSpeed() {
    SoundController::Play(&SoundController::audioClick);
    PlayerSettings::Change([](PlayerSettings& s) { s.fastSpeed = !s.fastSpeed; });
    // Over a paused battle the choice is the speed it goes on at.
    const bool fast = PlayerSettings::Current().fastSpeed;
    // Without a pause dialog the setting alone changes. With one, its timeScale is replaced, 1.5
    // for fast and 1 otherwise, and the speed button gets the matching picture.
    if (auto* pause = Engine::FindObjectOfType<DialogPause>()) {
        pause->timeScale = fast ? 1.5f : 1.0f;
        if (GameObject* button = Engine::Find("btnSpeed"))
            if (auto* look = button->GetComponent<SpriteRenderer>()) look->SetSprite(fast ? "level_jiasu2" : "level_jiasu");
    }
    Refresh();
}

void DialogSettings::OnClickClose() {
    SoundController::Play(&SoundController::audioClick);
    Engine::Destroy(gameObject());
}

void DialogSettings::Show(const Ref<TextMesh>& text, const std::string& value) {
    if (TextMesh* t = text.get()) {
        t->SetText(value);
        t->Commit();
    }
}

void DialogSettings::Refresh() {
    const PlayerSettings& s = PlayerSettings::Current();
    Show(txtMusic, std::to_string(s.musicVolume) + "%");
    Show(txtEffects, std::to_string(s.effectsVolume) + "%");
    // An empty language means the device's own. The two language names are fixed text, so each
    // stays readable to its speakers whatever language is on; a set value other than Vietnamese
    // shows as English.
    Show(txtLanguage, s.language.empty() ? Localization::Get("settings_language_device")
                      : s.language == "Vietnamese" ? std::string("Tiếng Việt")
                                                    : std::string("English"));
    Show(txtColourSafe, Localization::Get(s.colourSafe ? "settings_on" : "settings_off"));
    Show(txtSpeed, s.fastSpeed ? "x1.5" : "x1");
}

}  // namespace lw
