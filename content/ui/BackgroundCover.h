#pragma once
// Makes a large picture cover the whole screen whatever its shape: the object is scaled evenly
// by the least factor that lets a picture of `size` (world units, centred on the object's place
// in the design box) reach every edge of the screen, and never shrunk. On a screen narrower than
// 16:9 that is ScaleModifier's ratio; on a wider one its inverse. Scenery whose pieces must stay
// where the screen's pieces stand on them (the home screen's islands) is stretched instead, each
// axis by its own factor, so the pieces can follow it (StretchFor).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw::content {

class BackgroundCover : public Component {
public:
    BackgroundCover() = default;
    explicit BackgroundCover(Vec2 size, bool stretch = false) : size(size), stretch(stretch) {}

    Vec2 size{12.8f, 7.2f};
    bool stretch = false;

    void Awake() override;
    /// The factor for a picture of `size` centred `centre` (world units) from the screen's centre.
    static float FactorFor(Vec2 size, Vec2 centre = {0, 0});
    /// The x and y factors that stretch a picture of `size` centred on the screen over it.
    static Vec2 StretchFor(Vec2 size);
};

}  // namespace lw::content
