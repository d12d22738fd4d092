/*
 * Finds the rectangle an object may draw in by walking from it up through its parents and
 * intersecting the world rectangles of the live, enabled regions met on the way.
 */
#include "engine/render/ClipRegion.h"

#include <algorithm>

namespace lw {
namespace {
int count = 0;

Rect Intersection(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap would get a negative size: x 0..2 and 5..6 give left 5 and
    // right 2, clamped to width 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}
}  // namespace

ClipRegion::ClipRegion() { ++count; }
ClipRegion::~ClipRegion() { --count; }
int ClipRegion::Count() { return count; }

Rect ClipRegion::WorldRect() const {
    const GameObject& obj = *gameObject();
    const Vec3 a = obj.TransformPoint({offset.x - size.x / 2, offset.y - size.y / 2, 0});
    const Vec3 b = obj.TransformPoint({offset.x + size.x / 2, offset.y + size.y / 2, 0});
    // A negative scale swaps the corners, so the minimum and the absolute difference are taken.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::optional<Rect> ClipRegion::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            const auto* region = dynamic_cast<const ClipRegion*>(component.get());
            if (!region || !region->IsLive() || !region->isActiveAndEnabled()) continue;
            clip = clip ? Intersection(*clip, region->WorldRect()) : region->WorldRect();
        }
    }
    return clip;
}

}  // namespace lw
