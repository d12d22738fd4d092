/*
 * Gives a component one sound at a time: Play stops the sound held in mPlaying before storing the
 * new one, and the enable and disable callbacks start and cut it as the flags say.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/audio/ClipBank.h"

namespace lw {

void SoundPlayer::Play() {
    Stop();
    mPlaying = AudioDevice::Play(ClipBank::Chunk(clip), mVolume, 0, false);
}

void SoundPlayer::Stop() {
    AudioDevice::Stop(mPlaying);
    mPlaying = {};
}

bool SoundPlayer::isPlaying() const { return AudioDevice::IsPlaying(mPlaying); }

void SoundPlayer::SetVolume(float volume) {
    mVolume = volume;
    AudioDevice::SetVolume(mPlaying, volume);
}

float SoundPlayer::length() const { return ClipBank::Length(clip); }

void SoundPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void SoundPlayer::OnDisable() {
    if (stopOnDisable) Stop();
}

}  // namespace lw
