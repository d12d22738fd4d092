/*
 * Combines what a camera draws with what it may touch; a disabled or absent TouchCamera narrows
 * nothing.
 */
#include "engine/ui/TouchCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace lw {

int TouchCamera::TouchMaskOf(const Camera& camera) {
    int mask = camera.cullingMask;
    if (const auto* touch = camera.gameObject()->GetComponent<TouchCamera>(); touch && touch->enabled())
        mask &= touch->eventMask;
    return mask;
}

}  // namespace lw
