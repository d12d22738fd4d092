/*
 * Turns the pattern text of a sequence into tones with start times and lengths in seconds. Expand
 * takes the step length and the longest track's step count, then walks every track over that full
 * count, so shorter patterns repeat. Nothing is kept between calls: patterns are split again each
 * time they are needed.
 */
#include "engine/audio/Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace lw {
namespace {
std::vector<std::string_view> Steps(std::string_view pattern) {
    // The tokens are views into the pattern, so its text must outlive them.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        while (i < pattern.size() && std::isspace(static_cast<unsigned char>(pattern[i]))) ++i;
        std::size_t j = i;
        while (j < pattern.size() && !std::isspace(static_cast<unsigned char>(pattern[j]))) ++j;
        if (j > i && pattern.substr(i, j - i) != "|") out.push_back(pattern.substr(i, j - i));
        i = j;
    }
    return out;
}
}  // namespace

float Sequencer::StepSeconds(const NoteSequence& sequence) {
    // Values of zero or below fall back, which keeps both divisions finite. At 120 bpm and 2 steps
    // per beat a step is 60 / 120 / 2 = 0.25 s.
    const float bpm = sequence.bpm > 0 ? sequence.bpm : 120.0f;
    const int steps = sequence.stepsPerBeat > 0 ? sequence.stepsPerBeat : 1;
    return 60.0f / bpm / static_cast<float>(steps);
}

int Sequencer::StepCount(const NoteSequence& sequence) {
    std::size_t longest = 0;
    for (const auto& track : sequence.tracks) longest = std::max(longest, Steps(track.pattern).size());
    return static_cast<int>(longest);
}

std::optional<float> Sequencer::NoteHz(std::string_view token) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return std::nullopt;
    int semitone = kSemitone[token[0] - 'A'];
    std::size_t i = 1;
    if (token[i] == '#') {
        ++semitone;
        ++i;
    } else if (token[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one octave digit must remain. The length is tested first, so "C#" is refused without
    // reading past its end.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '9') return std::nullopt;
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz. Accidentals may cross the octave: B#3 gives 60, the
    // same as C4.
    const int midi = 12 * (token[i] - '0' + 1) + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

std::vector<Tone> Sequencer::Expand(const NoteSequence& sequence, std::string_view clipName) {
    const float step = StepSeconds(sequence);
    const int total = StepCount(sequence);
    std::vector<Tone> tones;
    for (std::size_t t = 0; t < sequence.tracks.size(); ++t) {
        const StepTrack& track = sequence.tracks[t];
        const auto steps = Steps(track.pattern);
        // An empty pattern would make the modulo below divide by zero.
        if (steps.empty()) continue;
        const float shift = std::exp2(static_cast<float>(track.transpose) / 12.0f);
        const int n = static_cast<int>(steps.size());
        for (int s = 0; s < total; ++s) {
            const std::string_view token = steps[static_cast<std::size_t>(s % n)];
            // A hold makes no tone of its own, as the note before it has already counted it.
            if (token == "." || token == "-") continue;
            std::optional<float> hz = token == "x" ? std::optional<float>(track.hitHz) : NoteHz(token);
            if (!hz) {
                const std::string where = std::string(clipName) + "/" + std::to_string(t) + "/" +
                                          std::to_string(s % n);
                Log::WarnOnce("audio", where,
                              "'" + std::string(token) + "' is no note in track " + std::to_string(t) + " of '" +
                                  std::string(clipName) + "', step " + std::to_string(s % n) + "; it rests");
                continue;
            }
            // Holds are followed across a repeat of the pattern, but not past the end of the
            // piece.
            int held = 1;
            while (s + held < total && steps[static_cast<std::size_t>((s + held) % n)] == "-") ++held;
            Tone tone;
            tone.start = static_cast<float>(s) * step;
            // The gate shortens only the last held step: 3 steps of 0.25 s at gate 0.9 last 2.9 *
            // 0.25 = 0.725 s.
            tone.length = (static_cast<float>(held) - 1.0f + std::clamp(track.gate, 0.05f, 1.0f)) * step;
            tone.hz = *hz * shift;
            tone.voice = track.voice;
            // Gives noise hits on different steps different seeds, yet the same ones at each
            // render. The product may wrap, which is well defined for unsigned values.
            tone.voice.seed = track.voice.seed + static_cast<std::uint32_t>(s) * 2654435761u;
            tones.push_back(tone);
        }
    }
    return tones;
}

}  // namespace lw
