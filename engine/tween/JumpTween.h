#pragma once
// A jump: the object travels to its end point while hopping `numJumps` times, each hop rising
// `jumpPower` above the line from start to end (a parabola, highest at the hop's middle). With a
// linear ease a single hop peaks at half time. The ease shapes the travel; the hops follow it.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lw {

class JumpTween final : public Tween {
public:
    /// Jumps `object` to `end` (world position, or local position when `local`).
    JumpTween(GameObject* object, bool local, Vec3 end, float jumpPower, int numJumps, float duration);

private:
    void Startup() override;
    void Render(double eased, int cycle) override;

    Ref<GameObject> mObject;
    bool mLocal;
    Vec3 mFrom{};
    Vec3 mTo;
    float mJumpPower;
    int mNumJumps;
};

}  // namespace lw
