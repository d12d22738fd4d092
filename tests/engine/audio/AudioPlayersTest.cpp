// The players on and off a device: without one (headless) everything is a silent no-op; with the
// dummy device sounds really play, share the channels, and never touch the music channel.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lw {
namespace {

class AudioPlayers : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::ResetOnce();
        Log::SetSink([this](LogLevel, const std::string& line) { log.push_back(line); });
        ClipBank::Clear();
        Tone tone;
        tone.length = 2.0f;  // outlasts every test on the real-time dummy device
        tone.hz = 330;
        ClipBank::Register("hum", SoundRecipe{{tone}, 0.5f});
        tone.length = 0.5f;
        ClipBank::Register("blip", SoundRecipe{{tone}, 0.5f});
    }
    void TearDown() override {
        Engine::Reset();
        AudioDevice::Close();
        ClipBank::Clear();
        Log::SetSink({});
    }

    static SoundPlayer* Sound(const std::string& clip, bool playOnEnable = true) {
        GameObject* o = GameObject::Create("sound");
        o->SetActive(false);
        auto* p = o->AddComponent<SoundPlayer>();
        p->clip = clip;
        p->playOnEnable = playOnEnable;
        o->SetActive(true);
        return p;
    }

    std::vector<std::string> log;
};

TEST_F(AudioPlayers, WithoutADeviceEverythingIsSilentAndNothingFails) {
    ASSERT_FALSE(AudioDevice::IsOpen());
    SoundPlayer* sound = Sound("blip");
    EXPECT_FALSE(sound->isPlaying());
    sound->SetVolume(0.5f);
    sound->Stop();
    EXPECT_FLOAT_EQ(sound->length(), 0.55f);  // known without synthesising

    auto* music = GameObject::Create("music")->AddComponent<MusicPlayer>();
    music->Play("hum");
    music->SetMute(true);
    music->SetVolume(0.3f);
    EXPECT_EQ(music->clip(), "hum");
    EXPECT_FALSE(music->isPlaying());
    music->Stop();

    EXPECT_EQ(ClipBank::Chunk("hum"), nullptr);
    EXPECT_EQ(ClipBank::Prepare({"hum", "blip"}), 0.0);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(AudioPlayers, ADeviceThatWillNotOpenLeavesTheGameSilent) {
    const std::string driver = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const bool opened = AudioDevice::Open();
    SDL_setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(AudioDevice::IsOpen());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("audio: no audio device (", 0), 0u) << log[0];
    EXPECT_FALSE(Sound("hum")->isPlaying());
}

TEST_F(AudioPlayers, UnknownClipIsLoggedOnce) {
    Sound("bzzt");
    Sound("bzzt");
    GameObject::Create("music")->AddComponent<MusicPlayer>()->Play("bzzt");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "audio: no clip named 'bzzt'; nothing plays");
    EXPECT_EQ(ClipBank::Length("bzzt"), 0.0f);
}

TEST_F(AudioPlayers, OnTheDeviceSoundsPlayAndStopWithTheirObject) {
    ASSERT_TRUE(AudioDevice::Open()) << "tests run with SDL_AUDIODRIVER=dummy";
    const AudioDevice::Format f = AudioDevice::format();
    ASSERT_GT(f.frequency, 0);
    EXPECT_EQ(f.channels, 1);  // the clips are mono: stereo chunks would hold every sample twice

    SoundPlayer* sound = Sound("hum");
    EXPECT_TRUE(sound->isPlaying());
    // The chunk holds the whole clip in the device's format.
    const Mix_Chunk* chunk = ClipBank::Chunk("hum");
    ASSERT_NE(chunk, nullptr);
    const double frames = static_cast<double>(chunk->alen) / (f.channels * SDL_AUDIO_BITSIZE(f.format) / 8);
    EXPECT_NEAR(frames / f.frequency, ClipBank::Length("hum"), 0.01);
    // ... and no more: the float samples it was converted from took twice the room.
    EXPECT_LT(malloc_usable_size(chunk->abuf), chunk->alen + 4096);

    sound->SetVolume(0.25f);
    int quarter = 0;
    for (int c = 0; c < AudioDevice::kChannels; ++c) quarter += Mix_Volume(c, -1) == MIX_MAX_VOLUME / 4;
    EXPECT_EQ(quarter, 1);
    sound->gameObject()->SetActive(false);  // back to its pool
    EXPECT_FALSE(sound->isPlaying());
    sound->gameObject()->SetActive(true);
    EXPECT_TRUE(sound->isPlaying());

    SoundPlayer* quiet = Sound("hum", false);
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->isPlaying());
}

