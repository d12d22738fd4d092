#pragma once
// A one-shot sound on an object: a sound template of the game carries one, and spawning it from a
// pool plays it. Copies of the same clip overlap freely; when every channel is busy the oldest
// sound gives way. Silent (and harmless) without an audio device.

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace lw {

class SoundPlayer : public Component {
public:
    /// A clip name of the ClipBank.
    std::string clip;
    /// Play when the object becomes active and enabled (taken from a pool, instantiated).
    bool playOnEnable = true;
    /// Cut the sound when the object is deactivated or destroyed. One-shot effects turn this off,
    /// so a click still sounds whole when its button's scene goes away in the same frame.
    bool stopOnDisable = true;

    /// Plays the clip once from its start (a sound still playing from this player is cut).
    void Play();
    void Stop();
    /// Whether this player's last play is still sounding (always false without a device).
    bool isPlaying() const;

    /// 0..1; applies to a sound already playing too.
    void SetVolume(float volume);
    float volume() const { return mVolume; }
    /// Seconds the clip lasts (0 for an unknown clip), so a pool can take the player back after it.
    float length() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float mVolume = 1;
    PlayingSound mPlaying;
};

}  // namespace lw
