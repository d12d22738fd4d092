#pragma once
// One named animation of a skeleton: its length, whether it loops unless told otherwise, keys per
// bone and per slot, and named events at times ("attack" is the moment a hit or shot happens; a
// clip may carry several).
//
// A clip names bones and slots; adding it to a SkeletonData binds the names to that skeleton.

#include <string>
#include <vector>

#include "engine/anim/BoneTimeline.h"
#include "engine/anim/SlotTimeline.h"

namespace lw {

class Skeleton;
class SkeletonData;

struct ClipEvent {
    float time = 0;
    std::string name;
};

class AnimationClip {
public:
    /// A negative duration is taken as 0 (logged).
    AnimationClip(std::string name, float duration, bool loop = false);

    const std::string& name() const { return mName; }
    /// Length of one pass in clip seconds.
    float duration() const { return mDuration; }
    /// Whether SetAnimation without a loop argument loops this clip.
    bool loop() const { return mLoop; }

    /// The keys of `bone`, created empty on first use.
    BoneTimeline& Bone(const std::string& bone);
    /// The keys of `slot`, created empty on first use.
    SlotTimeline& Slot(const std::string& slot);
    /// Adds an event; events stay sorted by time. A time outside [0, duration] is clamped (logged).
    void AddEvent(float time, std::string name);

    /// Sorted by time.
    const std::vector<ClipEvent>& events() const { return mEvents; }

    /// Resolves bone and slot names against `data`; keys of names it lacks are logged and skipped.
    void Bind(const SkeletonData& data);
    /// Poses what this clip animates at `time` (clip seconds, clamped to [0, duration]), measured
    /// from the rest pose; bones and slots it leaves alone keep their values.
    void Apply(Skeleton& skeleton, float time) const;

private:
    std::string mName;
    float mDuration;
    bool mLoop;
    std::vector<BoneTimeline> mBones;
    std::vector<SlotTimeline> mSlots;
    std::vector<ClipEvent> mEvents;
};

}  // namespace lw