// A burst of more sounds than channels cuts the oldest; the music plays on through all of it, and
// a cut sound's player cannot stop the sound that took its channel.
TEST_F(AudioPlayers, SoundsShareTheirChannelsAndLeaveTheMusicAlone) {
    ASSERT_TRUE(AudioDevice::Open());
    auto* music = GameObject::Create("music")->AddComponent<MusicPlayer>();
    music->Play("hum");
    ASSERT_TRUE(music->isPlaying());

    std::vector<SoundPlayer*> burst;
    for (int i = 0; i < AudioDevice::kChannels + 4; ++i) burst.push_back(Sound("hum"));
    EXPECT_TRUE(music->isPlaying());
    const int effectChannels = AudioDevice::kChannels - 1;
    int playing = 0;
    for (auto* s : burst) playing += s->isPlaying();
    EXPECT_EQ(playing, effectChannels);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(burst[static_cast<std::size_t>(i)]->isPlaying()) << i;

    burst[0]->Stop();
    playing = 0;
    for (auto* s : burst) playing += s->isPlaying();
    EXPECT_EQ(playing, effectChannels);
}

TEST_F(AudioPlayers, MutedMusicKeepsRunningSilently) {
    ASSERT_TRUE(AudioDevice::Open());
    auto* music = GameObject::Create("music")->AddComponent<MusicPlayer>();
    music->SetVolume(0.5f);
    music->Play("hum");
    EXPECT_EQ(Mix_Volume(AudioDevice::kMusicChannel, -1), MIX_MAX_VOLUME / 2);
    music->SetMute(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Mix_Volume(AudioDevice::kMusicChannel, -1), 0);
    music->SetMute(false);
    EXPECT_EQ(Mix_Volume(AudioDevice::kMusicChannel, -1), MIX_MAX_VOLUME / 2);

    music->Play("blip");
    EXPECT_EQ(music->clip(), "blip");
    EXPECT_TRUE(music->isPlaying());
    // The current theme and the one before it are kept, so going back and forth between two
    // screens makes neither again; the one before those is let go.
    const std::size_t hum = ClipBank::Chunk("hum")->alen, blip = ClipBank::Chunk("blip")->alen;
    EXPECT_EQ(ClipBank::Bytes(), hum + blip);
    music->Play("hum");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(ClipBank::Bytes(), hum + blip);
    Tone tone;
    tone.length = 0.25f;
    ClipBank::Register("chime", SoundRecipe{{tone}, 0.5f});
    music->Play("chime");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(ClipBank::Bytes(), hum + ClipBank::Chunk("chime")->alen);

    AudioDevice::Close();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(ClipBank::Chunk("blip"), nullptr);
    EXPECT_TRUE(log.empty()) << log.front();
}

// A clip made on the worker thread comes out byte for byte as one made where it is first played;
// without a device nothing is made at all.
TEST_F(AudioPlayers, ClipsMadeInTheBackgroundMatchClipsMadeOnFirstUse) {
    ClipBank::PrepareInBackground({"hum", "blip"});
    EXPECT_EQ(ClipBank::Chunk("hum"), nullptr);
    EXPECT_EQ(ClipBank::Bytes(), 0u);

    ASSERT_TRUE(AudioDevice::Open());
    const Mix_Chunk* onDemand = ClipBank::Chunk("hum");
    ASSERT_NE(onDemand, nullptr);
    const std::vector<Uint8> expected(onDemand->abuf, onDemand->abuf + onDemand->alen);
    ClipBank::Release("hum");
    ClipBank::PrepareInBackground({"hum", "blip", "no_such_clip"});
    const Mix_Chunk* ahead = ClipBank::Chunk("hum");  // waits for the worker if it is not done
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(std::vector<Uint8>(ahead->abuf, ahead->abuf + ahead->alen), expected);
    EXPECT_NE(ClipBank::Chunk("blip"), nullptr);
    // A clip replaced while it was being made is made from its new recipe.
    ClipBank::PrepareInBackground({"hum"});  // already made: nothing to do
    Tone tone;
    tone.length = 0.1f;
    ClipBank::Register("short", SoundRecipe{{tone}, 0.5f});
    const std::size_t shortBytes = ClipBank::Chunk("short")->alen;
    ClipBank::Release("short");
    ClipBank::PrepareInBackground({"short"});
    tone.length = 0.8f;
    ClipBank::Register("short", SoundRecipe{{tone}, 0.5f});
    ASSERT_NE(ClipBank::Chunk("short"), nullptr);
    EXPECT_GT(ClipBank::Chunk("short")->alen, 3 * shortBytes);
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace lw
