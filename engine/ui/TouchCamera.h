#pragma once
// Narrows what a camera lets the player touch. Every active camera takes part in picking on the
// layers it draws; with a TouchCamera beside it, only on those of them that are also in
// `eventMask` (the tutorial restricts the main camera to "Tutorial" this way, and puts it back to
// all layers when it is over).

#include "engine/core/Component.h"
#include "engine/core/Layers.h"

namespace lw {

class Camera;

class TouchCamera : public Component {
public:
    /// Layers whose colliders this camera may pick; all by default.
    int eventMask = LayerMask::AllLayers;

    /// The layers touches go to through `camera`: its culling mask, narrowed by the event mask of
    /// an enabled TouchCamera on the same object.
    static int TouchMaskOf(const Camera& camera);
};

}  // namespace lw
