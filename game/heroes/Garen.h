#pragma once
// Garen, the knight: strikes his target himself. "atk2" is Demacia, doubled defence for 8 s;
// "atk3" a strike that knocks the target back.

#include "engine/time/Routine.h"
#include "game/heroes/Hero.h"

namespace lw {

class Garen : public Hero {
public:
    Garen();
    const Prefab* Effect_Garen_Buff = nullptr;
    const Prefab* Effect_Garen_Buff_3 = nullptr;
    bool isDemacia = false;

    /// Defence × 2 for 8 s of scaled time; a second one while it runs does nothing.
    Routine GarenDemacia();

protected:
    void OnAttackEvent(int branch) override;
};

}  // namespace lw
