#pragma once
// One icon of the battle's hero bar: the price of its slot, and the grey look while the power
// cannot pay it. The bar (UIController::UIInstantiate) sets `_index` and `Id` right after creating
// it; the price is worked out on the icon's first frame, once both are known.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace lw {

class UI_Icon_Hero : public Component {
public:
    Ref<TextMesh> TxtCost;
    /// Hero bar slot: 0 the energy tower, 1..6 the picked heroes.
    int _index = 0;
    /// Level-1 unit id of the slot's hero, or "1011" for the tower.
    std::string Id;
    int Cost = 0;
    Ref<SpriteRenderer> UI_Icon;
    std::string name_normal, name_gray;

    /// The slot's starting price: the unit's costPower, less the hero's thrift talent; then the
    /// icon follows every power change.
    void Start() override;
    void OnDestroy() override;
    /// Shows the slot's current price, grey while the power is below it.
    void OnPowerChanged();

private:
    EventHandle mPowerChanged = 0;
};

}  // namespace lw
