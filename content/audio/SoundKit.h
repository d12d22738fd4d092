#pragma once
// The building blocks the game's sound recipes share: note names to pitches and the few voices
// every clip is made of, so all sounds are of one family (soft attacks, filtered edges).

#include <string>
#include <string_view>

#include "engine/audio/ClipBank.h"

namespace lw {

struct NamedClip {
    std::string name;
    ClipRecipe recipe;
};

class SoundKit {
public:
    /// The pitch of a note name ("A4" is 440 Hz). A name that is no note is a mistake in the
    /// recipes: it asserts in debug builds and plays A4 (logged) otherwise.
    static float Hz(std::string_view note);

    static Envelope Pluck(float decay, float release = 0.05f) { return {0.003f, decay, 0.0f, release}; }
    static Envelope Pad(float attack, float release) { return {attack, 0.2f, 0.7f, release}; }

    /// A voice with a soft low-pass where the wave has hard edges.
    static Voice Make(Waveform wave, Envelope envelope, float gain, float lowPassHz = 0) {
        Voice v;
        v.wave = wave;
        v.envelope = envelope;
        v.gain = gain;
        v.lowPassHz = lowPassHz;
        return v;
    }
};

}  // namespace lw
