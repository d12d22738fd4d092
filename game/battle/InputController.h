#pragma once
// A map skill button of the battle HUD: dragging it onto a tile spends one charge of its skill and
// drops the skill's effect there; the button then rests while its mask shrinks away. The green
// marker shows the tile the skill would land on.
//
// Drags come from the gesture library on real time; the cooldown runs on scaled game time, so it
// stands still while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Routine.h"
#include "game/services/CiclularProgress.h"

namespace lw {

struct Gesture;

class InputController : public Component {
public:
    Ref<SpriteRenderer> spriteSkill;
    Ref<ClippedSprite> maskClipped;
    /// The mask as a circular fill, where the button has one instead of the clipped one.
    Ref<CiclularProgress> maskCircular;
    Ref<TextMesh> textNumberSkill;
    /// 1, 2 or 3: the charges are GameStatic::mSkillOnMap[idSkill - 1].
    int idSkill = 1;
    Ref<GameObject> Tile_Green;
    /// The tile under the drag in progress, empty off the grid.
    Ref<GameObject> mTile;
    /// Not cooling down.
    bool isActive = true;

    /// Finds the marker, hides the mask and shows the charges.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the charges left; the icon turns grey once none is left.
    void RefreshUI();
    /// The rest after a use (scaled game time): the mask starts full and shrinks over time + 1
    /// steps of 0.015 s; the button is usable again when it has gone.
    Routine CoolDownAction(int time);

private:
    /// The part of the button still covered by the cooldown mask, 0..1.
    void ShowMask(float shown);
    void OnDragStart(const Gesture& gesture);
    void OnDrag(const Gesture& gesture);
    void OnDragEnd(const Gesture& gesture);
    /// The gesture began on this button.
    bool Mine(const Gesture& gesture) const;
    /// The charge count of this button's skill, nullptr for a skill id outside 1..3.
    int* Charges() const;
    bool Usable() const;
    void UseOn(GameObject& tile);
    void ParkMarker() const;

    EventHandle mDragStart = 0, mDrag = 0, mDragEnd = 0;
};

}  // namespace lw
