#pragma once
// One finger's gesture as the gesture events report it.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace lw {

struct Gesture {
    /// The object picked under the finger when it went down (empty when there was none, or when
    /// it has been destroyed since).
    Ref<GameObject> pickedObject;
    /// The camera the object was picked through, or the main camera when nothing was picked.
    Ref<Camera> camera;
    /// Where the finger went down, in logical screen pixels.
    Vec2 startPosition;
    /// Where the finger is now.
    Vec2 position;
    /// Movement since the previous event of this gesture (since the press for the drag start).
    Vec2 deltaPosition;

    /// The finger in `camera`'s world at depth z; the screen position as is when there is no
    /// camera.
    Vec3 TouchToWorldPoint(float z = 0) const;
};

}  // namespace lw
