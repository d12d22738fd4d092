/*
 * Keeps the clock in one function-local static. BeginFrame moves it on, and time and frame count
 * then stay put until the next BeginFrame, Restore or Reset, so all readers within a frame agree.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace lw {
namespace {
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    bool inFixed = false;
};
Clock& clock() {
    static Clock c;
    return c;
}
}  // namespace

float Time::deltaTime() { return clock().inFixed ? fixedDeltaTime : clock().delta; }
float Time::unscaledDeltaTime() { return clock().unscaledDelta; }
double Time::time() { return clock().time; }
double Time::unscaledTime() { return clock().unscaledTime; }
std::int64_t Time::frameCount() { return clock().frame; }
float Time::timeScale() { return clock().scale; }
void Time::SetTimeScale(float scale) { clock().scale = std::max(0.0f, scale); }

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = clock();
    // A stall of 1 s at scale 0.5 adds 1/3 s of unscaled time and about 0.167 s of scaled time; a
    // negative length adds 0.
    c.unscaledDelta = std::clamp(unscaledDelta, 0.0f, maximumDeltaTime);
    c.delta = c.unscaledDelta * c.scale;
    c.unscaledTime += c.unscaledDelta;
    c.time += c.delta;
    ++c.frame;
}

void Time::SetInFixedStep(bool inside) { clock().inFixed = inside; }
// Leaves the scale, both deltas and the fixed-step mark as they are.
void Time::Restore(double time, double unscaledTime, std::int64_t frame) {
    Clock& c = clock();
    c.time = time;
    c.unscaledTime = unscaledTime;
    c.frame = frame;
}

void Time::Reset() { clock() = Clock{}; }

}  // namespace lw
