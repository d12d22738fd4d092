#pragma once
// The animated figure of an object: its skeleton pose and the animation state of track 0.
//
// It moves on scaled game time: once per frame, in the animation step after Update, routines and
// invokes (AnimModule::LateUpdate), by Time::deltaTime() times its own timeScale, so the game's
// time scale (1.5 in fast mode, 0 while paused) applies. Figures step in the order they were
// enabled; a disabled component or inactive object does not move and raises nothing.
//
//   auto* anim = object->AddComponent<SkeletonAnimation>();
//   anim->SetSkeletonData(data);
//   anim->state().Complete.Subscribe([](AnimationState& s, int track, int loops) { ... });
//   anim->SetAnimation(0, "stay", true);

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

namespace lw {

class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();

    /// Factor on the game clock for this figure only (negative counts as 0).
    float timeScale = 1;

    /// What the figure is made of; call when the figure is built. Resets pose, skin and track; the
    /// state's subscribers stay.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& skeletonData() const { return mSkeleton.data(); }

    /// The animation state: SetAnimation, the clip now playing, and the Start / Complete / Event
    /// callbacks. Callbacks run in the animation step (Start inside SetAnimation); they may set
    /// clips and destroy or deactivate this object, after which this figure raises nothing more.
    AnimationState& state() { return mState; }
    const AnimationState& state() const { return mState; }
    /// The pose of the last animation step (bone frames in this object's local space). It is
    /// worked out when first asked for after a step, so a figure nothing draws (headless runs,
    /// an object without a renderer) keeps its clip time and callbacks and costs no pose.
    const Skeleton& skeleton() const;

    /// See AnimationState::SetAnimation (track 0 only; unknown names are logged once).
    bool SetAnimation(int trackIndex, const std::string& name, bool loop) {
        return mState.SetAnimation(trackIndex, name, loop);
    }
    /// The name of the clip on track 0, "" when none.
    const std::string& CurrentAnimationName() const { return mState.CurrentAnimationName(0); }
    /// Switches the skin ("default", "skin_2", ...); an unknown name is logged once and changes
    /// nothing. Takes effect in the pose at once.
    bool SetSkin(const std::string& skin);
    const std::string& skinName() const { return mSkeleton.skinName(); }

    /// The animation step of this figure (called by AnimModule): `delta` scaled seconds times
    /// timeScale, callbacks, then the pose to show (posed on demand, see skeleton()).
    void Step(float delta);

    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState mState;
    mutable Skeleton mSkeleton;
    // What the last step left to show; a clip set after the step shows from the next one.
    AnimationState::Pose mPose;
    mutable bool mPoseDue = false;
};

}  // namespace lw
