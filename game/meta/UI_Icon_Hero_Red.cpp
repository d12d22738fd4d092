/*
 * Hands a tap on a hero entry to its skill dialog, and ends tutorial step 14 if that is the
 * current one.
 */
#include "game/meta/UI_Icon_Hero_Red.h"

#include "engine/ui/TouchItem.h"
#include "game/battle_ui/TutController.h"
#include "game/meta/DialogSkills.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {

UI_Icon_Hero_Red::UI_Icon_Hero_Red() { OnMessage("OnClickHeroItem", &UI_Icon_Hero_Red::OnClickHeroItem); }

void UI_Icon_Hero_Red::OnClickHeroItem(TouchItem* uiitem) {
    SoundController::Play(&SoundController::audioClick);
    // A message that carries no touch item selects this component's own object instead.
    if (DialogSkills* dialog = scrDialogSkills.get())
        dialog->SetHeroSelected(uiitem ? uiitem->gameObject() : gameObject(), index, id);
    if (GameStatic::tutIndex == 14) TutController::SetTutorialEnd();
}

}  // namespace lw
