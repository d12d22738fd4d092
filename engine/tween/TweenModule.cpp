#include "engine/tween/TweenModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace lw {

void TweenModule::LateUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // By index over the count at the start: callbacks may add tweens (the vector may grow), and
    // a kill during the pass only marks; the sweep below removes the dead.
    const std::size_t count = mTweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenPtr tween = mTweens[i];  // kept alive through its own callbacks
        tween->Update(scaled, unscaled);
    }
    std::erase_if(mTweens, [](const TweenPtr& t) { return !t->IsActive() || t->nested(); });
}

void TweenModule::Register(const TweenPtr& tween) {
    if (!tween) return;
    if (TweenModule* module = Instance()) {
        module->mTweens.push_back(tween);
        return;
    }
    Log::WarnOnce("tween", "no module", "no TweenModule is registered with the engine; tweens do not run");
    tween->Die();
}

int TweenModule::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // A copy: completing a tween runs callbacks that may add tweens.
    const std::vector<TweenPtr> tweens = mTweens;
    for (const TweenPtr& t : tweens) {
        if (!t->IsActive() || t->nested()) continue;
        if (t->target() == target) {
            t->Kill(complete);
            ++killed;
        } else {
            killed += t->KillNestedOf(target);
        }
    }
    return killed;
}

std::size_t TweenModule::Count() const {
    return static_cast<std::size_t>(
        std::count_if(mTweens.begin(), mTweens.end(), [](const TweenPtr& t) { return t->IsActive() && !t->nested(); }));
}

TweenModule* TweenModule::Instance() { return Engine::FindModule<TweenModule>(); }

}  // namespace lw
