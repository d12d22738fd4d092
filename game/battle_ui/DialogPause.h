#pragma once
// The pause dialog: stops game time while it is open and gives it back as it was (fast mode
// included) on resume; switches the music; restarts the stage or leaves for the map at once.
//
// Its buttons reach it as the messages "OnClickMusicOnOff", "OnClickResume", "OnClickRestart"
// and "OnClickExit" from their touch items. Touches run on real time, so they work while paused.

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace lw {

class DialogPause : public Component {
public:
    DialogPause();

    /// The label of the music button: what a tap on it will do.
    Ref<TextMesh> txtMusicOnOff;
    /// The game's time scale when the dialog opened.
    float timeScale = 1;

    /// Stores the time scale, labels the music button and stops game time.
    void Awake() override;
    void OnClickMusicOnOff();
    void OnClickResume();
    /// Reloads the stage through the loading scene.
    void OnClickRestart();
    void OnClickExit();

private:
    void ShowMusicText();
};

}  // namespace lw
