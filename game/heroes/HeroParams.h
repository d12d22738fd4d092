#pragma once
// What a hero class fixes of the life every hero shares: which unit records and talent row it
// reads, whether it fights up close, where it stands on its tile, and its few departures.

#include <string>

#include "engine/core/Math.h"

namespace lw {

struct HeroParams {
    /// Unit id without the level digit ("103" for Ashe).
    std::string prefix;
    /// Row of GameStatic::mSkillDetail with the player's bonuses for this hero (its hero index).
    int talentRow = 0;
    bool melee = false;
    /// Where the hero stands in its tile's frame.
    Vec2 tileOffset{};
    /// Where the level-up burst shows in the hero's frame.
    Vec2 levelUpOffset{};
    /// Whether the hero starts idling on its first frame instead of keeping its skeleton's first clip.
    bool stayWhenCreated = true;
    /// Whether its death gives its slot back 10 power of price (Amumu's does not).
    bool lowersCostOnDeath = true;
    /// Whether heals and attack buffs of other heroes reach it (Missfortune takes none).
    bool takesBuffs = true;
    /// How its death is told to the battle's watchers.
    std::string deathKind = "hero";

    /// Share of the unit record's warning area the hero watches.
    float RangeFactor() const { return melee ? 1.0f / 9 : 0.9f / 9; }
    /// What a skill record's area is divided by to give the skill's reach.
    float SkillRangeDivisor() const { return melee ? 7.65f : 8.1f; }
};

}  // namespace lw
