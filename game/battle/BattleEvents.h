#pragma once
// What happens in a battle, told to whoever watches from outside the rules: the headless runner's
// event log, tests and the balance tools. The battle classes raise these as things happen; no
// battle rule listens to them.

#include <string>

#include "engine/core/Event.h"

namespace lw {

class GameObject;

class BattleEvents {
public:
    /// A round started: its index and whether it is a boss round.
    static inline Event<int, bool> RoundStarted;
    /// A unit came into the battle (round spawn, summon or pre-placed unit); lane -1 for a special
    /// unit on a tile and for units placed on the grid.
    static inline Event<GameObject*, const std::string& /*unitId*/, const std::string& /*resourceId*/, int /*lane*/>
        UnitSpawned;
    /// A "HitDamage" was resolved: HP taken (0 for a miss), hit type, HP left.
    static inline Event<GameObject*, float /*amount*/, int /*type*/, float /*hp*/> DamageTaken;
    /// A unit died; kind is "enemy", "hero", "tower", "obstacle" or "goddess".
    static inline Event<GameObject*, const std::string& /*kind*/> UnitDied;
    /// A power award was shown (and added to the counter).
    static inline Event<int> PowerAwarded;
    /// The Goddess's HP as the HUD's heart display was given it.
    static inline Event<float> GoddessHpShown;
};

}  // namespace lw
