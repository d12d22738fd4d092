#pragma once
// The lose dialog: the battle is over, the clock runs at normal speed again, and the player goes
// back to the map or tries the same stage again, both behind the clouds.
//
// Its buttons reach it as the messages "OnClickBack", "OnClickRestart" and "OnClickReport" (the
// after-battle report) from their touch items.

#include "engine/core/Component.h"

namespace lw {

class DialogGameLose : public Component {
public:
    DialogGameLose();

    /// Gives touches back to every layer, sets normal speed and plays the lose sound.
    void Awake() override;
    void OnClickBack();
    void OnClickRestart();
    void OnClickReport();
};

}  // namespace lw
