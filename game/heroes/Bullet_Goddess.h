#pragma once
// A strike of the Goddess's ultimate. It hits every enemy and obstacle that enters its trigger
// and never stops on a hit. The five ultimates differ only in how a strike lives, so one class
// takes the template's choice:
// - Sweep (ultimates 1 and 2): charges in place with `chargeClip`, then moves at `velocity`
//   along its row with `sweepClip`; gone 3 s after it appeared.
// - Burst (3 and 5): gone when its clip completes.
// - Drop (4): its collider is off until the clip's first event (the moment it lands); gone when
//   its clip completes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class BoxCollider2D;
class Rigidbody2D;
class SkeletonAnimation;

class Bullet_Goddess : public Component {
public:
    enum class Kind { Sweep, Burst, Drop };
    Kind kind = Kind::Burst;
    std::string chargeClip, sweepClip;
    Vec2 velocity{};
    DamagePayload objectValue;
    bool isStart = false;
    Ref<SkeletonAnimation> animator;
    Ref<Rigidbody2D> rigid2D;
    Ref<BoxCollider2D> coll2D;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    EventHandle mComplete = 0, mEvent = 0;
};

}  // namespace lw
