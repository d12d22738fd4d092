// What the synthesiser makes of a recipe: length, level, pitch, envelopes, filters, patterns and
// seamless loops, the same every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace lw {
namespace {

constexpr float kRate = Synthesizer::kSampleRate;

float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Upward zero crossings between two sample indexes: the pitch of a plain wave.
int Crossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

Tone Plain(Waveform wave, float hz, float length) {
    Tone t;
    t.length = length;
    t.hz = hz;
    t.voice.wave = wave;
    t.voice.envelope = {0.005f, 0.0f, 1.0f, 0.01f};
    return t;
}

TEST(Synthesizer, ClipLastsItsNotesAndPeaksAtItsLevel) {
    SoundRecipe r;
    r.tones.push_back(Plain(Waveform::Sine, 440, 0.2f));
    Tone late = Plain(Waveform::Square, 220, 0.1f);
    late.start = 0.3f;
    late.voice.lowPassHz = 2000;
    r.tones.push_back(late);
    r.level = 0.4f;
    const auto samples = Synthesizer::Render(r);
    EXPECT_FLOAT_EQ(Synthesizer::Length(r), 0.41f);
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.41 * kRate, 1.0);
    EXPECT_NEAR(Peak(samples), 0.4f, 1e-6f);
    EXPECT_GT(Rms(samples), 0.1f);
    // Between the notes there is silence; each note starts and ends at silence (no clicks).
    EXPECT_LT(Peak(samples, static_cast<std::size_t>(0.22f * kRate), static_cast<std::size_t>(0.29f * kRate)), 1e-6f);
    EXPECT_LT(std::fabs(samples.front()), 1e-3f);
    EXPECT_LT(std::fabs(samples.back()), 1e-2f);
}

TEST(Synthesizer, EveryWaveSoundsAtItsPitch) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SoundRecipe r{{Plain(wave, 441, 1.0f)}, 0.5f};
        const auto s = Synthesizer::Render(r);
        EXPECT_NEAR(Crossings(s, 0, static_cast<std::size_t>(kRate)), 441, 2) << static_cast<int>(wave);
    }
}

TEST(Synthesizer, PitchSweepEndsWhereItIsTold) {
    Tone t = Plain(Waveform::Sine, 880, 1.0f);
    t.voice.sweepSemitones = -12;
    t.voice.sweepTime = 0.5f;
    const auto s = Synthesizer::Render(SoundRecipe{{t}, 0.5f});
    // After the sweep it holds an octave down: 440 crossings a second.
    EXPECT_NEAR(Crossings(s, static_cast<std::size_t>(0.5f * kRate), static_cast<std::size_t>(1.0f * kRate)), 220, 2);
    EXPECT_GT(Crossings(s, 0, static_cast<std::size_t>(0.5f * kRate)), 300);
}

// Noise is bright at a high rate and dark at a low one; a low-pass darkens any wave. Brightness is
// measured as the energy of the difference between neighbouring samples.
TEST(Synthesizer, NoiseRateAndLowPassSetBrightness) {
    auto brightness = [](const Tone& t) {
        const auto s = Synthesizer::Render(SoundRecipe{{t}, 0.5f});
        double d = 0;
        for (std::size_t i = 1; i < s.size(); ++i) d += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        return d / static_cast<double>(s.size());
    };
    const Tone bright = Plain(Waveform::Noise, 20000, 0.3f);
    const Tone dark = Plain(Waveform::Noise, 800, 0.3f);
    Tone filtered = bright;
    filtered.voice.lowPassHz = 800;
    Tone closing = bright;
    closing.voice.lowPassHz = 8000;
    closing.voice.lowPassEndHz = 300;
    EXPECT_GT(brightness(bright), 10 * brightness(dark));
    EXPECT_GT(brightness(bright), 10 * brightness(filtered));
    EXPECT_GT(brightness(bright), 2 * brightness(closing));
}

TEST(Synthesizer, SameRecipeSameSamplesAndSeedsChangeNoise) {
    Tone n = Plain(Waveform::Noise, 9000, 0.2f);
    const SoundRecipe a{{n}, 0.5f};
    n.voice.seed = 2;
    const SoundRecipe b{{n}, 0.5f};
    EXPECT_EQ(Synthesizer::Render(a), Synthesizer::Render(a));
    EXPECT_NE(Synthesizer::Render(a), Synthesizer::Render(b));
}

