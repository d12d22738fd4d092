#pragma once
// On a gear button: its tap ("OnClickSettings") opens the settings dialog under `dialogParent`,
// one at a time.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class SettingsOpener : public Component {
public:
    Ref<GameObject> dialogParent;

    SettingsOpener();
    void OnClickSettings();

private:
    Ref<GameObject> mOpen;
};

}  // namespace lw
