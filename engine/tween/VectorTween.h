#pragma once
// Moves or scales an object: world position, local position or local scale, on all axes or on
// some. Only the chosen axes are written each frame, so the others follow whatever else moves the
// object (physics, another tween).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace lw {

class VectorTween final : public Tween {
public:
    enum class Property { Position, LocalPosition, LocalScale };
    enum Axes : unsigned { X = 1, Y = 2, Z = 4, All = X | Y | Z };

    /// Tweens `property` of `object` to `to` (only the components named by `axes` matter).
    VectorTween(GameObject* object, Property property, unsigned axes, Vec3 to, float duration);

private:
    void Startup() override;
    void Render(double eased, int cycle) override;
    Vec3 Read(const GameObject& object) const;
    void Write(GameObject& object, Vec3 value) const;

    Ref<GameObject> mObject;
    Property mProperty;
    unsigned mAxes;
    Vec3 mFrom{};
    Vec3 mTo;
};

}  // namespace lw
