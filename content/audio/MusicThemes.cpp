/*
 * Writes six looping songs as note patterns and returns them as named clips. A song function
 * builds its voices, turns each voice and pattern into a track with Part or Drum, and passes the
 * tracks to Theme, which sets the step size, level and looping they share. In a pattern a note
 * name starts a note, a dash holds it, a dot rests and x is a drum hit. The parts of a song follow
 * the same chords bar by bar, so a pitch changed in one has to be checked against the others.
 */
#include "content/audio/MusicThemes.h"

namespace lw {
namespace {
using W = Waveform;

// Music peaks well below the effects (0.45-0.55) so hits and voices stay on top.
constexpr float kMusicLevel = 0.24f;

// The gate stays at 0.9 unless a part asks for less: 0.6 for the meadow's bass, 0.7 for the
// volcano's, 0.5 for the drums.
StepTrack Part(Voice voice, const char* pattern, float gate = 0.9f) {
    StepTrack t;
    t.voice = voice;
    t.pattern = pattern;
    t.gate = gate;
    return t;
}

// An x names no pitch as a note does, so the track carries one for its hits.
StepTrack Drum(Voice voice, float hitHz, const char* pattern) {
    StepTrack t = Part(voice, pattern, 0.5f);
    t.hitHz = hitHz;
    return t;
}

// The sweep makes the thump: -24 semitones is two octaves, so a hit at 150 Hz falls to 37.5 Hz in
// 0.12 s, inside the 0.16 s decay.
Voice Kick(float gain) {
    Voice v = SoundKit::Make(W::Sine, SoundKit::Pluck(0.16f, 0.04f), gain);
    v.sweepSemitones = -24;
    v.sweepTime = 0.12f;
    return v;
}

// Callers give each noise part its own seed, such as 101 for the meadow's snare and 103 for its
// hat.
Voice Hat(float gain, std::uint32_t seed) {
    Voice v = SoundKit::Make(W::Noise, SoundKit::Pluck(0.035f, 0.02f), gain, 9000);
    v.seed = seed;
    return v;
}

Voice Snare(float gain, std::uint32_t seed) {
    Voice v = SoundKit::Make(W::Noise, SoundKit::Pluck(0.12f, 0.05f), gain, 4500);
    // The low-pass closes from 4500 to 1200 Hz, so a bright crack ends in a dull tail.
    v.lowPassEndHz = 1200;
    v.seed = seed;
    return v;
}

// Changes its own copy of the voice. At 0.25 the square wave is high for a quarter of its period,
// which sounds thinner than an even square.
Voice Duty(Voice v, float duty) {
    v.duty = duty;
    return v;
}

// Two steps per beat make a 4/4 bar 8 steps and the 8 bars 64 steps, or 32 beats: 32 * 60 / 84 is
// about 22.9 s for the home theme. Keep a shorter pattern to a length that divides 64, as the
// 8-step drums and 32-step accompaniments do, or it drifts against the tune.
NoteSequence Theme(float bpm, std::vector<StepTrack> tracks) {
    NoteSequence s;
    s.bpm = bpm;
    s.stepsPerBeat = 2;
    s.tracks = std::move(tracks);
    s.level = kMusicLevel;
    s.loop = true;
    return s;
}

// Menus: C major, slow, round sines and triangles, no drums.
NoteSequence Home() {
    // The two accompaniments are 4 bars long and fit twice under the 8-bar tune, on the chords C,
    // A minor, F and G. The tune rests for its last two steps, a breath before the loop begins
    // again.
    return Theme(84, {
        Part(SoundKit::Make(W::Triangle, SoundKit::Pad(0.02f, 0.3f), 0.45f),
             "C3 - - - G2 - - - | A2 - - - E2 - - - | F2 - - - C3 - - - | G2 - - - D3 - - -"),
        Part(SoundKit::Make(W::Sine, SoundKit::Pluck(0.4f, 0.2f), 0.22f),
             "C4 E4 G4 E4 C5 G4 E4 G4 | A3 C4 E4 C4 A4 E4 C4 E4 | F3 A3 C4 A3 F4 C4 A3 C4 | G3 B3 D4 B3 G4 D4 B3 D4"),
        Part(SoundKit::Make(W::Triangle, SoundKit::Pad(0.03f, 0.25f), 0.4f),
             "E5 - D5 C5 D5 - E5 - | C5 - - - A4 - - - | A4 - C5 - F5 - E5 D5 | D5 - - - - - . . | "
             "E5 - G5 - E5 D5 C5 - | E5 - D5 C5 A4 - - - | F4 - A4 C5 B4 - A4 B4 | G4 - B4 - D5 - . ."),
    });
}

// Land 1, the meadow: G major, bouncy bass, bright arpeggios.
NoteSequence Meadow() {
    // One chord per bar: G, D, E minor, C, then G, D, C, D. The C5 in the last arpeggio turns D
    // into a seventh chord that pulls back to the opening G. Kick, snare and hat take different
    // steps (1 and 5, 3 and 7, the even ones), so no two hit together.
    return Theme(112, {
        Part(SoundKit::Make(W::Square, SoundKit::Pluck(0.18f, 0.05f), 0.4f, 700),
             "G2 . G2 G3 G2 . G2 D3 | D2 . D2 D3 D2 . D2 A2 | E2 . E2 E3 E2 . E2 B2 | C2 . C2 C3 C2 . C2 G2 | "
             "G2 . G2 G3 G2 . G2 D3 | D2 . D2 D3 D2 . D2 A2 | C2 . C2 C3 C2 . C2 G2 | D2 . D2 D3 D2 . F#2 A2",
             0.6f),
        Part(SoundKit::Make(W::Triangle, SoundKit::Pluck(0.2f, 0.06f), 0.25f),
             "G4 B4 D5 B4 G4 B4 D5 B4 | F#4 A4 D5 A4 F#4 A4 D5 A4 | E4 G4 B4 G4 E4 G4 B4 G4 | E4 G4 C5 G4 E4 G4 C5 G4 | "
             "G4 B4 D5 B4 G4 B4 D5 B4 | F#4 A4 D5 A4 F#4 A4 D5 A4 | E4 G4 C5 G4 E4 G4 C5 G4 | F#4 A4 D5 A4 F#4 A4 C5 A4"),
        Part(Duty(SoundKit::Make(W::Square, {0.01f, 0.1f, 0.6f, 0.1f}, 0.3f, 3000), 0.25f),
             "D5 - B4 - G4 - B4 D5 | A5 - F#5 - D5 - - - | G5 - E5 - B4 - E5 G5 | E5 - - - C5 - D5 E5 | "
             "D5 - B4 - G4 - B4 D5 | F#5 - A5 - F#5 - D5 - | E5 - G5 - E5 - C5 - | D5 - - - - - . ."),
        Drum(Kick(0.6f), 150, "x . . . x . . ."),
        Drum(Snare(0.25f, 101), 3000, ". . x . . . x ."),
        Drum(Hat(0.12f, 103), 12000, ". x . x . x . x"),
    });
}

// Land 2, the desert ruins: D minor with the raised seventh, a walking bass, hand drums.
NoteSequence Desert() {
    // The C# in the A chords is the raised seventh. All three pitched parts rest on the last two
    // steps, leaving the drums alone to lead into the repeat. The hat plays exactly the steps the
    // kick leaves free.
    return Theme(100, {
        Part(SoundKit::Make(W::Triangle, SoundKit::Pluck(0.3f, 0.08f), 0.5f),
             "D2 - D3 . D2 - A2 . | D2 - D3 . D2 - A2 . | Bb1 - Bb2 . Bb1 - F2 . | A1 - A2 . A1 - E2 C#3 | "
             "D2 - D3 . D2 - A2 . | G1 - G2 . G1 - D2 . | A1 - A2 . A1 - E2 . | D2 - A2 . D3 - . ."),
        Part(SoundKit::Make(W::Saw, SoundKit::Pluck(0.15f, 0.05f), 0.2f, 1200),
             "D4 F4 A4 F4 D4 F4 A4 F4 | D4 F4 A4 F4 D5 A4 F4 A4 | Bb3 D4 F4 D4 Bb3 D4 F4 D4 | A3 C#4 E4 C#4 A3 C#4 E4 G4 | "
             "D4 F4 A4 F4 D4 F4 A4 F4 | G3 Bb3 D4 Bb3 G3 Bb3 D4 Bb3 | A3 C#4 E4 C#4 A3 C#4 E4 C#4 | D4 F4 A4 F4 D4 - . ."),
        Part(SoundKit::Make(W::Square, {0.02f, 0.1f, 0.6f, 0.12f}, 0.3f, 2200),
             "A4 - Bb4 A4 G4 F4 E4 F4 | D4 - - - . . A4 - | Bb4 - A4 G4 F4 - D4 - | E4 - - - C#4 - E4 - | "
             "F4 - G4 A4 Bb4 - A4 G4 | G4 - Bb4 - D5 - Bb4 - | A4 - G4 F4 E4 - C#4 E4 | D4 - - - - - . ."),
        Drum(Kick(0.5f), 120, "x . . x . . x ."),
        Drum(Hat(0.1f, 201), 7000, ". x x . x x . x"),
    });
}

// Land 3, the snowfield: E minor, glassy high arpeggios over a soft bass, barely any drums.
NoteSequence Snow() {
    // The last bar is a B major chord, and the bass's D#3 at its end leads up a semitone to the E
    // that starts the loop.
    return Theme(96, {
        Part(SoundKit::Make(W::Triangle, SoundKit::Pad(0.02f, 0.3f), 0.45f),
             "E2 - - - E3 - - - | C2 - - - C3 - - - | G2 - - - G3 - - - | D2 - - - D3 - - - | "
             "E2 - - - E3 - - - | C2 - - - C3 - - - | D2 - - - D3 - - - | B1 - - - B2 - D#3 -"),
        Part(SoundKit::Make(W::Triangle, SoundKit::Pluck(0.25f, 0.1f), 0.18f),
             "E5 G5 B5 G5 E6 B5 G5 B5 | E5 G5 C6 G5 E6 C6 G5 C6 | D5 G5 B5 G5 D6 B5 G5 B5 | D5 F#5 A5 F#5 D6 A5 F#5 A5 | "
             "E5 G5 B5 G5 E6 B5 G5 B5 | E5 G5 C6 G5 E6 C6 G5 C6 | D5 F#5 A5 F#5 D6 A5 F#5 A5 | D#5 F#5 B5 F#5 D#6 B5 F#5 B5"),
        Part(SoundKit::Make(W::Sine, SoundKit::Pad(0.06f, 0.3f), 0.4f),
             "B4 - - - G4 - E4 - | G4 - - - E4 - C4 - | D4 - G4 - B4 - D5 - | C5 - B4 - A4 - - - | "
             "B4 - - - E5 - - - | C5 - B4 - G4 - E4 - | F#4 - A4 - D5 - C5 - | B4 - - - - - . ."),
        Drum(Kick(0.35f), 110, "x . . . . . . ."),
        Drum(Hat(0.06f, 301), 14000, "x . x . x . x ."),
    });
}

// Land 4, the volcano: A minor, fast, a driving octave bass, stabs and a full kit.
NoteSequence Volcano() {
    // The stabs sound on the even steps, together with the hat and between the kicks. They use G
    // over the E of bar 4 but G# in bars 7 and 8, which, with the bass climbing E, G#, B, drives
    // back to A minor.
    return Theme(132, {
        Part(SoundKit::Make(W::Saw, SoundKit::Pluck(0.12f, 0.04f), 0.4f, 900),
             "A1 A2 A1 A2 A1 A2 A1 A2 | F1 F2 F1 F2 F1 F2 F1 F2 | G1 G2 G1 G2 G1 G2 G1 G2 | E1 E2 E1 E2 E1 E2 E1 E2 | "
             "A1 A2 A1 A2 A1 A2 A1 A2 | F1 F2 F1 F2 F1 F2 F1 F2 | E1 E2 E1 E2 E1 E2 E1 E2 | E1 E2 E1 E2 G#1 G#2 B1 B2",
             0.7f),
        Part(Duty(SoundKit::Make(W::Square, SoundKit::Pluck(0.08f, 0.04f), 0.2f, 1800), 0.25f),
             ". C4 . C4 . C4 . C4 | . A3 . A3 . A3 . A3 | . B3 . B3 . B3 . B3 | . G3 . G3 . G3 . G3 | "
             ". C4 . C4 . C4 . C4 | . A3 . A3 . A3 . A3 | . G#3 . G#3 . G#3 . G#3 | . G#3 . G#3 . B3 . B3"),
        Part(SoundKit::Make(W::Square, {0.01f, 0.08f, 0.6f, 0.08f}, 0.3f, 2600),
             "A4 - C5 - E5 - A5 - | F5 - E5 - C5 - A4 - | B4 - D5 - G5 - F5 E5 | E5 - - - B4 - - - | "
             "A4 - C5 - E5 - A5 - | A5 - G5 F5 E5 - C5 - | B4 - G#4 - E4 - G#4 B4 | E5 - - - D5 - C5 B4"),
        Drum(Kick(0.6f), 140, "x . x . x . x ."),
        Drum(Snare(0.28f, 401), 3200, ". . x . . . x ."),
        Drum(Hat(0.1f, 403), 12000, ". x . x . x . x"),
    });
}

// Land 5, the haunted castle at night: C minor, slow, an organ of held chords, a lone bell-like
// lead and a heartbeat kick.
NoteSequence Castle() {
    // A pattern holds one note per step, so each chord takes three tracks of this one voice. The
    // low gain allows for that: three notes at 0.15 add up to 0.45.
    const Voice organ = SoundKit::Make(W::Square, SoundKit::Pad(0.15f, 0.4f), 0.15f, 900);
    return Theme(90, {
        Part(SoundKit::Make(W::Triangle, SoundKit::Pad(0.02f, 0.3f), 0.45f),
             "C2 - - - C2 - G1 - | Ab1 - - - Ab1 - Eb2 - | F1 - - - F1 - C2 - | G1 - - - G1 - D2 - | "
             "C2 - - - C2 - G1 - | Ab1 - - - Ab1 - Eb2 - | Db2 - - - Db2 - Ab1 - | G1 - - - G1 - B1 -"),
        Part(organ, "C4 - - - - - - - | C4 - - - - - - - | C4 - - - - - - - | B3 - - - - - - - | "
                    "C4 - - - - - - - | C4 - - - - - - - | Db4 - - - - - - - | B3 - - - - - - -"),
        Part(organ, "Eb4 - - - - - - - | Eb4 - - - - - - - | F4 - - - - - - - | D4 - - - - - - - | "
                    "Eb4 - - - - - - - | Eb4 - - - - - - - | F4 - - - - - - - | D4 - - - - - - -"),
        Part(organ, "G4 - - - - - - - | Ab4 - - - - - - - | Ab4 - - - - - - - | G4 - - - - - - - | "
                    "G4 - - - - - - - | Ab4 - - - - - - - | Ab4 - - - - - - - | G4 - - - - - - -"),
        Part(SoundKit::Make(W::Sine, SoundKit::Pluck(0.6f, 0.3f), 0.4f),
             "G4 - - - Ab4 - G4 - | Eb4 - - - C4 - - - | F4 - Ab4 - C5 - B4 - | D5 - - - B4 - G4 - | "
             "G4 - - - C5 - Eb5 - | D5 - C5 - Ab4 - - - | F4 - Ab4 - Db5 - C5 - | B4 - - - D5 - . ."),
        Drum(Kick(0.45f), 100, "x . . . . . x ."),
    });
}
}  // namespace

// The number in a battle clip's name is its land. Each call builds all six songs anew, even when
// the caller wants just the names.
std::vector<NamedClip> MusicThemes::All() {
    return {{"clipHomePage", Home()},  {"clipGame_1", Meadow()}, {"clipGame_2", Desert()},
            {"clipGame_3", Snow()},    {"clipGame_4", Volcano()}, {"clipGame_5", Castle()}};
}

}  // namespace lw
