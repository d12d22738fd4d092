#pragma once
// The music of the game: one loop at a time on the music channel, with its own volume and a mute
// that keeps the loop running silently (so unmuting picks it up where it is). Silent without an
// audio device, but it still knows which clip is current.

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace lw {

class MusicPlayer : public Component {
public:
    /// Makes `clip` current and loops it from its start (a clip already current restarts; the
    /// caller decides whether to ask). An unknown name is logged once and the music stops.
    void Play(const std::string& clip);
    /// Stops the loop; the clip stays current.
    void Stop();
    /// The current clip, "" before the first Play.
    const std::string& clip() const { return mClip; }
    bool isPlaying() const;

    /// 0..1.
    void SetVolume(float volume);
    float volume() const { return mVolume; }
    void SetMute(bool mute);
    bool mute() const { return mMute; }

    void OnDisable() override;

private:
    float Effective() const { return mMute ? 0.0f : mVolume; }

    std::string mClip;
    std::string mPrevious;  // kept made, for going back
    float mVolume = 1;
    bool mMute = false;
    PlayingSound mPlaying;
};

}  // namespace lw
