/*
 * Maps the finger into its camera's world, or warns once and passes the screen point through
 * without one.
 */
#include "engine/ui/Gesture.h"

#include "engine/core/Log.h"

namespace lw {

Vec3 Gesture::TouchToWorldPoint(float z) const {
    if (const Camera* c = camera.get()) return c->ScreenToWorldPoint(position, z);
    Log::WarnOnce("ui", "gesture-without-camera", "ui: gesture has no camera, world point is the screen point");
    return {position.x, position.y, z};
}

}  // namespace lw
