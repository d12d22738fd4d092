#include "content/ui/ScreenAnchor.h"

#include "content/ui/BackgroundCover.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace lw::content {
namespace {
// Screens are drawn at 100 logical pixels per world unit (orthographic size 3.6).
constexpr float kUnitsPerPixel = 0.01f;
}  // namespace

Vec2 ScreenAnchor::OffsetFor(Vec2 side) {
    const Vec2 size = Screen::Size();
    const ScreenInsets safe = Screen::SafeInsets();
    const float spareX = (size.x - Screen::kDesignWidth) / 2, spareY = (size.y - Screen::kDesignHeight) / 2;
    float x = side.x * spareX, y = side.y * spareY;
    if (side.x < 0) x += safe.left;
    if (side.x > 0) x -= safe.right;
    if (side.y > 0) y -= safe.top;
    if (side.y < 0) y += safe.bottom;
    return {x * kUnitsPerPixel, y * kUnitsPerPixel};
}

void ScreenAnchor::Awake() {
    mDesign = gameObject()->localPosition();
    Place();
}

void ScreenAnchor::Update() {
    if (mPlacedFor != Screen::Version()) Place();
}

void ScreenAnchor::Place() {
    mPlacedFor = Screen::Version();
    const Vec2 offset = OffsetFor(side);
    Vec3 at{mDesign.x + offset.x, mDesign.y + offset.y, mDesign.z};
    if (stretchedOver.x > 0 && stretchedOver.y > 0) {
        const Vec2 k = BackgroundCover::StretchFor(stretchedOver);
        at = {mDesign.x * k.x + offset.x, mDesign.y * k.y + offset.y, mDesign.z};
    }
    // Untouched on the design's own shape: a moved transform is synced into the physics world
    // again, and the battle must play the same as it always did there.
    if (!(gameObject()->localPosition() == at)) gameObject()->SetLocalPosition(at);
}

GameObject* Anchored(GameObject* obj, Vec2 side) {
    if (obj) obj->AddComponent<ScreenAnchor>(side);
    return obj;
}

GameObject* StretchedWith(GameObject* obj, Vec2 size) {
    if (obj) obj->AddComponent<ScreenAnchor>(Vec2{0, 0}, size);
    return obj;
}

}  // namespace lw::content
