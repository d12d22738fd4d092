#pragma once
// Keyframes of one animated value (a bone's rotation, its offset, a slot's colour). Each key says
// how the value travels from it to the next key; the value holds before the first key and after
// the last one.

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace lw {

/// How a segment between two keys is filled.
enum class Interpolation { Linear, Stepped, Eased };

struct Curve {
    Interpolation kind = Interpolation::Linear;
    /// The easing of an Eased segment.
    Ease ease = Ease::InOutQuad;

    static constexpr Curve Linear() { return {}; }
    static constexpr Curve Stepped() { return {Interpolation::Stepped, Ease::Linear}; }
    static constexpr Curve Eased(Ease e) { return {Interpolation::Eased, e}; }
};

template <typename T>
struct Key {
    float time = 0;
    T value{};
    /// Fills the segment from this key to the next.
    Curve curve{};
};

inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color Interpolate(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <typename T>
class KeyTrack {
public:
    /// Adds a key; keys stay sorted by time (a key at the time of an existing one goes after it).
    void Add(Key<T> key) {
        auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                                   [](float t, const Key<T>& k) { return t < k.time; });
        mKeys.insert(at, key);
    }
    /// The value at `time`; `fallback` when there are no keys.
    T Sample(float time, T fallback) const {
        if (mKeys.empty()) return fallback;
        if (time <= mKeys.front().time) return mKeys.front().value;
        if (time >= mKeys.back().time) return mKeys.back().value;
        auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time,
                                     [](float t, const Key<T>& k) { return t < k.time; });
        const Key<T>& a = *(next - 1);
        const Key<T>& b = *next;
        const float span = b.time - a.time;
        float t = span > 0 ? (time - a.time) / span : 1.0f;
        switch (a.curve.kind) {
            case Interpolation::Stepped:
                return a.value;
            case Interpolation::Eased:
                t = Evaluate(a.curve.ease, t);
                break;
            case Interpolation::Linear:
                break;
        }
        return Interpolate(a.value, b.value, t);
    }

private:
    std::vector<Key<T>> mKeys;
};

}  // namespace lw
