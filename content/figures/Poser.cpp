/*
 * Gathers turn, shift and stretch keys per bone and hands them to the clip in one go. A track
 * comes into being with a bone's first key, so Rest reaches just the kinds of motion already posed
 * and belongs after them. Flush keeps the order in which a bone's keys were added.
 */
#include "content/figures/Poser.h"

namespace lw::content {

void Poser::Turn(const std::string& bone, float time, float degrees, Curve curve) {
    mTurns[bone].push_back({time, degrees, curve});
}

void Poser::Shift(const std::string& bone, float time, Vec2 offset, Curve curve) {
    mShifts[bone].push_back({time, offset, curve});
}

void Poser::Stretch(const std::string& bone, float time, Vec2 scale, Curve curve) {
    mStretches[bone].push_back({time, scale, curve});
}

void Poser::Rest(float time, Curve curve) {
    for (auto& [bone, track] : mTurns) track.push_back({time, 0.0f, curve});
    for (auto& [bone, track] : mShifts) track.push_back({time, Vec2{0, 0}, curve});
    for (auto& [bone, track] : mStretches) track.push_back({time, Vec2{1, 1}, curve});
}

void Poser::Flush() {
    AnimationClip& clip = mWriter.clip();
    const float d = duration();
    // Keeps keys inside the clip: in one of 0.8 s, a key at 0.9 s lands at 0.8 s.
    auto clamp = [d](float t) { return t < 0 ? 0 : (t > d ? d : t); };
    for (auto& [bone, track] : mTurns)
        for (auto k : track) clip.Bone(bone).rotate.Add({clamp(k.time), k.value, k.curve});
    for (auto& [bone, track] : mShifts)
        for (auto k : track) clip.Bone(bone).translate.Add({clamp(k.time), k.value, k.curve});
    for (auto& [bone, track] : mStretches)
        for (auto k : track) clip.Bone(bone).scale.Add({clamp(k.time), k.value, k.curve});
    // Emptied so that another Flush wouldn't add the same keys twice.
    mTurns.clear();
    mShifts.clear();
    mStretches.clear();
}

}  // namespace lw::content
