#pragma once
// On every hero and the energy tower: a tap on the unit opens the level-up panel over it; a tap
// on anything that is not a unit (empty ground, an enemy, the HUD, the panel's own buttons)
// closes it. Every unit hears every tap, so whichever unit was tapped, the others stay quiet.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace lw {

struct Gesture;

class HeroPicked : public Component {
public:
    /// Where the panel stands over the unit it is open for.
    static constexpr Vec3 kPanelOffset{0, 0.55f, -5};
    /// Where the closed panel waits out of sight.
    static constexpr Vec3 kPanelHidden{-10, -10, 0};

    /// The panel object of the battle scene (tagged "UI_LevelUp").
    Ref<GameObject> UI_LevelUp;

    /// Finds the panel.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void On_SimpleTap(const Gesture& gesture);

private:
    EventHandle mTap = 0;
};

}  // namespace lw
