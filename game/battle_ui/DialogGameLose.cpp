/*
 * Ends a lost battle's special state on opening, then routes three button messages, bound in the
 * constructor, to a scene change or the report page. Touches and time are reset in Awake, before a
 * button is used.
 */
#include "game/battle_ui/DialogGameLose.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TouchCamera.h"
#include "game/battle/BattleEvents.h"
#include "game/battle_ui/DialogReport.h"
#include "game/meta/SceneTranstion.h"
#include "game/services/SoundController.h"

namespace lw {

DialogGameLose::DialogGameLose() {
    OnMessage("OnClickBack", &DialogGameLose::OnClickBack);
    OnMessage("OnClickRestart", &DialogGameLose::OnClickRestart);
    OnMessage("OnClickReport", &DialogGameLose::OnClickReport);
}

void DialogGameLose::Awake() {
    BattleEvents::DialogOpened.Raise("lose");
    // The tutorial may have narrowed touches to its own layer; the dialog's buttons must answer.
    if (Camera* camera = Camera::main())
        if (auto* touch = camera->gameObject()->GetComponent<TouchCamera>()) touch->eventMask = LayerMask::AllLayers;
    // Unlike the pause dialog, this one keeps no earlier scale: whatever speed the battle had is
    // dropped.
    Time::SetTimeScale(1);
    SoundController::Play(&SoundController::audioLose);
}

void DialogGameLose::OnClickBack() {
    SoundController::Play(&SoundController::audioClick);
    // If no transition can be created, the tap only clicks and the dialog stays.
    if (SceneTranstion* transition = SceneTranstion::Create()) transition->DoLoadIn("map");
}

void DialogGameLose::OnClickRestart() {
    SoundController::Play(&SoundController::audioClick);
    if (SceneTranstion* transition = SceneTranstion::Create()) transition->DoLoadIn("game");
}

void DialogGameLose::OnClickReport() {
    SoundController::Play(&SoundController::audioClick);
    // Open hides this dialog rather than destroying it, so closing the page can show it again.
    DialogReport::Open();
}

}  // namespace lw
