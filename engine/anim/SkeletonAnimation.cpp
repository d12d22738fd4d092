/*
 * Joins an AnimationState and a Skeleton in one component that is on AnimModule's list while
 * enabled. Step advances the state, which raises callbacks, and stores the resulting pose;
 * skeleton() applies that pose on the first read afterwards. State and skeleton must share the
 * same data, because clips address bones and slots by index.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>

#include "engine/anim/AnimModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lw {
namespace {
// Until content gives it a figure, a component plays nothing and logs unknown clips against this.
const std::shared_ptr<const SkeletonData>& EmptyData() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>("(none)");
    return empty;
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() : mState(EmptyData()), mSkeleton(EmptyData()) {
    // Asked before each callback, so a handler that disables the figure also stops the rest of
    // that step's callbacks.
    mState.SetGate([this] { return isActiveAndEnabled(); });
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Log::Warn("anim", "SetSkeletonData without data on '" + (gameObject() ? gameObject()->name : std::string("?")) +
                              "'; the figure stays empty");
        data = EmptyData();
    }
    mSkeleton = Skeleton(data);
    // The stored pose may point to a clip of the old data and must not reach the new skeleton.
    mPoseDue = false;  // the rest pose of the new figure until its next step
    mState.SetData(std::move(data));
}

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (mSkeleton.SetSkin(skin)) return true;
    Log::WarnOnce("anim", mSkeleton.data().name() + "/skin/" + skin,
                  "skeleton '" + mSkeleton.data().name() + "' has no skin '" + skin + "'; the skin stays '" +
                      mSkeleton.skinName() + "'");
    return false;
}

void SkeletonAnimation::Step(float delta) {
    // A delta of 0.02 at timeScale 1.5 moves the clip by 0.03 seconds.
    mState.Update(delta * std::max(0.0f, timeScale));
    // Taken after the callbacks, so a clip set by one of them shows in this same frame.
    mPose = mState.CurrentPose();
    mPoseDue = true;
}

const Skeleton& SkeletonAnimation::skeleton() const {
    if (mPoseDue) {
        AnimationState::Apply(mSkeleton, mPose);
        mPoseDue = false;
    }
    return mSkeleton;
}

void SkeletonAnimation::OnEnable() { AnimModule::Track(this); }
void SkeletonAnimation::OnDisable() { AnimModule::Untrack(this); }

}  // namespace lw
