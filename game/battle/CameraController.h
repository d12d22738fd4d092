#pragma once
// The battle camera: picks the stage's background, pans over the field and, when the pan ends,
// brings in the Goddess, shows the HUD and starts round 0. When the screen changes shape after
// that, the background covers it again and the camera rests where the pan would have left it on
// that shape.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace lw {

class GameController;
class UIController;

class CameraController : public Component {
public:
    Ref<GameObject> Anchor_UpperRight, Anchor_UpperLeft, Anchor_UpperCenter;
    Ref<GameObject> Anchor_LowerRight, Anchor_LowerLeft, Anchor_LowerCenter;
    /// The middle of the screen's left edge: the pan lines it up with the background's left edge.
    Ref<GameObject> Anchor_MiddleLeft;
    UIController* scrUIController = nullptr;
    GameController* scrGameController = nullptr;
    Ref<GameObject> BG_Anchor_Left;
    Ref<GameObject> BG_Anchor_Right;
    float distA = 0, distB = 0, dist = 0;

    /// Hides the HUD anchors until the pan is over.
    void Awake() override;
    /// Creates the background, places the camera at the right end and starts the pan
    /// (3 s wait, 1.5 s pan, 0.5 s wait, on game time).
    void Start() override;
    /// The end of the pan: the Goddess, the HUD, the stage timer and round 0.
    void IntroCallback();
    /// After the pan: lays the field out again for a screen of another shape.
    void Update() override;

    /// The world x of the screen's right edge as a 16:9 screen shows the field. Rules that stop
    /// at the screen's edge use it, so that a screen's shape never changes a battle.
    float DesignRightEdge() const;
    /// Where a piece of the HUD (hanging from one of the anchors) would stand in the world on a
    /// 16:9 screen. Flights timed by their length to the HUD use it, for the same reason.
    Vec3 DesignPosition(const GameObject& piece) const;
    /// The design position of the HUD of the main camera's controller; `piece`'s own without one.
    static Vec3 DesignPositionOf(const GameObject& piece);

private:
    void SetAnchorsActive(bool active);
    void LayOut();
    float RestX(float halfWidth) const;
    float ShapeShiftX() const;
    bool mIntroDone = false;
    std::uint32_t mLaidOutFor = 0;
};

}  // namespace lw
