/*
 * Computes a note's loudness from straight ramps.
 */
#include "engine/audio/Envelope.h"

#include <algorithm>

namespace lw {
namespace {
float Held(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    const float d = t - std::max(e.attack, 0.0f);
    if (d < e.decay) return 1.0f - (1.0f - e.sustain) * (d / e.decay);
    return e.sustain;
}
}  // namespace

float Envelope::Level(float t, float gate) const {
    if (t < 0) return 0;
    if (t < gate) return Held(*this, t);
    if (!(release > 0)) return 0;
    // The fade starts from the level reached at the gate: attack 0.1 and gate 0.05 give 0.5,
    // halved midway through the release.
    const float rest = 1.0f - (t - gate) / release;
    return rest > 0 ? Held(*this, gate) * rest : 0;
}

}  // namespace lw
