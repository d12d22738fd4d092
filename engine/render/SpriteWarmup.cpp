#include "engine/render/SpriteWarmup.h"

#include "engine/render/SpriteRegistry.h"

namespace lw {

SpriteWarmup& SpriteWarmup::Instance() {
    static SpriteWarmup warmup;
    return warmup;
}

void SpriteWarmup::Queue(const std::vector<std::string>& names) { mQueue.insert(mQueue.end(), names.begin(), names.end()); }

bool SpriteWarmup::Step(Clock::time_point deadline) {
    SpriteRegistry& registry = SpriteRegistry::Instance();
    while (!mQueue.empty() && Clock::now() < deadline) {
        // Looked up each time: the registry may have been cleared or repainted since.
        if (registry.Get(mQueue.front()).PaintAhead()) mQueue.pop_front();
    }
    return !mQueue.empty();
}

}  // namespace lw
