#include "engine/render/SpriteWarmup.h"

#include <algorithm>

#include "engine/core/FrameProfile.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/Window.h"

namespace lw {
namespace {
// A picture's first band is this small, to learn what its painter costs.
constexpr int kProbePixels = 2048;
// Later bands aim at this much time each, so that a band begun just before the deadline ends
// shortly after it; smaller bands would repeat more of what a painter does for any band (a
// picture's text is rendered for each).
constexpr double kBandNs = 2.5e6;
constexpr double kMostPixels = 1 << 14;
// An upload is one piece: one that cannot fit in what is left waits for a frame with this much.
constexpr double kBigUploadNs = 5e6;

double NsSince(SpriteWarmup::Clock::time_point begun) {
    return std::chrono::duration<double, std::nano>(SpriteWarmup::Clock::now() - begun).count();
}

void NoteSlow(const std::string& name, double ns) {
    if (FrameProfile::Enabled() && ns >= 3e6) FrameProfile::Note(name + ":" + std::to_string(static_cast<int>(ns / 1e6)));
}
}  // namespace

SpriteWarmup& SpriteWarmup::Instance() {
    static SpriteWarmup warmup;
    return warmup;
}

void SpriteWarmup::Queue(const std::vector<std::string>& names) { mQueue.insert(mQueue.end(), names.begin(), names.end()); }

void SpriteWarmup::QueueFirst(const std::vector<std::string>& names) {
    if (names.empty()) return;
    mQueue.insert(mQueue.begin(), names.begin(), names.end());
    mPaintNs = 0;  // the front picture changed
}

void SpriteWarmup::Clear() {
    mQueue.clear();
    mPaintNs = 0;
}

bool SpriteWarmup::Step(Clock::time_point deadline) {
    SpriteRegistry& registry = SpriteRegistry::Instance();
    Window* window = Window::Current();
    for (Clock::time_point now = Clock::now(); !mQueue.empty() && now < deadline; now = Clock::now()) {
        const double leftNs = std::chrono::duration<double, std::nano>(deadline - now).count();
        // Looked up each time: the registry may have been cleared or repainted since.
        Sprite& sprite = registry.Get(mQueue.front());
        if (!window || !sprite.WaitsForUpload()) {
            // A painter's cost differs from row to row (a strip empty at its top): a band grows
            // at most to twice the last, and never past a size the costliest painters take a few
            // milliseconds over.
            const int pixels =
                mPaintNs > 0 ? static_cast<int>(std::min({kBandNs / mPaintNs, leftNs / mPaintNs, 2.0 * mBand, kMostPixels}))
                             : kProbePixels;
            const int band = mBand = sprite.BandPixels(pixels);
            const bool done = sprite.PaintAhead(pixels);  // nothing to do for a picture already drawn
            const double ns = NsSince(now);
            mPaintNs = ns / band;
            NoteSlow(mQueue.front(), ns);
            if (done && !(window && sprite.WaitsForUpload())) {
                mQueue.pop_front();
                mPaintNs = 0;
            }
            continue;
        }
        const auto& def = sprite.def();
        const double uploadNs = mUploadNs * std::max(1, def.width) * std::max(1, def.height);
        if (uploadNs > leftNs && leftNs < kBigUploadNs) break;
        sprite.Texture(window->backend());
        const double ns = NsSince(now);
        mUploadNs = ns / (std::max(1, def.width) * std::max(1, def.height));
        NoteSlow(mQueue.front() + "^", ns);
        mQueue.pop_front();
        mPaintNs = 0;
    }
    return !mQueue.empty();
}

}  // namespace lw
