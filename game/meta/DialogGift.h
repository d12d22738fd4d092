#pragma once
// The gift box of a screen: tapped, it opens a panel that offers a gold gift and a talent gift,
// each paid for by watching one rewarded video. The amounts grow with the land chosen and are
// drawn again each time the scene loads; each watch button serves once per scene load. The gift
// grants nothing itself: AdsController pays the amount it was given once the video has been
// watched to its end.
//
// The template wires its taps as messages to this object: "OnClickOpen" (the box), "OnClickClose",
// and "OnClickWatch1" / "OnClickWatch2" with the tapped TouchItem*.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class SpriteRenderer;
class TextMesh;
class TouchItem;

class DialogGift : public Component {
public:
    DialogGift();

    Ref<SpriteRenderer> SpriteIcon;
    Ref<GameObject> UIDialogGift;
    Ref<TextMesh> TxtGoldReward, TxtTalentReward;
    Ref<GameObject> btnWatch1, btnWatch2;

    /// Gold from 50 to 100 and talent from 5 to 10 per land of the chosen land.
    static constexpr int kGoldMin = 50, kGoldMax = 100, kTalentMin = 5, kTalentMax = 10;

    /// Draws this scene's amounts.
    void Start() override;

    void OnClickOpen();
    void OnClickClose();
    void OnClickWatch1(TouchItem* uiitem);
    void OnClickWatch2(TouchItem* uiitem);

private:
    void Watch(TouchItem* uiitem, int gift);
};

}  // namespace lw
