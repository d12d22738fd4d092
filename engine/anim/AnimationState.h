#pragma once
// What a figure is playing: one track (track 0) holding a clip, its loop flag and its time, and the
// start / complete / event callbacks the game listens to.
//
// Timing (scaled game time, fed by SkeletonAnimation):
// - A clip set during a frame starts at that frame's game time: events at time 0 fire in that
//   frame's animation step, and the clip first moves on the next frame.
// - An event at clip time t fires in the first step whose track time has reached t; each event
//   fires exactly once per pass, in time order, even when one step covers several passes.
// - A looping clip raises Complete at the end of every pass (loopCount 1, 2, ...); a clip played
//   once raises it once and then holds its last pose, and stays the clip now playing.
// - Within one step: the events of a pass, then its Complete, then the next pass.
// Callbacks may call SetAnimation / ClearTrack: the step stops delivering for the old clip at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace lw {

class AnimationClip;
class Skeleton;
class SkeletonData;

class AnimationState {
public:
    /// Plays the clips of `data`; the track starts empty.
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// A clip began on a track (raised inside SetAnimation).
    ::lw::Event<AnimationState&, int> Start;
    /// A pass of the clip ended: (state, trackIndex, loopCount = passes completed so far).
    ::lw::Event<AnimationState&, int, int> Complete;
    /// A named clip event was reached: (state, trackIndex, eventName).
    ::lw::Event<AnimationState&, int, const std::string&> Event;

    /// Plays the clip `name` on `trackIndex` (only track 0 exists) from its start, replacing what
    /// played there; the same clip again restarts it. An unknown name is logged once per skeleton
    /// and clip, and leaves the track empty. Returns whether a clip started.
    bool SetAnimation(int trackIndex, const std::string& name, bool loop);
    /// The same with the clip's own loop flag.
    bool SetAnimation(int trackIndex, const std::string& name);
    /// Empties the track; the pose goes back to rest.
    void ClearTrack(int trackIndex);

    /// The name of the clip on the track, "" when it is empty.
    const std::string& CurrentAnimationName(int trackIndex = 0) const;
    /// The clip on the track (its length and loop flag), nullptr when empty.
    const AnimationClip* CurrentClip(int trackIndex = 0) const;
    /// Seconds the clip on the track has run (not wrapped by loops).
    double TrackTime(int trackIndex = 0) const;

    /// Moves the track by `delta` seconds and raises the callbacks due. Called once per frame by the
    /// animation step; a negative delta counts as 0.
    void Update(float delta);
    /// What the track shows at this moment: its clip (nullptr when empty) at a clip time.
    struct Pose {
        const AnimationClip* clip = nullptr;
        float time = 0;
    };
    Pose CurrentPose() const;
    /// Poses `skeleton` for the current time: rest pose, the clip on top, then bone frames.
    void Apply(Skeleton& skeleton) const { Apply(skeleton, CurrentPose()); }
    /// Poses `skeleton` as `pose` says (a pose taken earlier from this state's data).
    static void Apply(Skeleton& skeleton, const Pose& pose);

    /// Callbacks are raised only while `gate` says yes (the figure is live and active).
    void SetGate(std::function<bool()> gate) { mGate = std::move(gate); }
    /// Plays clips of `data` from now on; the track is emptied, subscribers stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& data() const { return *mData; }

private:
    struct Track {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        double time = 0;
        int passes = 0;
        std::size_t nextEvent = 0;
        bool done = false;
        std::int64_t startFrame = 0;
        std::uint64_t serial = 0;
    };

    bool CheckTrack(int trackIndex) const;
    /// Moves the current clip; false when a callback replaced it or the gate closed.
    bool Advance(double delta);
    bool Open() const { return !mGate || mGate(); }

    std::shared_ptr<const SkeletonData> mData;
    Track mTrack;
    std::uint64_t mSerial = 0;
    std::function<bool()> mGate;
};

}  // namespace lw
