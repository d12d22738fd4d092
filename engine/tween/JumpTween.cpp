#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace lw {

JumpTween::JumpTween(GameObject* object, bool local, Vec3 end, float jumpPower, int numJumps, float duration)
    : Tween(duration), mObject(object), mLocal(local), mTo(end), mJumpPower(jumpPower), mNumJumps(std::max(1, numJumps)) {
    SetTarget(object);
}

void JumpTween::Startup() {
    if (GameObject* o = mObject.get()) mFrom = mLocal ? o->localPosition() : o->position();
}

void JumpTween::Render(double eased, int) {
    GameObject* o = mObject.get();
    if (!o) return;
    // Where within its hop the object is (0..1), and the height of the hop there.
    const double hops = eased * mNumJumps;
    const double within = hops - std::min(std::floor(hops), static_cast<double>(mNumJumps - 1));
    const double hop = mJumpPower * 4.0 * within * (1.0 - within);
    // The change from start height to end height follows an out-quad curve over the whole
    // jump, as in the tweening library the game's jumps were tuned with.
    const double rise = Evaluate(Ease::OutQuad, static_cast<float>(eased));
    const Vec3 p{Mix(mFrom.x, mTo.x, eased), static_cast<float>(Mix(mFrom.y, mTo.y, rise) + hop),
                 Mix(mFrom.z, mTo.z, eased)};
    if (mLocal) {
        o->SetLocalPosition(p);
    } else {
        o->SetPosition(p);
    }
}

}  // namespace lw
