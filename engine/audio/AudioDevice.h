#pragma once
// The sound output: SDL2_mixer opened on the default device, with one channel kept for music and
// the rest shared by one-shot sounds. When there is no device (or the run is headless and never
// opens it) every play is a silent no-op; nothing fails.

#include <cstdint>

struct Mix_Chunk;

namespace lw {

/// One play of a chunk on a mixer channel. It stays valid for that play only: once another play
/// takes the channel, operations on the old handle do nothing.
struct PlayingSound {
    int channel = -1;
    std::uint64_t serial = 0;
};

class AudioDevice {
public:
    static constexpr int kChannels = 16;
    /// The channel kept for music.
    static constexpr int kMusicChannel = 0;

    struct Format {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
    };

    /// Opens the mixer. Without a device it logs one line and returns false; the game goes on
    /// silent. Opening twice is harmless.
    static bool Open();
    /// Stops everything, frees the clip chunks and closes the device.
    static void Close();
    /// False headless, before Open, and when the device would not open.
    static bool IsOpen();
    /// What the device opened with (zeros while closed).
    static Format format();

    /// Plays `chunk` at `volume` (0..1), `loops` extra times (-1: for ever). Music takes the music
    /// channel; a sound takes a free channel, or the one that has played longest when all are busy.
    /// Returns an empty handle when closed or given no chunk.
    static PlayingSound Play(Mix_Chunk* chunk, float volume, int loops, bool music);
    /// Whether that play is still sounding.
    static bool IsPlaying(PlayingSound sound);
    /// Stops / changes that play only; a handle whose channel has moved on does nothing.
    static void Stop(PlayingSound sound);
    static void SetVolume(PlayingSound sound, float volume);
};

}  // namespace lw
