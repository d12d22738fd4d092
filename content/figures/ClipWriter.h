#pragma once
// Writes the keys of one clip: rotations, offsets and scales of bones, colours and attachments of
// slots. Every rig archetype composes its manners of motion ("shoot", "slam", "bite") from these,
// so the clips of all figures share one vocabulary of easing.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace lw::content {

class ClipWriter {
public:
    explicit ClipWriter(AnimationClip& clip) : mClip(clip) {}

    float duration() const { return mClip.duration(); }
    AnimationClip& clip() { return mClip; }

    /// Rotation keys of a bone (degrees added to its rest), as (time, value) pairs.
    void Rotate(const std::string& bone, std::vector<std::pair<float, float>> keys, Curve curve = Soft());
    void Move(const std::string& bone, std::vector<std::pair<float, Vec2>> keys, Curve curve = Soft());
    void Scale(const std::string& bone, std::vector<std::pair<float, Vec2>> keys, Curve curve = Soft());
    void Tint(const std::string& slot, std::vector<std::pair<float, Color>> keys, Curve curve = Curve::Linear());
    void Show(const std::string& slot, float time, const std::string& attachment);
    /// Fades every listed slot from opaque at `from` to transparent at `to` (the end of a death).
    void FadeOut(const std::vector<std::string>& slots, float from, float to);
    /// The named event at each time ("attack" for the moment a hit lands).
    void Events(const std::vector<float>& times, const std::string& name = "attack");

    /// A loop that returns to where it began, so a looping clip has no seam: rest at both ends and
    /// `peak` in the middle, or (`opposite`) the other way round, for limbs that move in turn.
    /// `cycles` repeats the swing within the clip (a walk swings twice per stride for a bob).
    void SwayRotate(const std::string& bone, float peak, bool opposite = false, int cycles = 1);
    void SwayMove(const std::string& bone, Vec2 peak, bool opposite = false, int cycles = 1);

    /// A swing between +amplitude and -amplitude and back over the clip (legs, arms of a walk).
    void Swing(const std::string& bone, float amplitude, bool opposite = false);

    static constexpr Curve Soft() { return Curve::Eased(Ease::InOutQuad); }
    static constexpr Curve Snap() { return Curve::Eased(Ease::OutQuad); }
    static constexpr Curve Build() { return Curve::Eased(Ease::InQuad); }

private:
    AnimationClip& mClip;
};

}  // namespace lw::content
