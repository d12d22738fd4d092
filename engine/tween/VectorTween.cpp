/*
 * Tweens the position, local position or local scale of an object, changing only the coordinates
 * whose bits are set in mAxes.
 */
#include "engine/tween/VectorTween.h"

namespace lw {

VectorTween::VectorTween(GameObject* object, Property property, unsigned axes, Vec3 to, float duration)
    : Tween(duration), mObject(object), mProperty(property), mAxes(axes), mTo(to) {
    SetTarget(object);
}

void VectorTween::Startup() {
    if (GameObject* o = mObject.get()) mFrom = Read(*o);
}

void VectorTween::Render(double eased, int cycle) {
    GameObject* o = mObject.get();
    if (!o) return;
    // Incremental loops push p past 1: halfway through cycle 2 it is 2.5, so a move from 0 to 10
    // stands at 25.
    const double p = Progress(eased, cycle);
    // Starting from the current value leaves the unmasked axes as others set them, so separate x
    // and y tweens can run on one object.
    Vec3 v = Read(*o);
    if (mAxes & X) v.x = Mix(mFrom.x, mTo.x, p);
    if (mAxes & Y) v.y = Mix(mFrom.y, mTo.y, p);
    if (mAxes & Z) v.z = Mix(mFrom.z, mTo.z, p);
    Write(*o, v);
}

Vec3 VectorTween::Read(const GameObject& object) const {
    switch (mProperty) {
        case Property::Position:
            return object.position();
        case Property::LocalPosition:
            return object.localPosition();
        case Property::LocalScale:
            return object.localScale();
    }
    return {};
}

void VectorTween::Write(GameObject& object, Vec3 value) const {
    switch (mProperty) {
        case Property::Position:
            object.SetPosition(value);
            break;
        case Property::LocalPosition:
            object.SetLocalPosition(value);
            break;
        case Property::LocalScale:
            object.SetLocalScale(value);
            break;
    }
}

}  // namespace lw
