/*
 * Steps the enabled figures from one process-wide list, which Track and Untrack may edit even
 * while LateUpdate is walking it.
 */
#include "engine/anim/AnimModule.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/time/Time.h"

namespace lw {
namespace {
struct Registry {
    std::vector<SkeletonAnimation*> figures;
    int passDepth = 0;  // > 0 while stepping: removals only null the slot
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void AnimModule::LateUpdate() {
    Registry& r = registry();
    const float delta = Time::deltaTime();
    const std::size_t count = r.figures.size();
    ++r.passDepth;
    // The loop indexes up to a count taken beforehand because a callback may enable a figure, and
    // the push_back could reallocate the vector and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        SkeletonAnimation* figure = r.figures[i];
        if (figure && figure->isActiveAndEnabled()) figure->Step(delta);
    }
    if (--r.passDepth == 0) std::erase(r.figures, nullptr);
}

void AnimModule::Track(SkeletonAnimation* animation) { registry().figures.push_back(animation); }

void AnimModule::Untrack(SkeletonAnimation* animation) {
    Registry& r = registry();
    for (auto& slot : r.figures)
        if (slot == animation) slot = nullptr;
    // During a pass the slot is left null, since erasing it would shift the later figures under
    // the loop index and one would miss its step.
    if (r.passDepth == 0) std::erase(r.figures, nullptr);
}

std::size_t AnimModule::TrackedCount() {
    const auto& f = registry().figures;
    return static_cast<std::size_t>(std::count_if(f.begin(), f.end(), [](auto* p) { return p != nullptr; }));
}

}  // namespace lw
