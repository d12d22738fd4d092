#pragma once
// A step-sequenced piece: motifs, jingles and music loops. Each track plays one voice through a
// pattern of steps written as text, one token a step:
//   "C4", "F#3", "Bb5"  a note (octave 4 holds middle C)
//   "x"                 a hit at the track's hitHz (drums)
//   "-"                 hold the previous note one more step
//   "."                 rest
//   "|"                 bar line, ignored (for reading only)
// Tracks shorter than the longest repeat until it ends.

#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace lw {

struct StepTrack {
    Voice voice{};
    std::string pattern;
    /// Pitch of "x" steps.
    float hitHz = 100;
    /// Semitones added to every note.
    int transpose = 0;
    /// Part of the step a note is held (below 1 separates repeated notes).
    float gate = 0.9f;
};

struct NoteSequence {
    float bpm = 120;
    int stepsPerBeat = 2;
    std::vector<StepTrack> tracks;
    /// Peak level of the finished clip (0..1).
    float level = 0.3f;
    /// A loop lasts exactly its steps (tails wrap to the start); a one-shot lets its last notes ring.
    bool loop = true;
};

}  // namespace lw
