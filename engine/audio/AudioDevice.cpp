#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/ClipBank.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace lw {
namespace {
constexpr int kEffectsGroup = 1;

struct Device {
    bool open = false;
    AudioDevice::Format format;
    // Which play owns each channel, so a finished sound's handle cannot stop its successor.
    std::array<std::uint64_t, AudioDevice::kChannels> owner{};
    std::uint64_t nextSerial = 0;
};
Device& device() {
    static Device d;
    return d;
}

int MixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::fmin(volume, 1.0f) * MIX_MAX_VOLUME));
}

// The sound channel whose play began first (SDL_mixer's own choice cannot tell apart sounds started
// in the same millisecond, as a burst of hits is).
int OldestSoundChannel() {
    const Device& d = device();
    int oldest = -1;
    for (int c = 0; c < AudioDevice::kChannels; ++c) {
        if (c == AudioDevice::kMusicChannel) continue;
        if (oldest < 0 || d.owner[static_cast<std::size_t>(c)] < d.owner[static_cast<std::size_t>(oldest)]) oldest = c;
    }
    return oldest;
}

bool Owns(PlayingSound sound) {
    const Device& d = device();
    return d.open && sound.channel >= 0 && sound.channel < AudioDevice::kChannels && sound.serial != 0 &&
           d.owner[static_cast<std::size_t>(sound.channel)] == sound.serial;
}
}  // namespace

bool AudioDevice::Open() {
    Device& d = device();
    if (d.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio", std::string("no audio device (") + SDL_GetError() + "); the game plays silent");
        return false;
    }
    // Mono, as every clip is synthesised: SDL spreads it over the speakers, and the clips kept in
    // memory take half the room of stereo ones.
    if (Mix_OpenAudioDevice(Synthesizer::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Warn("audio", std::string("cannot open the mixer (") + Mix_GetError() + "); the game plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    d.format = {frequency, format, channels};
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // channel 0 is never handed out for sounds
    Mix_GroupChannels(1, kChannels - 1, kEffectsGroup);
    d.owner.fill(0);
    d.open = true;
    return true;
}

void AudioDevice::Close() {
    Device& d = device();
    if (!d.open) return;
    Mix_HaltChannel(-1);
    ClipBank::ReleaseChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d = Device{.nextSerial = d.nextSerial};
}

bool AudioDevice::IsOpen() { return device().open; }

AudioDevice::Format AudioDevice::format() { return device().format; }

PlayingSound AudioDevice::Play(Mix_Chunk* chunk, float volume, int loops, bool music) {
    Device& d = device();
    if (!d.open || !chunk) return {};
    int channel = kMusicChannel;
    if (!music) {
        channel = Mix_GroupAvailable(kEffectsGroup);
        if (channel < 0) channel = OldestSoundChannel();
    }
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
        Log::WarnOnce("audio", "play", std::string("the mixer refused to play: ") + Mix_GetError());
        return {};
    }
    const std::uint64_t serial = ++d.nextSerial;
    d.owner[static_cast<std::size_t>(channel)] = serial;
    return {channel, serial};
}

bool AudioDevice::IsPlaying(PlayingSound sound) { return Owns(sound) && Mix_Playing(sound.channel) != 0; }

void AudioDevice::Stop(PlayingSound sound) {
    if (Owns(sound)) Mix_HaltChannel(sound.channel);
}

void AudioDevice::SetVolume(PlayingSound sound, float volume) {
    if (Owns(sound)) Mix_Volume(sound.channel, MixerVolume(volume));
}

}  // namespace lw
