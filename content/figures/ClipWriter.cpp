/*
 * Turns lists of timed values into keys on the tracks of one clip. The basic writers clamp times
 * to the clip and add the keys in the order given, with one curve for the whole call. FadeOut,
 * Swing and the two sways work out key lists and pass them to those writers.
 */
#include "content/figures/ClipWriter.h"

#include <algorithm>
#include <cmath>

namespace lw::content {
namespace {
// A time past the end lands on the last instant: 1.02 in a clip of length 1 becomes 1, so late
// keys cannot fall outside the clip.
float Clamp(float t, float d) { return std::clamp(t, 0.0f, d); }
}  // namespace

void ClipWriter::Rotate(const std::string& bone, std::vector<std::pair<float, float>> keys, Curve curve) {
    auto& track = mClip.Bone(bone).rotate;
    for (auto [t, v] : keys) track.Add({Clamp(t, duration()), v, curve});
}

void ClipWriter::Move(const std::string& bone, std::vector<std::pair<float, Vec2>> keys, Curve curve) {
    auto& track = mClip.Bone(bone).translate;
    for (auto [t, v] : keys) track.Add({Clamp(t, duration()), v, curve});
}

void ClipWriter::Scale(const std::string& bone, std::vector<std::pair<float, Vec2>> keys, Curve curve) {
    auto& track = mClip.Bone(bone).scale;
    for (auto [t, v] : keys) track.Add({Clamp(t, duration()), v, curve});
}

void ClipWriter::Tint(const std::string& slot, std::vector<std::pair<float, Color>> keys, Curve curve) {
    auto& track = mClip.Slot(slot).color;
    for (auto [t, v] : keys) track.Add({Clamp(t, duration()), v, curve});
}

void ClipWriter::Show(const std::string& slot, float time, const std::string& attachment) {
    mClip.Slot(slot).AddAttachmentKey(Clamp(time, duration()), attachment);
}

void ClipWriter::FadeOut(const std::vector<std::string>& slots, float from, float to) {
    for (const auto& s : slots) Tint(s, {{from, {1, 1, 1, 1}}, {to, {1, 1, 1, 0}}});
}

void ClipWriter::Events(const std::vector<float>& times, const std::string& name) {
    for (float t : times) mClip.AddEvent(Clamp(t, duration()), name);
}

void ClipWriter::SwayRotate(const std::string& bone, float peak, bool opposite, int cycles) {
    // One cycle is two steps, and the floor of one cycle keeps the division from hitting zero. Two
    // cycles over a length of 1 give keys at 0, 0.25, 0.5, 0.75 and 1, with the peak on the odd
    // ones unless opposite is set.
    const float step = duration() / static_cast<float>(2 * std::max(cycles, 1));
    std::vector<std::pair<float, float>> keys;
    for (int i = 0; i <= 2 * std::max(cycles, 1); ++i) keys.push_back({step * i, ((i % 2 == 1) != opposite) ? peak : 0});
    Rotate(bone, keys);
}

void ClipWriter::Swing(const std::string& bone, float amplitude, bool opposite) {
    const float a = opposite ? -amplitude : amplitude;
    Rotate(bone, {{0, a}, {duration() * 0.5f, -a}, {duration(), a}});
}

void ClipWriter::SwayMove(const std::string& bone, Vec2 peak, bool opposite, int cycles) {
    const float step = duration() / static_cast<float>(2 * std::max(cycles, 1));
    std::vector<std::pair<float, Vec2>> keys;
    for (int i = 0; i <= 2 * std::max(cycles, 1); ++i)
        keys.push_back({step * i, ((i % 2 == 1) != opposite) ? peak : Vec2{0, 0}});
    Move(bone, keys);
}

}  // namespace lw::content
