#pragma once
// A power seed flying to the power counter; on arrival it pays its award twice (the award text
// adds it once, the seed once more).

#include "engine/core/Component.h"
#include "game/battle/PowerBooking.h"

namespace lw {

class UI_PowerSeed : public Component {
public:
    /// Curves out left and down, then in to `target`, over 2 s of game time (in-quad).
    void Initialize(GameObject* target, int awardPower);
    /// A straight flight at 3 units a second (the energy tower's seeds).
    void InitializeByHero(GameObject* target, int awardPower);
    void OnMoveComplete(int awardPower);

private:
    PowerFlow mFlow = PowerFlow::Towers;  // what its award is booked to
};

}  // namespace lw
