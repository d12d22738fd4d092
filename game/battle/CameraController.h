#pragma once
// The battle camera: picks the stage's background, pans over the field and, when the pan ends,
// brings in the Goddess, shows the HUD and starts round 0.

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

private:
    void SetAnchorsActive(bool active);
};

}  // namespace lw
