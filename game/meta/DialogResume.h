#pragma once
// The question the title screen asks when the app was killed during a battle: go on with it, or
// let it go. Its buttons reach it as the messages "OnClickYes" and "OnClickNo"; either tells
// Answered and closes the dialog.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace lw {

class TextMesh;

class DialogResume : public Component {
public:
    DialogResume();

    /// The question's text, which names the stage.
    Ref<TextMesh> txtMessage;

    /// Opens the question over the title screen for the battle of stage `land`-`stage`.
    static void Offer(int land, int stage);
    /// The player's answer: true to go on with the battle.
    static inline Event<bool> Answered;

    void OnClickYes();
    void OnClickNo();

private:
    void Answer(bool yes);
};

}  // namespace lw
