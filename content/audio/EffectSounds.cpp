#include "content/audio/EffectSounds.h"

namespace lw {
namespace {
using W = Waveform;

Voice Swept(Voice v, float semitones, float seconds) {
    v.sweepSemitones = semitones;
    v.sweepTime = seconds;
    return v;
}

Voice Closing(Voice v, float fromHz, float toHz) {
    v.lowPassHz = fromHz;
    v.lowPassEndHz = toHz;
    return v;
}

Voice Seeded(Voice v, std::uint32_t seed) {
    v.seed = seed;
    return v;
}

// Every button: a 20 ms tick, soft enough to hear a hundred times.
SoundRecipe Click() {
    const Voice tick = SoundKit::Make(W::Square, {0.001f, 0.008f, 0.0f, 0.008f}, 0.5f, 5000);
    const Voice grain = Seeded(SoundKit::Make(W::Noise, {0.0005f, 0.005f, 0.0f, 0.004f}, 0.2f, 7000), 11);
    return {{{0, 0.012f, 1800, tick}, {0, 0.008f, 9000, grain}}, 0.3f};
}

// Purchases and upgrades: a bright two-step chime with a sparkle on top.
SoundRecipe Success() {
    const Voice bell = SoundKit::Make(W::Triangle, SoundKit::Pluck(0.25f, 0.15f), 0.5f);
    const Voice shine = SoundKit::Make(W::Sine, SoundKit::Pluck(0.35f, 0.2f), 0.3f);
    return {{{0.00f, 0.08f, SoundKit::Hz("C6"), bell},
             {0.07f, 0.20f, SoundKit::Hz("G6"), bell},
             {0.07f, 0.30f, SoundKit::Hz("C7"), shine}},
            0.45f};
}

// Win: a rising major arpeggio ending on a held chord.
SoundRecipe Win() {
    const Voice lead = SoundKit::Make(W::Square, {0.005f, 0.12f, 0.5f, 0.25f}, 0.35f, 3200);
    const Voice body = SoundKit::Make(W::Triangle, {0.01f, 0.2f, 0.6f, 0.4f}, 0.4f);
    SoundRecipe r;
    const char* steps[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) r.tones.push_back({0.11f * static_cast<float>(i), 0.1f, SoundKit::Hz(steps[i]), lead});
    for (const char* note : {"C5", "E5", "G5", "E6"}) r.tones.push_back({0.44f, 0.7f, SoundKit::Hz(note), body});
    r.level = 0.5f;
    return r;
}

// Lose: a falling minor line, slower, sinking at the end.
SoundRecipe Lose() {
    const Voice lead = SoundKit::Make(W::Saw, {0.01f, 0.15f, 0.5f, 0.3f}, 0.4f, 1600);
    SoundRecipe r;
    const char* steps[] = {"G4", "Eb4", "C4"};
    for (int i = 0; i < 3; ++i) r.tones.push_back({0.22f * static_cast<float>(i), 0.2f, SoundKit::Hz(steps[i]), lead});
    r.tones.push_back({0.66f, 0.7f, SoundKit::Hz("G3"), Swept(lead, -2, 0.7f)});
    r.tones.push_back({0.66f, 0.7f, SoundKit::Hz("G2"), Swept(SoundKit::Make(W::Triangle, SoundKit::Pad(0.02f, 0.4f), 0.5f), -2, 0.7f)});
    r.level = 0.45f;
    return r;
}

// Enemy death: a dropping blip and a puff.
SoundRecipe Die() {
    const Voice blip = Swept(SoundKit::Make(W::Square, SoundKit::Pluck(0.22f, 0.05f), 0.4f, 2200), -14, 0.22f);
    const Voice puff = Seeded(Closing(SoundKit::Make(W::Noise, SoundKit::Pluck(0.25f, 0.08f), 0.3f), 3000, 300), 23);
    return {{{0, 0.22f, SoundKit::Hz("A5"), blip}, {0.02f, 0.25f, 8000, puff}}, 0.4f};
}

// Ice hits ring bright: high noise that darkens fast and a glassy ping.
SoundRecipe HitIce() {
    const Voice shards = Seeded(Swept(SoundKit::Make(W::Noise, SoundKit::Pluck(0.09f, 0.04f), 0.45f), -12, 0.1f), 31);
    const Voice ping = Swept(SoundKit::Make(W::Triangle, SoundKit::Pluck(0.12f, 0.05f), 0.4f), -3, 0.12f);
    return {{{0, 0.09f, 14000, shards}, {0, 0.12f, SoundKit::Hz("E7"), ping}}, 0.45f};
}

// Fish hits are wet: a falling bloop over a filtered splash.
SoundRecipe HitFish() {
    const Voice bloop = Swept(SoundKit::Make(W::Sine, SoundKit::Pluck(0.14f, 0.04f), 0.6f), -19, 0.12f);
    const Voice splash = Seeded(Closing(SoundKit::Make(W::Noise, SoundKit::Pluck(0.16f, 0.06f), 0.35f), 1800, 250), 37);
    return {{{0, 0.14f, 900, bloop}, {0.01f, 0.16f, 9000, splash}}, 0.45f};
}

// The heavy hit: a low thump with a dark crunch. The thump is a filtered square from 220 Hz, so
// its overtones carry on a phone speaker that cannot play the fundamental, and the clip peaks
// lower than the other hits: Amumu's ultimate starts one copy per enemy in the same frame, and
// copies started together add up in the mixer.
SoundRecipe Hit4() {
    const Voice thump = Swept(SoundKit::Make(W::Square, SoundKit::Pluck(0.2f, 0.06f), 0.5f, 2000), -12, 0.15f);
    const Voice crunch = Seeded(Closing(SoundKit::Make(W::Noise, SoundKit::Pluck(0.18f, 0.06f), 0.5f), 5000, 400), 41);
    return {{{0, 0.2f, 220, thump}, {0, 0.18f, 6000, crunch}}, 0.4f};
}

// Frost skill: a rising icy whoosh with falling sparkles.
SoundRecipe SkillAshe() {
    const Voice whoosh = Seeded(Closing(SoundKit::Make(W::Noise, SoundKit::Pad(0.15f, 0.2f), 0.35f), 700, 6000), 53);
    const Voice sparkle = SoundKit::Make(W::Triangle, SoundKit::Pluck(0.12f, 0.06f), 0.3f);
    SoundRecipe r{{{0, 0.4f, 12000, whoosh}}, 0.45f};
    const char* notes[] = {"B6", "G#6", "E6", "B5"};
    for (int i = 0; i < 4; ++i) r.tones.push_back({0.1f + 0.08f * static_cast<float>(i), 0.1f, SoundKit::Hz(notes[i]), sparkle});
    return r;
}

// Garen's spin: a low swell that rises, with a swoosh.
SoundRecipe SkillGaren() {
    const Voice swell = Swept(SoundKit::Make(W::Saw, SoundKit::Pad(0.08f, 0.15f), 0.45f, 1400), 7, 0.4f);
    const Voice swoosh = Seeded(Closing(SoundKit::Make(W::Noise, SoundKit::Pad(0.1f, 0.15f), 0.3f), 400, 3000), 59);
    return {{{0, 0.4f, SoundKit::Hz("C3"), swell}, {0, 0.4f, 10000, swoosh}}, 0.5f};
}

// Nami's tide: rising bubbles and a soft chime.
SoundRecipe SkillNami() {
    const Voice bubble = Swept(SoundKit::Make(W::Sine, SoundKit::Pluck(0.07f, 0.03f), 0.5f), 9, 0.07f);
    const Voice chime = SoundKit::Make(W::Sine, SoundKit::Pluck(0.4f, 0.2f), 0.3f);
    SoundRecipe r;
    const float at[] = {0.0f, 0.07f, 0.12f, 0.2f, 0.26f, 0.35f};
    const float hz[] = {500, 650, 560, 760, 700, 900};
    for (int i = 0; i < 6; ++i) r.tones.push_back({at[i], 0.07f, hz[i], bubble});
    r.tones.push_back({0.3f, 0.3f, SoundKit::Hz("G6"), chime});
    r.level = 0.45f;
    return r;
}
}  // namespace

std::vector<NamedClip> EffectSounds::All() {
    return {{"audioClick", Click()},         {"audioSuccess", Success()},   {"audioWin", Win()},
            {"audioLose", Lose()},           {"audioDie", Die()},           {"audioHitIce", HitIce()},
            {"audioHitFish", HitFish()},     {"audioHit4", Hit4()},         {"audioAshe", SkillAshe()},
            {"audioGaren", SkillGaren()},    {"audioNami", SkillNami()}};
}

}  // namespace lw
