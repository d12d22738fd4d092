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
    /// The same hit by who dealt it (DamagePayload::attacker): a hero index, or an enemy, map
    /// skill or Goddess kind.
    static inline Event<int /*attacker*/, float /*amount*/> DamageDealt;
    /// A unit died; kind is "enemy", "hero", "tower", "obstacle" or "goddess".
    static inline Event<GameObject*, const std::string& /*kind*/> UnitDied;
    /// A power award was shown (and added to the counter).
    static inline Event<int> PowerAwarded;
    /// The Goddess's HP as the HUD's heart display was given it.
    static inline Event<float> GoddessHpShown;

    /// A hero or the tower was placed from hero-bar slot `slot` on tile (row, col) for `cost` power.
    static inline Event<int /*slot*/, const std::string& /*unitId*/, int /*row*/, int /*col*/, int /*cost*/, GameObject*>
        HeroPlaced;
    /// A placed unit went up to `level`, paying `cost` power.
    static inline Event<GameObject*, const std::string& /*unitId*/, int /*level*/, int /*cost*/> HeroUpgraded;
    /// The player removed a placed unit from the level-up panel.
    static inline Event<GameObject*> HeroRemoved;
    /// Map skill 1, 2 or 3 was dropped on tile (row, col).
    static inline Event<int /*skill*/, int /*row*/, int /*col*/> MapSkillUsed;
    /// The full ultimate bar was tapped and the Goddess told to strike.
    static inline Event<> UltimateFired;
    /// A next-round timer icon appeared, starting from `seconds`.
    static inline Event<int /*seconds*/> NextRoundTimerShown;
    /// The next-round timer was tapped early; `award` is the seed's value.
    static inline Event<int /*award*/> NextRoundTimerTapped;
    /// An end or pause dialog opened: "win", "lose" or "pause".
    static inline Event<const std::string& /*name*/> DialogOpened;
    /// A won stage stored its star count (the best so far, after the win).
    static inline Event<int /*land*/, int /*stage*/, int /*stars*/> StarsEarned;
    /// The battle could not be set up from the game database (no database, no such stage, no
    /// rounds); `why` is one line naming the stage.
    static inline Event<const std::string& /*why*/> StageNotLoaded;
};

}  // namespace lw
