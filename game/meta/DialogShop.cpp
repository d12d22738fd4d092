/*
 * Sells map skill charges and keeps the shown numbers in step with GameStatic, which holds the
 * gold and the charges. OnEnable fills in the whole dialog each time it opens, since the back
 * button only switches it off; after a purchase just the one count is rewritten. A tapped kind has
 * to pass IsKind before Slot turns it into an array place.
 */
#include "game/meta/DialogShop.h"

#include "engine/platform/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/PriceBlink.h"
#include "game/services/SoundController.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

bool IsKind(int kind) { return kind >= 1 && kind <= DialogShop::kKinds; }

// Kind 1 goes to place 0 and kind 3 to place 2; kind 0 would wrap to a huge index, so an unchecked
// kind must not come here.
std::size_t Slot(int kind) { return static_cast<std::size_t>(kind - 1); }

}  // namespace

DialogShop::DialogShop() {
    OnMessage("OnClickBack", &DialogShop::OnClickBack);
    OnMessage("OnClickSkill", &DialogShop::OnClickSkill);
    OnMessage("OnClickBuySkill", &DialogShop::OnClickBuySkill);
}

void DialogShop::OnEnable() {
    ShowTip(1);
    for (int kind = 1; kind <= kKinds; ++kind) {
        ShowCount(kind);
        TextMesh::Write(textCostSkill[Slot(kind)], std::to_string(kPrice));
    }
}

void DialogShop::OnClickBack() {
    SoundController::Play(&SoundController::audioClick);
    gameObject()->SetActive(false);
}

void DialogShop::OnClickSkill(TouchItem* uiitem) {
    SoundController::Play(&SoundController::audioClick);
    if (uiitem && IsKind(uiitem->index)) ShowTip(uiitem->index);
}

void DialogShop::OnClickBuySkill(TouchItem* uiitem) {
    const int kind = uiitem ? uiitem->index : 0;
    if (!IsKind(kind)) return;
    // Exactly 100 gold is enough and leaves 0; with 99 nothing is taken and the price blinks.
    if (GameStatic::mTotalGold >= kPrice) {
        SoundController::Play(&SoundController::audioSuccess);
        GameStatic::SetTotalGold(GameStatic::mTotalGold - kPrice);
        ++GameStatic::mSkillOnMap[Slot(kind)];
        ShowCount(kind);
    } else {
        PriceBlink::Start(textCostSkill[Slot(kind)].get(), twn);
    }
}

void DialogShop::ShowTip(int kind) {
    const std::string number = std::to_string(kind);
    if (SpriteRenderer* icon = uiIconTips.get()) icon->SetSprite("shop_skillicon" + number);
    TextMesh::Write(textTips, Localization::Get("shop_skill_" + number + "dt"));
}

void DialogShop::ShowCount(int kind) {
    TextMesh::Write(textSkillOnMap[Slot(kind)], std::to_string(GameStatic::mSkillOnMap[Slot(kind)]));
}

}  // namespace lw
