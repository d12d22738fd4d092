/*
 * Offers two gifts, each for watching a video. Start draws both amounts into AdsController's
 * static fields and shows them; a watch tap then records which gift was chosen and starts the
 * video. The amounts must be drawn before a watch button is used, because the tap itself passes on
 * only the kind of gift.
 */
#include "game/meta/DialogGift.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/services/AdsController.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {

DialogGift::DialogGift() {
    OnMessage("OnClickOpen", &DialogGift::OnClickOpen);
    OnMessage("OnClickClose", &DialogGift::OnClickClose);
    OnMessage("OnClickWatch1", &DialogGift::OnClickWatch1);
    OnMessage("OnClickWatch2", &DialogGift::OnClickWatch2);
}

void DialogGift::Start() {
    // Integer ranges leave out their upper end.
    AdsController::_goldRewad = Random::Range(kGoldMin, kGoldMax + 1) * GameStatic::mLandSelected;
    // The draw is multiplied afterwards, so on land 3 the talent gift is a multiple of 3 from 15
    // to 30.
    AdsController::_goldTalentRewad = Random::Range(kTalentMin, kTalentMax + 1) * GameStatic::mLandSelected;
    TextMesh::Write(TxtGoldReward, std::to_string(AdsController::_goldRewad));
    TextMesh::Write(TxtTalentReward, std::to_string(AdsController::_goldTalentRewad));
}

void DialogGift::OnClickOpen() {
    SoundController::Play(&SoundController::audioClick);
    if (SpriteRenderer* box = SpriteIcon.get()) box->SetSprite("gif_icon_open");
    if (GameObject* panel = UIDialogGift.get()) panel->SetActive(true);
}

void DialogGift::OnClickClose() {
    SoundController::Play(&SoundController::audioClick);
    if (SpriteRenderer* box = SpriteIcon.get()) box->SetSprite("gif_icon_close");
    if (GameObject* panel = UIDialogGift.get()) panel->SetActive(false);
}

void DialogGift::OnClickWatch1(TouchItem* uiitem) { Watch(uiitem, AdsController::kGoldGift); }

void DialogGift::OnClickWatch2(TouchItem* uiitem) { Watch(uiitem, AdsController::kTalentGift); }

void DialogGift::Watch(TouchItem* uiitem, int gift) {
    SoundController::Play(&SoundController::audioClick);
    // Set before the video starts, so the kind of gift is already known when the video reports
    // back.
    AdsController::typeDialog = gift;
    // The tapped button is hidden, and nothing here shows it again, which limits it to one use.
    if (uiitem) uiitem->gameObject()->SetActive(false);
    AdsController::ShowRewardedVideo();
}

}  // namespace lw
