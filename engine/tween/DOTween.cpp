/*
 * Turns each DO call into a tween object: the public builders pick the property, axes or channels,
 * and the shared helpers check the arguments, construct the tween and register it with
 * TweenModule. Unusable arguments are logged and answered with a killed tween instead of a null
 * pointer, so callers can chain on the result without testing it. A negative duration is logged
 * too, but the tween still starts, with duration 0.
 */
#include "engine/tween/DOTween.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/ColorTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/VectorTween.h"

namespace lw {
namespace {
using Property = VectorTween::Property;

// A tween that is dead from the start: what a builder returns for arguments it cannot use, so
// the caller's chained settings and later Kill still work.
TweenPtr refuse(const char* builder, const std::string& why) {
    Log::Error("tween", std::string(builder) + ": " + why + "; no tween started");
    // Has no object and no axes, and is killed without going through start(), so it is not
    // registered from here.
    auto dead = std::make_shared<VectorTween>(nullptr, Property::Position, 0, Vec3{}, 0.0f);
    dead->Kill();
    return dead;
}

float checkedDuration(const char* builder, float duration) {
    // NaN fails this comparison as well and becomes 0.
    if (duration >= 0) return duration;
    Log::Error("tween", std::string(builder) + ": negative duration " + std::to_string(duration) + "; taken as 0");
    return 0;
}

// The module and the caller share ownership of the tween.
TweenPtr start(TweenPtr tween) {
    TweenModule::Register(tween);
    return tween;
}

TweenPtr moveOrScale(const char* builder, GameObject* obj, Property property, unsigned axes, Vec3 to, float duration) {
    // Tested before the duration, so a refused call logs one error even if its duration is
    // negative too.
    if (!obj) return refuse(builder, "no object");
    return start(std::make_shared<VectorTween>(obj, property, axes, to, checkedDuration(builder, duration)));
}

TweenPtr jump(const char* builder, GameObject* obj, bool local, Vec3 end, float power, int jumps, float duration) {
    if (!obj) return refuse(builder, "no object");
    // Power and jump count are passed on as given; only the object and the duration are checked
    // here.
    return start(std::make_shared<JumpTween>(obj, local, end, power, jumps, checkedDuration(builder, duration)));
}

TweenPtr color(const char* builder, const ColorTarget& target, ColorTween::Channels channels, Color to,
               float duration) {
    // ColorTween calls both functions without testing them, and an empty std::function throws when
    // called, so they are checked here.
    if (!target.owner || !target.get || !target.set) return refuse(builder, "colour target without owner or functions");
    return start(std::make_shared<ColorTween>(target, channels, to, checkedDuration(builder, duration)));
}
}  // namespace

TweenPtr DOMove(GameObject* obj, Vec3 to, float duration) {
    return moveOrScale("DOMove", obj, Property::Position, VectorTween::All, to, duration);
}
TweenPtr DOMoveX(GameObject* obj, float x, float duration) {
    // The mask names the axis meant; the zeros just fill the vector.
    return moveOrScale("DOMoveX", obj, Property::Position, VectorTween::X, {x, 0, 0}, duration);
}
TweenPtr DOMoveY(GameObject* obj, float y, float duration) {
    return moveOrScale("DOMoveY", obj, Property::Position, VectorTween::Y, {0, y, 0}, duration);
}
TweenPtr DOLocalMove(GameObject* obj, Vec3 to, float duration) {
    // Differs from DOMove only in the property passed: the position relative to the parent instead
    // of the world position.
    return moveOrScale("DOLocalMove", obj, Property::LocalPosition, VectorTween::All, to, duration);
}
TweenPtr DOLocalMoveX(GameObject* obj, float x, float duration) {
    return moveOrScale("DOLocalMoveX", obj, Property::LocalPosition, VectorTween::X, {x, 0, 0}, duration);
}
TweenPtr DOLocalMoveY(GameObject* obj, float y, float duration) {
    return moveOrScale("DOLocalMoveY", obj, Property::LocalPosition, VectorTween::Y, {0, y, 0}, duration);
}
TweenPtr DOScale(GameObject* obj, Vec3 to, float duration) {
    return moveOrScale("DOScale", obj, Property::LocalScale, VectorTween::All, to, duration);
}

TweenPtr DOJump(GameObject* obj, Vec3 end, float jumpPower, int numJumps, float duration) {
    return jump("DOJump", obj, false, end, jumpPower, numJumps, duration);
}
TweenPtr DOLocalJump(GameObject* obj, Vec3 end, float jumpPower, int numJumps, float duration) {
    // The `true` selects local coordinates; DOJump passes false.
    return jump("DOLocalJump", obj, true, end, jumpPower, numJumps, duration);
}

TweenPtr DOPath(GameObject* obj, std::vector<Vec3> waypoints, float duration, int resolution) {
    if (!obj) return refuse("DOPath", "no object");
    // Comes after the null test because the message reads the object's name.
    if (waypoints.empty()) return refuse("DOPath", "no waypoints for '" + obj->name + "'");
    return start(std::make_shared<PathTween>(obj, std::move(waypoints), checkedDuration("DOPath", duration), resolution));
}

TweenPtr DOFade(const ColorTarget& target, float alpha, float duration) {
    // The three zeros never reach the target: in Alpha mode ColorTween uses only the alpha of the
    // end colour.
    return color("DOFade", target, ColorTween::Channels::Alpha, Color{0, 0, 0, alpha}, duration);
}
TweenPtr DOColor(const ColorTarget& target, Color to, float duration) {
    // All channels move, so the alpha of `to` is applied as well; a colour with alpha 0 also fades
    // the target out.
    return color("DOColor", target, ColorTween::Channels::All, to, duration);
}

int DOTween::Kill(const Object* target, bool complete) {
    TweenModule* module = TweenModule::Instance();
    // Without a module there is nothing to kill, and the result is 0.
    return module ? module->KillTweensOf(target, complete) : 0;
}

}  // namespace lw
