#include "content/audio/HeroVoices.h"

namespace lw {
namespace {
using W = Waveform;

struct HeroVoice {
    const char* hero;  // as the sound service names the players
    Voice timbre;
    const char* attack;
    const char* select;
};

Voice Timbre(Waveform wave, float lowPassHz, float duty = 0.5f) {
    Voice v = SoundKit::Make(wave, {0.006f, 0.12f, 0.55f, 0.12f}, 0.5f, lowPassHz);
    v.duty = duty;
    return v;
}

// One key and one colour per hero (see the art direction's hero table): ice blue Ashe rings on
// triangles, the knights and gunners on filtered squares, the fire and straw mages on saws.
const HeroVoice kVoices[] = {
    {"Ashe", Timbre(W::Triangle, 0), "E5 B5 E6 - -", "B4 E5 - - -"},
    {"Garen", Timbre(W::Square, 2600, 0.25f), "C4 G4 C5 - -", "G3 C4 - -"},
    {"Gangplank", Timbre(W::Saw, 1800), "A3 D4 F4 A4 -", "D4 A3 - -"},
    {"Missfortune", Timbre(W::Square, 2400), "F#4 C#5 F#5 -", "C#5 A4 F#4 -"},
    {"Nami", Timbre(W::Sine, 0), "G4 B4 D5 G5 -", "D5 G5 - -"},
    {"Amumu", Timbre(W::Triangle, 0), "Bb3 Db4 F4 - -", "F4 Db4 Bb3 - -"},
    {"Ezreal", Timbre(W::Square, 3000, 0.125f), "A4 E5 A5 -", "E5 A5 - -"},
    {"Fiddlestick", Timbre(W::Saw, 1100), "C#4 G4 C#5 - -", "G#3 C#4 - -"},
    {"Sona", Timbre(W::Triangle, 0), "F4 A4 C5 F5 -", "C5 F5 A5 - -"},
    {"Brand", Timbre(W::Saw, 2800), "Eb4 Bb4 Eb5 -", "Bb3 Eb4 - -"},
    {"Lucian", Timbre(W::Square, 2800, 0.25f), "B4 F#5 B5 -", "F#4 B4 - -"},
    {"Caitlyn", Timbre(W::Square, 3400), "Ab4 Eb5 Ab5 -", "Eb4 Ab4 - -"},
};

NoteSequence Motif(const Voice& timbre, const char* pattern, float bpm, float level) {
    NoteSequence s;
    s.bpm = bpm;
    s.stepsPerBeat = 4;
    s.loop = false;
    s.level = level;
    StepTrack lead;
    lead.voice = timbre;
    lead.pattern = pattern;
    // An octave below, quieter: body without a second melody.
    StepTrack body = lead;
    body.voice = SoundKit::Make(W::Sine, timbre.envelope, 0.25f);
    body.transpose = -12;
    s.tracks = {lead, body};
    return s;
}
}  // namespace

std::vector<NamedClip> HeroVoices::All() {
    std::vector<NamedClip> out;
    for (const HeroVoice& v : kVoices) {
        const std::string hero = v.hero;
        out.push_back({"audio" + hero + "Attack", Motif(v.timbre, v.attack, 150, 0.45f)});
        out.push_back({"audio" + hero + "Select", Motif(v.timbre, v.select, 110, 0.4f)});
    }
    return out;
}

}  // namespace lw
