#pragma once
// The three map skill buttons of the battle HUD, bottom right: "Skill_1" .. "Skill_3", each with
// its well, icon, cooldown mask and charge count. Their drags show the green tile marker of hero
// placement (HeroBarTemplates::BuildPlacementMarkers).

namespace lw {
class GameObject;
}

namespace lw::content {

class SkillButtons {
public:
    /// Builds the buttons under the camera's lower right anchor.
    static void Build(GameObject& lowerRight);
};

}  // namespace lw::content
