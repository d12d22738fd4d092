#pragma once
// The one game clock. Scaled time follows timeScale (0 stops it); unscaled time always runs.
// The engine advances it once per frame; game code only reads it (and sets timeScale).

#include <cstdint>

namespace lw {

class Time {
public:
    /// Length of one physics step in scaled seconds.
    static constexpr float fixedDeltaTime = 0.02f;
    /// The longest frame the clock accepts in real-time mode; a stall beyond it is dropped.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// Scaled seconds of this frame (the step length inside FixedUpdate).
    static float deltaTime();
    /// Real seconds of this frame.
    static float unscaledDeltaTime();
    /// Scaled seconds since the clock started, as of this frame.
    static double time();
    /// Real seconds since the clock started, as of this frame.
    static double unscaledTime();
    /// Number of frames begun since the clock started.
    static std::int64_t frameCount();

    static float timeScale();
    /// Sets the factor of scaled time; negative values are taken as 0.
    static void SetTimeScale(float scale);

    /// Engine only: starts a new frame that lasted `unscaledDelta` real seconds.
    static void BeginFrame(float unscaledDelta);
    /// Engine only: marks the inside of a fixed step (deltaTime reads the step length).
    static void SetInFixedStep(bool inside);
    /// Engine only: sets the clock to a moment read earlier from time(), unscaledTime() and
    /// frameCount() (a recorded battle played again from its start).
    static void Restore(double time, double unscaledTime, std::int64_t frame);
    /// Engine only: back to time 0, scale 1, frame 0.
    static void Reset();
};

}  // namespace lw
