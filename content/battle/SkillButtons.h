#pragma once
// The three map skill buttons of the battle HUD, bottom right: "Skill_1" .. "Skill_3", each with
// its well, icon, cooldown mask and charge count, and the green tile marker their drags share.

namespace lw {
class GameObject;
}

namespace lw::content {

class SkillButtons {
public:
    /// Builds the buttons under the camera's lower right anchor. The marker is made only when
    /// the scene has none tagged "Tile_Green" yet (hero placement uses the same one).
    static void Build(GameObject& lowerRight);
};

}  // namespace lw::content
