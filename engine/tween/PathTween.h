#pragma once
// Moves an object in world space along a Catmull-Rom curve that starts where the object is when
// the tween starts and passes through the waypoints, at a speed even along the curve (the ease
// shapes it). A first waypoint equal to the start point is the start point, not a second one.

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace lw {

class PathTween final : public Tween {
public:
    /// `resolution`: straight pieces per span used to measure the curve's length.
    PathTween(GameObject* object, std::vector<Vec3> waypoints, float duration, int resolution);

private:
    void Startup() override;
    void Render(double eased, int cycle) override;

    Ref<GameObject> mObject;
    std::vector<Vec3> mWaypoints;
    int mResolution;
    std::optional<CatmullRomPath> mPath;
};

}  // namespace lw
