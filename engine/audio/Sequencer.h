#pragma once
// Turns a step-sequenced piece into timed notes (see NoteSequence.h for the pattern text).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/NoteSequence.h"

namespace lw {

class Sequencer {
public:
    /// Seconds of one step.
    static float StepSeconds(const NoteSequence& sequence);
    /// Steps of the piece: those of its longest track.
    static int StepCount(const NoteSequence& sequence);
    /// The notes of every track, in track order. A token that is no note is logged once (with
    /// `clipName`, the track and the step) and rests.
    static std::vector<Tone> Expand(const NoteSequence& sequence, std::string_view clipName);
    /// The frequency of a note name like "A4" (440 Hz) or "C#3"; none when it is not one.
    static std::optional<float> NoteHz(std::string_view token);
};

}  // namespace lw
