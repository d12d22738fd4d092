#pragma once
// The tutorial's content: the hand template its controller shows, the hand's pictures, the step
// points the scenes and templates carry, and the controller every scene start makes sure of.

#include "content/tutorial/TutHintSide.h"
#include "engine/core/Math.h"

namespace lw {
class GameObject;
}  // namespace lw

namespace lw::content {

class TutorialContent {
public:
    /// The pointer template's resource path.
    static constexpr const char* kHandPath = "UI/Tutorial/Hand";

    /// Registers the hand template (its pictures are painted by the "tutorial" family).
    static void Register();
    /// The tutorial controller of the run: the first scene start makes it, later ones find it.
    static void AddController();
    /// Step `step`'s point on the element to touch, at `local` in the element (its centre by
    /// default): an object tagged "_Tutorial" named "tutPoint" + step, whose hint goes on the
    /// side `hint` asks for.
    static GameObject* Point(GameObject& element, int step, Vec3 local = {},
                             TutHintSide::Side hint = TutHintSide::Side::Auto);
};

}  // namespace lw::content
