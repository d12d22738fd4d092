#pragma once
// Renders recipes into mono samples at kSampleRate: every note through its oscillator, envelope,
// pitch sweep and filter, mixed, softly clipped, then scaled so the loudest sample sits at the
// recipe's level. The same recipe always gives the same samples.

#include <string_view>
#include <vector>

#include "engine/audio/NoteSequence.h"
#include "engine/audio/SoundRecipe.h"

namespace lw {

class Synthesizer {
public:
    static constexpr int kSampleRate = 44100;

    static std::vector<float> Render(const SoundRecipe& recipe);
    /// `clipName` only names the piece in log lines about its patterns.
    static std::vector<float> Render(const NoteSequence& sequence, std::string_view clipName = "");

    /// Seconds the rendered clip lasts (a loop: exactly its steps).
    static float Length(const SoundRecipe& recipe);
    static float Length(const NoteSequence& sequence);

private:
    static float Length(const std::vector<Tone>& tones);
    static std::vector<float> Mix(const std::vector<Tone>& tones, float seconds, bool wrap, float level);
};

}  // namespace lw
