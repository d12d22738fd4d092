#pragma once
// The shop: the three map skills for 100 gold a charge, with the charges the player holds
// (GameStatic::mSkillOnMap) and a tip on the skill last tapped. A scene object of "home" and "map",
// opened by their shop and plus buttons and closed by its own back button.
//
// The template wires its taps as messages to this object, each with the tapped TouchItem* whose
// index is the skill kind 1..3: "OnClickSkill" (a skill's picture) and "OnClickBuySkill" (its buy
// button); and "OnClickBack".

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace lw {

class SpriteRenderer;
class TextMesh;
class TouchItem;

class DialogShop : public Component {
public:
    DialogShop();

    static constexpr int kPrice = 100;
    static constexpr int kKinds = 3;

    Ref<SpriteRenderer> uiIconTips;
    Ref<TextMesh> textTips;
    /// Charges held, by kind.
    std::array<Ref<TextMesh>, kKinds> textSkillOnMap;
    /// The price, by kind.
    std::array<Ref<TextMesh>, kKinds> textCostSkill;
    /// The running blink of a price.
    TweenPtr twn;

    void OnEnable() override;

    void OnClickBack();
    void OnClickSkill(TouchItem* uiitem);
    void OnClickBuySkill(TouchItem* uiitem);

private:
    void ShowTip(int kind);
    void ShowCount(int kind);
};

}  // namespace lw
