#pragma once
// Collects the keys of one clip pose by pose ("at 0.3 s the front arm is up, at 0.4 s it strikes")
// and writes them bone by bone. Values are relative to the bone's rest, as clips are.

#include <map>
#include <string>
#include <vector>

#include "content/figures/ClipWriter.h"

namespace lw::content {

class Poser {
public:
    explicit Poser(AnimationClip& clip) : mWriter(clip) {}

    ClipWriter& writer() { return mWriter; }
    float duration() const { return mWriter.duration(); }

    /// Each key fills the way to the next key of the same bone with `curve`.
    void Turn(const std::string& bone, float time, float degrees, Curve curve = ClipWriter::Soft());
    void Shift(const std::string& bone, float time, Vec2 offset, Curve curve = ClipWriter::Soft());
    void Stretch(const std::string& bone, float time, Vec2 scale, Curve curve = ClipWriter::Soft());
    /// Every bone posed so far goes back to rest at `time`.
    void Rest(float time, Curve curve = ClipWriter::Soft());
    /// Writes the keys into the clip (call once, at the end).
    void Flush();

private:
    ClipWriter mWriter;
    std::map<std::string, std::vector<Key<float>>> mTurns;
    std::map<std::string, std::vector<Key<Vec2>>> mShifts;
    std::map<std::string, std::vector<Key<Vec2>>> mStretches;
};

}  // namespace lw::content
