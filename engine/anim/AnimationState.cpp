/*
 * Plays one clip on track 0 and raises its callbacks. SetAnimation and ClearTrack replace the
 * whole track under a new serial; Update lets Advance move the time and raise what is due, and
 * Advance compares serials after each callback to notice that a handler replaced the track.
 * CurrentPose reads off the clip and its local time, which the static Apply puts on a Skeleton.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace lw {
namespace {
// Sums of frame deltas drift by a few ulps; an event due this frame must not slip to the next.
constexpr double kEpsilon = 1e-6;
// Callbacks that keep starting clips whose time-0 events start another clip would never end.
constexpr int kMaxSwitchesPerStep = 16;
const std::string kNone;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : mData(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    mData = std::move(data);
    // The track's clip pointer came from the old data, which may just have been released.
    ClearTrack(0);
}

bool AnimationState::CheckTrack(int trackIndex) const {
    if (trackIndex == 0) return true;
    Log::WarnOnce("anim", "track" + std::to_string(trackIndex),
                  "only track 0 exists; track " + std::to_string(trackIndex) + " is ignored");
    return false;
}

bool AnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    if (!CheckTrack(trackIndex)) return false;
    const AnimationClip* clip = mData->FindClip(name);
    mTrack = Track{};
    // The serial changes even when the name turns out unknown, so an Advance still running further
    // up the stack sees that its clip is gone.
    mTrack.serial = ++mSerial;
    if (!clip) {
        Log::WarnOnce("anim", mData->name() + "/" + name,
                      "skeleton '" + mData->name() + "' has no clip '" + name + "'; nothing plays");
        return false;
    }
    mTrack.clip = clip;
    mTrack.loop = loop;
    mTrack.startFrame = Time::frameCount();
    if (Open()) Start.Raise(*this, trackIndex);
    return true;
}

bool AnimationState::SetAnimation(int trackIndex, const std::string& name) {
    const AnimationClip* clip = mData->FindClip(name);
    // An unknown name passes false for the loop flag and is reported by the other overload.
    return SetAnimation(trackIndex, name, clip && clip->loop());
}

void AnimationState::ClearTrack(int trackIndex) {
    if (!CheckTrack(trackIndex)) return;
    mTrack = Track{};
    mTrack.serial = ++mSerial;
}

const std::string& AnimationState::CurrentAnimationName(int trackIndex) const {
    return trackIndex == 0 && mTrack.clip ? mTrack.clip->name() : kNone;
}

const AnimationClip* AnimationState::CurrentClip(int trackIndex) const {
    return trackIndex == 0 ? mTrack.clip : nullptr;
}

double AnimationState::TrackTime(int trackIndex) const { return trackIndex == 0 ? mTrack.time : 0; }

void AnimationState::Update(float delta) {
    const double step = std::max(0.0f, delta);
    for (int switches = 0; mTrack.clip; ++switches) {
        // Round 0 is the clip already playing, so 16 switches are followed within the step and the
        // 17th is put off.
        if (switches > kMaxSwitchesPerStep) {
            Log::WarnOnce("anim", mData->name() + "/switches",
                          "skeleton '" + mData->name() + "' switched clips " + std::to_string(kMaxSwitchesPerStep) +
                              " times in one step; the rest waits for the next frame");
            return;
        }
        // A clip set in this frame (by the game or by a callback just now) starts at this frame's time.
        const double d = mTrack.startFrame == Time::frameCount() ? 0.0 : step;
        const std::uint64_t serial = mTrack.serial;
        // Advance also returns false when the gate closed; the serial is then unchanged, and only
        // a changed one leads to another round.
        if (Advance(d) || mTrack.serial == serial || !Open()) return;
    }
}

bool AnimationState::Advance(double delta) {
    Track& t = mTrack;
    // t refers to the member that SetAnimation overwrites in place, so t.serial shows the current
    // track while this copy keeps the one the call began with. After a mismatch, clip and events
    // must not be touched.
    const std::uint64_t serial = t.serial;
    const AnimationClip& clip = *t.clip;
    const auto& events = clip.events();
    const double duration = clip.duration();
    t.time += delta;
    if (t.done) return true;

    const double now = t.time + kEpsilon;
    // A clip of length 0 would complete endlessly: one pass per step.
    int completesLeft = duration > 0 ? std::numeric_limits<int>::max() : 1;
    // One round per pass. With a looping clip of 1 second and an event at 0.5, a step from 0.9 to
    // 2.6 raises Complete 1, the event at 1.5, Complete 2 and the event at 2.5, then returns
    // because 2.6 is before 3.
    for (;;) {
        const double base = t.passes * duration;
        while (t.nextEvent < events.size() && base + events[t.nextEvent].time <= now) {
            // The gate is asked before nextEvent moves on, so an event it holds back stays due for
            // a later step.
            if (!Open()) return false;
            // A copy: a handler may replace the figure's data, and the clip with it.
            const std::string name = events[t.nextEvent++].name;
            Event.Raise(*this, 0, name);
            if (t.serial != serial) return false;
        }
        if (now < base + duration || completesLeft == 0) return true;
        if (!Open()) return false;
        --completesLeft;
        // The counters are settled before Complete is raised, so a handler that reads the state
        // finds the pass already closed.
        ++t.passes;
        t.nextEvent = 0;
        if (!t.loop) t.done = true;
        Complete.Raise(*this, 0, t.passes);
        if (t.serial != serial) return false;
        if (t.done) return true;
    }
}

AnimationState::Pose AnimationState::CurrentPose() const {
    if (!mTrack.clip) return {};
    const double duration = mTrack.clip->duration();
    // Time keeps growing after a clip played once has ended, so the pose is pinned to its end.
    if (mTrack.done) return {mTrack.clip, static_cast<float>(duration)};
    const double local = mTrack.time - mTrack.passes * duration;
    // kEpsilon can close a pass slightly early, which leaves local a hair below 0 until the next
    // step.
    return {mTrack.clip, static_cast<float>(std::clamp(local, 0.0, duration))};
}

void AnimationState::Apply(Skeleton& skeleton, const Pose& pose) {
    // A clip writes only what it has keys for, so without this reset the values of the previous
    // clip would linger.
    skeleton.SetToSetupPose();
    if (pose.clip) pose.clip->Apply(skeleton, pose.time);
    skeleton.UpdateWorldTransforms();
}

}  // namespace lw
