#pragma once
// The effects the map skills drop on a tile ("Skill/Skill_1" .. "Skill/Skill_3"): a lightning
// storm that strikes five times, a meteor that sets its target burning, and a blizzard that
// freezes. Each plays its clip once, hurts from the clip's "attack" event on, and goes at its end.

namespace lw::content {

class SkillEffects {
public:
    /// Registers the three effect templates with Resources.
    static void Register();
};

}  // namespace lw::content
