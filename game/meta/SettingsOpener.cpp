/*
 * Opens the settings dialog on a tap and keeps it in mOpen, which turns further taps away while it
 * is set.
 */
#include "game/meta/SettingsOpener.h"

#include "game/meta/DialogSettings.h"
#include "game/services/SoundController.h"

namespace lw {

SettingsOpener::SettingsOpener() { OnMessage("OnClickSettings", &SettingsOpener::OnClickSettings); }

void SettingsOpener::OnClickSettings() {
    SoundController::Play(&SoundController::audioClick);
    if (mOpen) return;
    // With no dialogParent wired, the dialog goes under the button's own parent.
    mOpen = DialogSettings::Open(dialogParent ? dialogParent.get() : gameObject()->parent());
}

}  // namespace lw
