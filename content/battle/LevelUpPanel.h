#pragma once
// The level-up panel of the battle scene, tagged "UI_LevelUp": a plate over the tapped unit's head
// with its level, HP bar and HP, the upgrade button ("UI_Up") on the unit's left with the price
// under it, and the remove button ("UI_Destroy") on its right. It waits out of sight until a unit
// is tapped.

namespace lw {
class GameObject;
}

namespace lw::content {

class LevelUpPanel {
public:
    /// Builds the panel into the scene being built.
    static GameObject* Build();
};

}  // namespace lw::content
