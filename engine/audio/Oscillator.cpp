#include "engine/audio/Oscillator.h"

#include <cmath>

namespace lw {
namespace {
// sin(2 pi p) for p in [0, 1) as cos(pi/2 x) over each half period (x in -1..1): a short even
// polynomial within 3e-5 of the true sine and several times faster than std::sin, which keeps
// synthesising the whole clip set short.
float FastSine(double p) {
    const float x = static_cast<float>(p < 0.5 ? p : p - 0.5) * 4.0f - 1.0f;
    const float u = x * x;
    const float half = 1.0f + u * (-1.2337006f + u * (0.2536695f + u * (-0.0208635f + u * 0.0009192f)));
    return p < 0.5 ? half : -half;
}
}  // namespace

Oscillator::Oscillator(Waveform wave, float duty, std::uint32_t seed)
    : mWave(wave), mDuty(duty), mNoiseState(seed ? seed : 0x9E3779B9u) {
    mNoise = NextNoise();
}

// Its own small generator: sound must never draw from the game's seeded one.
float Oscillator::NextNoise() {
    mNoiseState ^= mNoiseState << 13;
    mNoiseState ^= mNoiseState >> 17;
    mNoiseState ^= mNoiseState << 5;
    return static_cast<float>(mNoiseState) * (2.0f / 4294967295.0f) - 1.0f;
}

float Oscillator::Next(float hz, float sampleRate) {
    const double p = mPhase;
    mPhase += hz / sampleRate;
    const bool wrapped = mPhase >= 1.0;
    if (wrapped) mPhase -= std::floor(mPhase);
    switch (mWave) {
        case Waveform::Sine:
            return FastSine(p);
        case Waveform::Square:
            return p < mDuty ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(4.0 * std::fabs(p - 0.5) - 1.0);
        case Waveform::Saw:
            return static_cast<float>(2.0 * p - 1.0);
        case Waveform::Noise:
            if (wrapped) mNoise = NextNoise();
            return mNoise;
    }
    return 0;
}

}  // namespace lw
