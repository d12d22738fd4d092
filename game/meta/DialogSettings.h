#pragma once
// The settings dialog, over the home screen, the map or the battle's pause dialog: music and
// effects volumes in steps of 10 %, the language (the device's, English, Vietnamese: every text
// on screen follows at once), the colour-safe look and the battle speed the next battle starts
// at. Each change is kept at once (PlayerSettings). Close, or the dim around it, closes it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

namespace lw {

class TouchItem;

class DialogSettings : public Component {
public:
    /// The template the buttons open.
    static constexpr const char* kTemplate = "UI/DialogSettings";

    Ref<TextMesh> txtMusic, txtEffects, txtLanguage, txtColourSafe, txtSpeed;

    DialogSettings();
    void Start() override { Refresh(); }

    /// Opens the dialog under `parent` at `local`; nullptr when its template is missing.
    static GameObject* Open(GameObject* parent, Vec3 local = {0, 0, -2});

    void OnClickMusicDown() { Volume(true, -1); }
    void OnClickMusicUp() { Volume(true, 1); }
    void OnClickEffectsDown() { Volume(false, -1); }
    void OnClickEffectsUp() { Volume(false, 1); }
    void OnClickLanguage();
    void OnClickColourSafe();
    void OnClickSpeed();
    void OnClickClose();

    /// Shows the settings as they are now.
    void Refresh();

private:
    void Volume(bool music, int steps);
    static void Show(const Ref<TextMesh>& text, const std::string& value);
};

}  // namespace lw
