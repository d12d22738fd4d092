#pragma once
// One periodic wave, stepped one sample at a time. Noise is held for one period, so its "pitch"
// sets how bright it is and a pitch drop darkens it.

#include <cstdint>

namespace lw {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

class Oscillator {
public:
    /// `duty` is the high part of a square wave; `seed` makes noise repeatable.
    Oscillator(Waveform wave, float duty, std::uint32_t seed);

    /// The next sample (-1..1) at `hz`, for a stream of `sampleRate` samples per second.
    float Next(float hz, float sampleRate);

private:
    float NextNoise();

    Waveform mWave;
    float mDuty;
    double mPhase = 0;
    std::uint32_t mNoiseState;
    float mNoise = 0;
};

}  // namespace lw
