#pragma once
// The tutorial's pointer: a painted hand whose fingertip taps the element of the step, a ripple
// where it taps, and the step's hint in a bubble beside it, on a side that leaves the element
// clear. The hand reaches in from the lower right, or from whichever side keeps it on the
// screen. For the drag of step 5 it holds its press while a move carries it to the drop point,
// where a glow marks the tile. It runs on real time, so it goes on while the game waits at time
// scale 0.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace lw {
struct TutPointerTarget;
}  // namespace lw

namespace lw::content {

class TutHand : public Component {
public:
    TutHand();

    /// The hand (its picture is its child), the ripple, the drop glow and the hint bubble.
    Ref<GameObject> hand;
    Ref<GameObject> ripple;
    Ref<GameObject> dropGlow;
    Ref<GameObject> hint;

    /// The localisation term of a step's hint.
    static std::string HintTerm(int step) { return "tut_hint_" + std::to_string(step); }

    void Update() override;

private:
    void Initialize(TutPointerTarget target);
    /// Turns the hand so it stays on the screen: from the right unless the tip is near the right
    /// edge, from below unless it is near the bottom.
    void Orient(Vec3 tip, const Rect& view);
    /// Where the hint's centre goes: beside the element's box and the hand, inside the view.
    void PlaceHint(GameObject& point, const Rect& view);

    Ref<GameObject> mPoint;
    bool mDragging = false;
    Vec2 mReach{};  // from the fingertip along the hand to the wrist
    Vec3 mHintAt{};
    Vec3 mGlowAt{};
    double mStarted = 0;
};

}  // namespace lw::content
