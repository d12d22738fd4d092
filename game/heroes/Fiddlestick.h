#pragma once
// Fiddlestick, the scarecrow: bolts, a bolt that splashes ("atk2"), and an ultimate ("atk3")
// that drains the enemies around its target one after another, five hits each.

#include "engine/time/Routine.h"
#include "game/heroes/Hero.h"

namespace lw {

class Fiddlestick : public Hero {
public:
    Fiddlestick();
    const Prefab* Fiddlestick_Bullet0 = nullptr;
    const Prefab* Fiddlestick_Bullet2 = nullptr;
    const Prefab* Fiddlestick_Hit3 = nullptr;

    /// The enemies within 1.5 of the target's chest, taken once, each hit five times 0.3 s apart
    /// (scaled time) before the next; a gone enemy loses its remaining hits. Casts may overlap.
    Routine GetEnemyByUltimate(DamagePayload objectValue);

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
