#pragma once
// Frame-time figures of a run, for measuring: how long each frame's work took (input, update,
// drawing, presenting) and how far apart frames began, as percentiles, with the process's peak
// memory, and the slowest frames with what they spent their time on.

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/FrameProfile.h"

namespace lw {

class FrameStats {
public:
    /// Call right before a frame's work and right after it; `scene` is the scene the frame showed.
    void FrameBegun();
    void FrameDone(const std::string& scene);
    /// Writes the figures as one JSON object; false when the file cannot be written.
    bool Write(const std::string& path) const;

private:
    using Clock = std::chrono::steady_clock;
    struct SlowFrame {
        std::size_t frame;  ///< counted from 1, the run's first frame
        float workMs;
        std::string scene;
        FrameProfile::Frame profile;
    };

    Clock::time_point mBegun{};
    std::vector<SlowFrame> mSlowest;  // slowest first
    std::vector<float> mWorkMs;
    std::vector<float> mIntervalMs;
};

}  // namespace lw
