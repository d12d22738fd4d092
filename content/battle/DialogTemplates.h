#pragma once
// The templates of the battle's three dialogs: "UI/Dialog_GameWin", "UI/Dialog_GameLose" and
// "UI/Dialog_PauseGame". Each covers the screen with a shade that takes the touches its buttons
// do not, so the field and the HUD under it hear nothing while it is open.
//
// Buttons by object name (scripted runs tap them by name): win "btnAdsX2", "btnReport", "btnFinish";
// lose "btnBack", "btnReport", "btnRestart"; pause "btnResume", "btnMusic", "btnRestart", "btnExit".

namespace lw::content {

class DialogTemplates {
public:
    static void Register();
};

}  // namespace lw::content
