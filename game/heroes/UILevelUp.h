#pragma once
// The level-up panel of the battle scene (tagged "UI_LevelUp"): opened over a tapped unit, it
// shows the unit's level, HP and the price of its next level, with an upgrade and a remove
// button. It is filled when it opens ("UpdateUI" from the unit) and not refreshed while open.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace lw {

struct Gesture;
struct HeroStatus;

class UILevelUp : public Component {
public:
    UILevelUp();

    /// The upgrade button; its sprite is "lv_up", or "lv_up_black" when no upgrade can be had.
    Ref<SpriteRenderer> UI_Up;
    Ref<GameObject> UI_Destroy;
    Ref<TextMesh> textPowerRequire, textHp, textLevel;
    Ref<ClippedSprite> clipHealth;
    /// The unit the panel was last opened for (kept when it closes).
    Ref<GameObject> HeroPickedTarget;

    void OnEnable() override;
    void OnDisable() override;

    /// A tap on the upgrade button asks the unit to level up; the unit decides.
    void OnClickUp(const Gesture& gesture);
    /// A tap on the remove button kills the unit at once, refunding nothing.
    void OnClickSDestroy(const Gesture& gesture);
    /// Fills the panel from the unit's record (also the message "UpdateUI").
    void UpdateUI(const HeroStatus& value);

private:
    EventHandle mUp = 0, mDestroy = 0;
};

}  // namespace lw