TEST(Synthesizer, EnvelopeRampsThroughItsStages) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t;
        float level;
    };
    for (const Case& c : {Case{-0.1f, 0}, Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.15f, 0.75f},
                          Case{0.3f, 0.5f}, Case{0.5f, 0.5f}, Case{0.6f, 0.25f}, Case{0.7f, 0}, Case{2, 0}})
        EXPECT_NEAR(e.Level(c.t, 0.5f), c.level, 1e-5f) << c.t;
    // Let go during the attack: the release starts from where the level was.
    EXPECT_NEAR(e.Level(0.1f, 0.05f), 0.375f, 1e-5f);
    EXPECT_FLOAT_EQ(e.Length(0.5f), 0.7f);
}

TEST(Sequencer, NoteNames) {
    struct Case {
        const char* token;
        float hz;  // 0: no note
    };
    for (const Case& c : {Case{"A4", 440.0f}, Case{"A5", 880.0f}, Case{"C4", 261.6256f}, Case{"C#4", 277.1826f},
                          Case{"Db4", 277.1826f}, Case{"Bb1", 58.27047f}, Case{"H4", 0}, Case{"C", 0}, Case{"C10", 0},
                          Case{"c4", 0}, Case{"C#", 0}, Case{"", 0}}) {
        const auto hz = Sequencer::NoteHz(c.token);
        if (c.hz > 0) {
            ASSERT_TRUE(hz) << c.token;
            EXPECT_NEAR(*hz, c.hz, 0.01f) << c.token;
        } else {
            EXPECT_FALSE(hz) << c.token;
        }
    }
}

TEST(Sequencer, StepsHoldsRestsAndRepeatingTracks) {
    NoteSequence s;
    s.bpm = 120;
    s.stepsPerBeat = 2;  // 0.25 s a step
    StepTrack melody;
    melody.pattern = "C4 - - . | E4 . x -";
    melody.gate = 0.5f;
    melody.hitHz = 100;
    StepTrack drum;
    drum.pattern = "x .";
    drum.hitHz = 60;
    s.tracks = {melody, drum};
    EXPECT_EQ(Sequencer::StepCount(s), 8);
    const auto tones = Sequencer::Expand(s, "test");
    ASSERT_EQ(tones.size(), 3u + 4u);
    EXPECT_FLOAT_EQ(tones[0].start, 0.0f);
    EXPECT_FLOAT_EQ(tones[0].length, 0.625f);  // two holds and half a step
    EXPECT_FLOAT_EQ(tones[1].start, 1.0f);
    EXPECT_FLOAT_EQ(tones[2].hz, 100.0f);
    EXPECT_FLOAT_EQ(tones[2].length, 0.375f);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(tones[3 + static_cast<std::size_t>(i)].start, 0.5f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(Synthesizer::Length(s), 2.0f);
}

TEST(Sequencer, BadStepIsLoggedOnceAndRests) {
    std::vector<std::string> lines;
    Log::ResetOnce();
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    NoteSequence s;
    StepTrack t;
    t.pattern = "C4 Q9 E4 Q9";
    s.tracks = {t, t};
    const auto tones = Sequencer::Expand(s, "clipTest");
    Sequencer::Expand(s, "clipTest");
    Log::SetSink({});
    EXPECT_EQ(tones.size(), 4u);
    ASSERT_EQ(lines.size(), 4u);  // once per place: two steps in each of two tracks
    EXPECT_EQ(lines[0], "audio: 'Q9' is no note in track 0 of 'clipTest', step 1; it rests");
}

// A loop lasts exactly its steps; a note ringing past the end comes back in at the start, so the
// seam has no gap. A one-shot keeps its tail instead.
TEST(Sequencer, LoopsWrapTheirTailsAndOneShotsRing) {
    NoteSequence s;
    s.bpm = 120;
    s.stepsPerBeat = 1;
    StepTrack t;
    t.voice.envelope = {0.005f, 0.0f, 1.0f, 0.3f};
    t.pattern = ". . . A4";
    s.tracks = {t};
    const auto loop = Synthesizer::Render(s);
    EXPECT_EQ(loop.size(), static_cast<std::size_t>(2 * kRate));
    EXPECT_GT(Peak(loop, 0, static_cast<std::size_t>(0.1f * kRate)), 0.05f);
    s.loop = false;
    const auto once = Synthesizer::Render(s);
    EXPECT_NEAR(static_cast<double>(once.size()), 2.3 * kRate, 1.0);
    EXPECT_LT(Peak(once, 0, static_cast<std::size_t>(0.1f * kRate)), 1e-6f);
}

}  // namespace
}  // namespace lw
