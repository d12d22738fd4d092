#pragma once
// Makes a large picture cover the whole screen whatever its shape: the object is scaled evenly
// by the least factor that lets a picture of `size` (world units, centred on the object's place
// in the design box) reach every edge of the screen, and never shrunk (Screen::CoverFactor). On a screen narrower than
// 16:9 that is ScaleModifier's ratio; on a wider one its inverse. Scenery whose pieces must stay
// where the screen's pieces stand on them (the home screen's islands) is stretched instead, each
// axis by its own factor, so the pieces can follow it (StretchFor). It covers the screen again
// whenever the screen changes shape.

#include <cstdint>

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
    void Update() override;
    /// The x and y factors that stretch a picture of `size` centred on the screen over it.
    static Vec2 StretchFor(Vec2 size);

private:
    void Cover();
    Vec3 mDesignScale{1, 1, 1};
    std::uint32_t mCoveredFor = 0;
};

}  // namespace lw::content
