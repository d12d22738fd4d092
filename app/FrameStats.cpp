/*
 * Measures each frame from FrameBegun to FrameDone, and the gap between one FrameBegun and the
 * next, in milliseconds. FrameBegun stamps mBegun and FrameDone measures against it, so the two
 * are called in pairs, in that order. FrameDone also takes the frame's profile, which is kept just
 * for the slowest frames. Write turns what was collected into one JSON object and changes none of
 * it.
 */
#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace lw {
namespace {

constexpr float kFrameBudgetMs = 16.7f;
constexpr std::size_t kSlowestKept = 12;

// Rounds to the nearest rank: 11 samples at p 0.9 give 0.9 * 10 + 0.5 = 9.5, cut to index 9, the
// second largest. The samples come by value because nth_element reorders them.
float Percentile(std::vector<float> samples, double p) {
    if (samples.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(k), samples.end());
    return samples[k];
}

void WriteSeries(std::FILE* f, const char* name, const std::vector<float>& ms) {
    const float max = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    std::fprintf(f, "\"%s\":{\"p50\":%.3f,\"p90\":%.3f,\"p99\":%.3f,\"max\":%.3f}", name, Percentile(ms, 0.5),
                 Percentile(ms, 0.9), Percentile(ms, 0.99), max);
}

}  // namespace

void FrameStats::FrameBegun() {
    const Clock::time_point now = Clock::now();
    // The first frame has no earlier start to measure from, so it adds no interval.
    if (mBegun != Clock::time_point{})
        mIntervalMs.push_back(std::chrono::duration<float, std::milli>(now - mBegun).count());
    mBegun = now;
}

void FrameStats::FrameDone(const std::string& scene) {
    const float ms = std::chrono::duration<float, std::milli>(Clock::now() - mBegun).count();
    mWorkMs.push_back(ms);
    FrameProfile::Frame profile = FrameProfile::Take();
    // The list is sorted slowest first, so its back is the one to beat; on a tie the older frame
    // stays.
    if (mSlowest.size() == kSlowestKept && ms <= mSlowest.back().workMs) return;
    if (mSlowest.size() == kSlowestKept) mSlowest.pop_back();
    const auto at = std::find_if(mSlowest.begin(), mSlowest.end(), [ms](const SlowFrame& f) { return f.workMs < ms; });
    // mWorkMs already holds this frame, so its size is the frame's number counted from 1.
    mSlowest.insert(at, {mWorkMs.size(), ms, scene, std::move(profile)});
}

bool FrameStats::Write(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    const auto within = std::count_if(mWorkMs.begin(), mWorkMs.end(), [](float ms) { return ms <= kFrameBudgetMs; });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // ru_maxrss is in kilobytes on Linux
    std::fprintf(f, "{\"frames\":%zu,", mWorkMs.size());
    WriteSeries(f, "workMs", mWorkMs);
    std::fputc(',', f);
    WriteSeries(f, "intervalMs", mIntervalMs);
    nlohmann::json slowest = nlohmann::json::array();
    for (const SlowFrame& frame : mSlowest) {
        nlohmann::json parts = nlohmann::json::object();
        for (const FrameProfile::Part& part : frame.profile.parts) parts[part.name] = std::round(part.ms * 100) / 100;
        slowest.push_back({{"frame", frame.frame},
                           {"workMs", std::round(static_cast<double>(frame.workMs) * 100) / 100},
                           {"scene", frame.scene},
                           {"parts", parts},
                           {"notes", frame.profile.notes}});
    }
    std::fprintf(f, ",\"slowest\":%s", slowest.dump().c_str());
    std::fprintf(f, ",\"workWithin16_7ms\":%.5f,\"peakRssMb\":%.1f}\n",
                 mWorkMs.empty() ? 1.0 : static_cast<double>(within) / static_cast<double>(mWorkMs.size()),
                 static_cast<double>(usage.ru_maxrss) / 1024.0);
    // Closing flushes what is still buffered, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

}  // namespace lw
