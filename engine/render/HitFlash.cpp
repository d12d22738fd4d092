/*
 * Sets a white amount on the renderers gathered by Flash, lowers it linearly in Update and zeroes
 * it at the end or on disable.
 */
#include "engine/render/HitFlash.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/time/Time.h"

namespace lw {

void HitFlash::Flash() {
    mTargets.clear();
    for (Renderer2D* r : gameObject()->GetComponentsInChildren<Renderer2D>()) mTargets.emplace_back(r);
    // The floor keeps a zero duration positive, so Update still runs to clear the white.
    mLeft = std::max(duration, 1e-3f);
    Apply(strength);
}

void HitFlash::Update() {
    if (mLeft <= 0) return;
    mLeft -= Time::deltaTime();
    Apply(mLeft > 0 ? strength * mLeft / std::max(duration, 1e-3f) : 0.0f);
}

void HitFlash::OnDisable() {
    // A pooled figure must not come back still white.
    mLeft = 0;
    Apply(0);
}

void HitFlash::Apply(float amount) {
    for (auto& r : mTargets)
        if (r) r->flash = amount;
}

}  // namespace lw
