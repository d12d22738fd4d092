#pragma once
// The HUD's buttons and hint: pause ("btnPause") and speed ("btnSpeed") at the top right, the tap
// on the ultimate bar ("clipBarUtilmate"), and the hint line under the stage name. Each button
// tells the HUD by message; the HUD decides what a tap does.

namespace lw {
class CameraController;
class UIController;
}  // namespace lw

namespace lw::content {

class HudButtons {
public:
    /// Adds the pieces under the intro's anchors and hands them to the HUD.
    static void Build(UIController& hud, const CameraController& intro);
};

}  // namespace lw::content
