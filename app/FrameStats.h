#pragma once
// Frame-time figures of a run, for measuring: how long each frame's work took (input, update,
// drawing, presenting) and how far apart frames began, as percentiles, with the process's peak
// memory.

#include <chrono>
#include <string>
#include <vector>

namespace lw {

class FrameStats {
public:
    /// Call right before a frame's work and right after it.
    void FrameBegun();
    void FrameDone();
    /// Writes the figures as one JSON object; false when the file cannot be written.
    bool Write(const std::string& path) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point mBegun{};
    std::vector<float> mWorkMs;
    std::vector<float> mIntervalMs;
};

}  // namespace lw
