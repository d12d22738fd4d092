// The game's clip set: every name the sound service plays exists, and each clip is of the length,
// loudness and shape the game's sound direction asks for, the same on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "content/audio/GameSounds.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace lw {
namespace {

constexpr float kRate = Synthesizer::kSampleRate;

std::vector<float> Render(const std::string& name) {
    const ClipRecipe& recipe = *ClipBank::Find(name);
    if (const auto* s = std::get_if<NoteSequence>(&recipe)) return Synthesizer::Render(*s, name);
    return Synthesizer::Render(std::get<SoundRecipe>(recipe));
}

float Level(const std::string& name) {
    return std::visit([](const auto& r) { return r.level; }, *ClipBank::Find(name));
}

float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Upward zero crossings per second between two times: the pitch of a single plain note.
float PitchBetween(const std::vector<float>& s, float from, float to) {
    int n = 0;
    const auto a = static_cast<std::size_t>(from * kRate), b = static_cast<std::size_t>(to * kRate);
    for (std::size_t i = a + 1; i < b; ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return static_cast<float>(n) / (to - from);
}

class GameSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClipBank::Clear();
        GameSounds::Register();
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        ClipBank::Clear();
    }
    std::vector<std::string> log;
};

TEST_F(GameSoundsTest, EveryClipTheSoundServicePlaysExists) {
    std::set<std::string> expected{"clipHomePage", "clipGame_1", "clipGame_2", "clipGame_3", "clipGame_4",
                                   "clipGame_5", "audioClick", "audioSuccess", "audioWin", "audioLose",
                                   "audioDie", "audioHitIce", "audioHitFish", "audioHit4", "audioAshe",
                                   "audioGaren", "audioNami"};
    for (const char* hero : {"Ashe", "Garen", "Gangplank", "Missfortune", "Nami", "Amumu", "Ezreal", "Fiddlestick",
                             "Sona", "Brand", "Lucian", "Caitlyn"}) {
        expected.insert(std::string("audio") + hero + "Attack");
        expected.insert(std::string("audio") + hero + "Select");
    }
    const auto names = ClipBank::Names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    const auto startup = GameSounds::StartupClips();
    const auto music = GameSounds::MusicClips();
    EXPECT_EQ(startup.size() + music.size() - 1, expected.size());  // the home theme is in both
    EXPECT_NE(std::find(startup.begin(), startup.end(), "clipHomePage"), startup.end());
}

// Every clip lasts what the bank says without rendering it, peaks at its level, is clearly audible,
// and renders with no complaint about its recipe.
TEST_F(GameSoundsTest, EveryClipHasItsLengthAndIsNotSilent) {
    for (const auto& name : ClipBank::Names()) {
        const auto s = Render(name);
        EXPECT_NEAR(static_cast<double>(s.size()), ClipBank::Length(name) * kRate, 1.0) << name;
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::fabs(x));
        EXPECT_NEAR(peak, Level(name), 1e-5f) << name;
        EXPECT_GT(Rms(s), 0.08f * Level(name)) << name;
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(GameSoundsTest, EffectsAreTheSameOnEveryRun) {
    for (const auto& name : GameSounds::StartupClips()) {
        if (name == "clipHomePage") continue;
        EXPECT_EQ(Render(name), Render(name)) << name;
    }
    EXPECT_EQ(Render("clipGame_4"), Render("clipGame_4"));
}

TEST_F(GameSoundsTest, ShortSoundsAreShortAndVoicesAreMotifs) {
    EXPECT_NEAR(ClipBank::Length("audioClick"), 0.02f, 0.005f);
    for (const char* hit : {"audioHitIce", "audioHitFish", "audioHit4", "audioDie"})
        EXPECT_LT(ClipBank::Length(hit), 0.4f) << hit;
    for (const auto& name : ClipBank::Names()) {
        if (name.find("Attack") == std::string::npos && name.find("Select") == std::string::npos) continue;
        const auto& motif = std::get<NoteSequence>(*ClipBank::Find(name));
        std::set<float> onsets;
        for (const Tone& t : Sequencer::Expand(motif, name)) onsets.insert(t.start);
        EXPECT_GE(onsets.size(), 2u) << name;
        EXPECT_LE(onsets.size(), 4u) << name;
        EXPECT_LT(ClipBank::Length(name), 1.0f) << name;
    }
}

// The RMS of what a phone speaker plays of a clip: two first-order high-passes at 400 Hz.
float PhoneRms(const std::vector<float>& s) {
    const float a = 1 / (1 + 2 * 3.14159265f * 400 / kRate);
    std::vector<float> out(s.size());
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        y1 = a * (y1 + s[i] - x1);
        x1 = s[i];
        y2 = a * (y2 + y1 - x2);
        x2 = y1;
        out[i] = y2;
    }
    return Rms(out);
}

// Amumu's ultimate starts one heavy hit per enemy in the same frame; two of them together must not
// clip, and the heavy hit must not vanish on a phone next to the others.
TEST_F(GameSoundsTest, TheHeavyHitLeavesRoomForACopyAndCarriesOnAPhone) {
    EXPECT_LE(2 * Level("audioHit4"), 0.8f + 1e-6f);
    const float heavy = PhoneRms(Render("audioHit4"));
    for (const char* hit : {"audioHitIce", "audioHitFish"}) EXPECT_GT(heavy, 0.55f * PhoneRms(Render(hit))) << hit;
}

TEST_F(GameSoundsTest, WinRisesAndLoseFalls) {
    const auto win = Render("audioWin");
    EXPECT_GT(PitchBetween(win, 0.34f, 0.43f), 1.8f * PitchBetween(win, 0.0f, 0.1f));
    const auto lose = Render("audioLose");
    EXPECT_LT(PitchBetween(lose, 1.0f, 1.3f), 0.75f * PitchBetween(lose, 0.02f, 0.2f));
}

// Music loops run 8 to 16 bars and sit under every effect.
TEST_F(GameSoundsTest, MusicLoopsAreBarsLongAndUnderTheEffects) {
    float quietestEffect = 1;
    for (const auto& name : GameSounds::StartupClips())
        if (name != "clipHomePage" && name != "audioClick") quietestEffect = std::min(quietestEffect, Level(name));
    for (const auto& name : GameSounds::MusicClips()) {
        const auto& theme = std::get<NoteSequence>(*ClipBank::Find(name));
        EXPECT_TRUE(theme.loop) << name;
        const int bars = Sequencer::StepCount(theme) / (theme.stepsPerBeat * 4);
        EXPECT_GE(bars, 8) << name;
        EXPECT_LE(bars, 16) << name;
        EXPECT_LT(Level(name), quietestEffect) << name;
        for (const auto& track : theme.tracks) {
            StepTrack one = track;
            NoteSequence alone = theme;
            alone.tracks = {one};
            // Every part fills whole bars, so the parts stay in step when they repeat.
            EXPECT_EQ(Sequencer::StepCount(alone) % (theme.stepsPerBeat * 4), 0) << name << ": " << track.pattern;
        }
    }
}

}  // namespace
}  // namespace lw
