#pragma once
// A one-pole low-pass filter: softens square, saw and noise so repeated sounds are not harsh.

#include <cmath>

namespace lw {

class LowPass {
public:
    /// A cutoff of 0 (or at / above half the sample rate) lets everything through.
    void SetCutoff(float hz, float sampleRate) {
        mOpen = !(hz > 0) || hz >= sampleRate * 0.5f;
        mCoefficient = mOpen ? 1.0f : 1.0f - std::exp(-6.2831853f * hz / sampleRate);
    }
    float Process(float x) {
        if (mOpen) return x;
        mState += mCoefficient * (x - mState);
        return mState;
    }

private:
    float mCoefficient = 1;
    float mState = 0;
    bool mOpen = true;
};

}  // namespace lw
