#pragma once
// How a sound is made: notes (tones) of synthesised voices placed in time, mixed, softly clipped
// and brought to a set peak level. Content writes one per clip.

#include <cstdint>
#include <vector>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"

namespace lw {

struct Voice {
    Waveform wave = Waveform::Sine;
    Envelope envelope{};
    /// Mix level of this voice before the clip is brought to its level.
    float gain = 0.5f;
    /// Square waves: the high part of a period (0..1).
    float duty = 0.5f;
    /// Pitch change over sweepTime, in semitones (negative drops); it then holds.
    float sweepSemitones = 0;
    /// Seconds the sweep takes; 0 spreads it over the held note.
    float sweepTime = 0;
    /// Low-pass cutoff at the start of the note; 0 leaves the voice open.
    float lowPassHz = 0;
    /// Cutoff reached at the end of the note (a closing filter); 0 keeps lowPassHz.
    float lowPassEndHz = 0;
    /// Seed of the noise wave.
    std::uint32_t seed = 1;
};

struct Tone {
    /// Seconds from the start of the clip.
    float start = 0;
    /// Seconds the note is held (the release follows).
    float length = 0.1f;
    float hz = 440;
    Voice voice{};
};

struct SoundRecipe {
    std::vector<Tone> tones;
    /// Peak level of the finished clip (0..1); music sits under effects.
    float level = 0.5f;
};

}  // namespace lw
