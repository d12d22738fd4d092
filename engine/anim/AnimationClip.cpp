/*
 * Collects bone keys, slot keys and events by name, then turns them into a pose. Bone and Slot
 * find or create a timeline, Bind stores each name's index in one SkeletonData, and Apply writes
 * local bone values, colours and attachments through those indices. Unbound timelines are skipped,
 * so Bind has to run before Apply has any effect. Bone frames are not recomputed here; that is
 * left to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace lw {

AnimationClip::AnimationClip(std::string name, float duration, bool loop)
    : mName(std::move(name)), mDuration(duration), mLoop(loop) {
    // The negated >= also catches NaN, which a plain < 0 test would let through.
    if (!(mDuration >= 0)) {
        Log::Warn("anim", "clip '" + mName + "' has a negative length; taken as 0");
        mDuration = 0;
    }
}

BoneTimeline& AnimationClip::Bone(const std::string& bone) {
    for (auto& t : mBones)
        if (t.bone == bone) return t;
    // The returned reference points into the vector, so creating another bone's timeline later may
    // invalidate it.
    mBones.push_back({});
    mBones.back().bone = bone;
    return mBones.back();
}

SlotTimeline& AnimationClip::Slot(const std::string& slot) {
    for (auto& t : mSlots)
        if (t.slot == slot) return t;
    mSlots.push_back({});
    mSlots.back().slot = slot;
    return mSlots.back();
}

void AnimationClip::AddEvent(float time, std::string name) {
    if (!(time >= 0 && time <= mDuration)) {
        Log::Warn("anim", "event '" + name + "' of clip '" + mName + "' lies outside the clip; clamped");
        // In a clip of 2 seconds, -1 becomes 0 and 3 becomes 2; NaN fails the comparison and
        // becomes 0.
        time = std::clamp(time >= 0 ? time : 0.0f, 0.0f, mDuration);
    }
    // upper_bound puts the new event after those of equal time, so simultaneous events keep the
    // order they were added in.
    auto at = std::upper_bound(mEvents.begin(), mEvents.end(), time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    mEvents.insert(at, {time, std::move(name)});
}

void AnimationClip::Bind(const SkeletonData& data) {
    for (auto& t : mBones) {
        t.boneIndex = data.FindBone(t.bone);
        if (t.boneIndex < 0)
            Log::Warn("anim", "clip '" + mName + "' of skeleton '" + data.name() + "' moves unknown bone '" +
                                  t.bone + "'; its keys are skipped");
    }
    for (auto& t : mSlots) {
        t.slotIndex = data.FindSlot(t.slot);
        if (t.slotIndex < 0)
            Log::Warn("anim", "clip '" + mName + "' of skeleton '" + data.name() + "' changes unknown slot '" +
                                  t.slot + "'; its keys are skipped");
    }
}

void AnimationClip::Apply(Skeleton& skeleton, float time) const {
    time = std::clamp(time, 0.0f, mDuration);
    const auto& bonesData = skeleton.data().bones();
    for (const auto& t : mBones) {
        if (t.boneIndex < 0 || t.boneIndex >= static_cast<int>(bonesData.size())) continue;
        const BoneData& rest = bonesData[static_cast<std::size_t>(t.boneIndex)];
        BonePose& pose = skeleton.bone(t.boneIndex);
        // A rest rotation of 30 with a sampled 15 poses 45 degrees. The fallbacks 0, (0, 0) and
        // (1, 1) leave the rest value as it is when a track has no keys.
        pose.rotation = rest.rotation + t.rotate.Sample(time, 0.0f);
        const Vec2 offset = t.translate.Sample(time, Vec2{0, 0});
        pose.x = rest.x + offset.x;
        pose.y = rest.y + offset.y;
        const Vec2 scale = t.scale.Sample(time, Vec2{1, 1});
        pose.scaleX = rest.scaleX * scale.x;
        pose.scaleY = rest.scaleY * scale.y;
    }
    const auto& slotsData = skeleton.data().slots();
    for (const auto& t : mSlots) {
        if (t.slotIndex < 0 || t.slotIndex >= static_cast<int>(slotsData.size())) continue;
        const SlotData& rest = slotsData[static_cast<std::size_t>(t.slotIndex)];
        // Unlike the bone values, a colour key replaces the rest colour instead of combining with
        // it.
        skeleton.SetSlotColor(t.slotIndex, t.color.Sample(time, rest.color));
        if (const std::string* name = t.AttachmentAt(time)) skeleton.SetAttachment(t.slotIndex, *name);
    }
}

}  // namespace lw
