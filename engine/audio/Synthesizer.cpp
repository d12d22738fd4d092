/*
 * Renders tones into one buffer of samples. Length sizes the buffer, AddTone sums each audible
 * note into it, and Mix then rounds off the sum and scales it to the wanted peak. A NoteSequence
 * first goes through Sequencer::Expand and takes the same path, with wrapping when it loops.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/LowPass.h"
#include "engine/audio/Sequencer.h"

namespace lw {
namespace {
constexpr float kRate = static_cast<float>(Synthesizer::kSampleRate);
// The filter coefficient costs an exp(): a closing filter recomputes it every few samples only.
constexpr int kFilterUpdate = 32;

// tanh's shape (a Pade form, exact at 0 and reaching +-1 at +-3) at a fraction of its cost.
float SoftClip(float x) {
    // The fraction is exactly 1 at 3 (3 * 36 / 108) and would grow beyond that, so larger inputs
    // are cut off here.
    if (x >= 3.0f) return 1.0f;
    if (x <= -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Length and Mix share this test, so a tone that is not mixed does not lengthen the clip either.
bool Audible(const Tone& tone) { return tone.length > 0 && tone.hz > 0 && tone.voice.gain > 0; }

// Adds one note into `out`; with `wrap` what runs past the end comes back in at the start, so a
// loop joins without a gap or a click.
void AddTone(const Tone& tone, std::vector<float>& out, bool wrap) {
    const Voice& v = tone.voice;
    const std::size_t size = out.size();
    const auto first = static_cast<std::size_t>(std::lround(std::max(0.0f, tone.start) * kRate));
    const auto count = static_cast<std::size_t>(std::ceil(v.envelope.Length(tone.length) * kRate));
    // Without wrap a note starting past the end adds nothing. An empty buffer must be refused in
    // both modes, as the modulo below divides by its size.
    if (size == 0 || (!wrap && first >= size)) return;

    Oscillator osc(v.wave, v.duty, v.seed);
    const float sweepSamples = (v.sweepTime > 0 ? v.sweepTime : tone.length) * kRate;
    // A factor per sample, so the pitch moves evenly in semitones: -12 over 4410 samples
    // multiplies up to 0.5, an octave down. The lower bound of 1 avoids dividing by zero.
    const float sweepStep = std::exp2(v.sweepSemitones / 12.0f / std::max(sweepSamples, 1.0f));
    const auto sweepEnd = static_cast<std::size_t>(sweepSamples);
    LowPass filter;
    const bool closing = v.lowPassHz > 0 && v.lowPassEndHz > 0;
    // Also a constant ratio per sample: from 4000 to 1000 Hz the factors multiply up to 1/4 over
    // the held length.
    const float cutoffStep =
        closing ? std::pow(v.lowPassEndHz / v.lowPassHz, 1.0f / std::max(tone.length * kRate, 1.0f)) : 1.0f;
    float cutoff = v.lowPassHz;
    filter.SetCutoff(cutoff, kRate);

    float hz = tone.hz;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= size) {
            if (!wrap) break;
            // A tail longer than the whole loop goes round more than once and adds to itself.
            at %= size;
        }
        if (closing && i % kFilterUpdate == 0) filter.SetCutoff(cutoff, kRate);
        const float t = static_cast<float>(i) / kRate;
        // Samples are added, not stored, because notes may overlap. The time passed to the
        // envelope counts from the note's own start.
        out[at] += filter.Process(osc.Next(hz, kRate)) * v.envelope.Level(t, tone.length) * v.gain;
        // Past the sweep's end the pitch stays where it arrived.
        if (i < sweepEnd) hz *= sweepStep;
        if (closing) cutoff *= cutoffStep;
    }
}
}  // namespace

float Synthesizer::Length(const std::vector<Tone>& tones) {
    float end = 0;
    // A negative start counts as 0, as it does in AddTone, so both agree on where the note ends.
    for (const Tone& tone : tones)
        if (Audible(tone)) end = std::max(end, std::max(0.0f, tone.start) + tone.voice.envelope.Length(tone.length));
    return end;
}

float Synthesizer::Length(const SoundRecipe& recipe) { return Length(recipe.tones); }

float Synthesizer::Length(const NoteSequence& sequence) {
    const float steps = static_cast<float>(Sequencer::StepCount(sequence)) * Sequencer::StepSeconds(sequence);
    // The loop's length leaves out the releases, which wrap to its start. A one-shot adds the
    // longest release of its tracks: 16 steps of 0.25 s and a 0.5 s release make 4.5 s.
    if (sequence.loop) return steps;
    float release = 0;
    for (const auto& track : sequence.tracks) release = std::max(release, track.voice.envelope.release);
    return steps + release;
}

std::vector<float> Synthesizer::Mix(const std::vector<Tone>& tones, float seconds, bool wrap, float level) {
    std::vector<float> out(static_cast<std::size_t>(std::ceil(std::max(0.0f, seconds) * kRate)), 0.0f);
    for (const Tone& tone : tones)
        if (Audible(tone)) AddTone(tone, out, wrap);
    float peak = 0;
    for (float& s : out) {
        // Where voices pile up they round off instead of cracking.
        s = SoftClip(s);
        peak = std::max(peak, std::fabs(s));
    }
    // A silent buffer stays as it is, since its peak of 0 cannot be divided by. Otherwise quiet
    // mixes are raised as well as loud ones lowered: a peak of 0.6 at level 0.3 scales by 0.5.
    if (peak > 0) {
        const float scale = std::clamp(level, 0.0f, 1.0f) / peak;
        for (float& s : out) s *= scale;
    }
    return out;
}

std::vector<float> Synthesizer::Render(const SoundRecipe& recipe) {
    return Mix(recipe.tones, Length(recipe.tones), false, recipe.level);
}

std::vector<float> Synthesizer::Render(const NoteSequence& sequence, std::string_view clipName) {
    return Mix(Sequencer::Expand(sequence, clipName), Length(sequence), sequence.loop, sequence.level);
}

}  // namespace lw
