/*
 * Moves an object along a curve built only when the tween starts, because its first point is the
 * position the object has by then.
 */
#include "engine/tween/PathTween.h"

namespace lw {

PathTween::PathTween(GameObject* object, std::vector<Vec3> waypoints, float duration, int resolution)
    : Tween(duration), mObject(object), mWaypoints(std::move(waypoints)), mResolution(resolution) {
    SetTarget(object);
}

void PathTween::Startup() {
    GameObject* o = mObject.get();
    if (!o) return;
    std::vector<Vec3> points;
    points.reserve(mWaypoints.size() + 1);
    points.push_back(o->position());
    points.insert(points.end(), mWaypoints.begin(), mWaypoints.end());
    mPath.emplace(std::move(points), mResolution);
}

void PathTween::Render(double eased, int) {
    GameObject* o = mObject.get();
    // There is no path when the object was already gone at Startup.
    if (!o || !mPath) return;
    o->SetPosition(mPath->PointAt(static_cast<float>(eased)));
}

}  // namespace lw
