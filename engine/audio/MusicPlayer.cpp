#include "engine/audio/MusicPlayer.h"

#include "engine/audio/ClipBank.h"

namespace lw {

void MusicPlayer::Play(const std::string& clip) {
    Stop();
    // A theme is the largest clip there is: only the current one and the one before it are kept,
    // so going back and forth between two screens (the home theme and a land's battle theme)
    // does not synthesise either again.
    if (mClip != clip) {
        if (!mPrevious.empty() && mPrevious != clip) ClipBank::Release(mPrevious);
        mPrevious = mClip;
    }
    mClip = clip;
    mPlaying = AudioDevice::Play(ClipBank::Chunk(clip), Effective(), -1, true);
}

void MusicPlayer::Stop() {
    AudioDevice::Stop(mPlaying);
    mPlaying = {};
}

bool MusicPlayer::isPlaying() const { return AudioDevice::IsPlaying(mPlaying); }

void MusicPlayer::SetVolume(float volume) {
    mVolume = volume;
    AudioDevice::SetVolume(mPlaying, Effective());
}

void MusicPlayer::SetMute(bool mute) {
    mMute = mute;
    AudioDevice::SetVolume(mPlaying, Effective());
}

void MusicPlayer::OnDisable() { Stop(); }

}  // namespace lw
