#pragma once
// The special enemy: a plain walker with one attack, its stats fixed to the unit record "20031"
// as they are (no multipliers). It keeps fighting through the tutorial and the end of the game,
// rounds its damage down and leaves without hurting the Goddess when it reaches her.
//
// Messages: "HitDamage" DamagePayload, "Freeze", "Gangplank_Slow", "GarenDemacia",
// "DesCreaseHp" DamagePayload.

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/battle/BattleEnemy.h"
#include "game/enemies/DamagePayload.h"
#include "game/enemies/IEnemy.h"

namespace lw {

class BoxCollider2D;
class Prefab;
class Rigidbody2D;
class SkeletonAnimation;

class e2003 : public BattleEnemy, public IEnemy {
public:
    e2003();

    Ref<Rigidbody2D> rigid2D;
    Ref<SkeletonAnimation> animator;
    Ref<GameObject> RaycastOrigin;
    Ref<GameObject> BloodBar;
    /// The template of the freeze effect a freeze puts on it.
    const Prefab* Effect_Freeze = nullptr;
    Ref<GameObject> HeroTarget;
    float cd = 0;
    float _as = 0;
    float areaX = 0;
    float hp = 0;
    float atk = 0;
    float def = 0;
    float vt = 0;
    int awardPower = 0;
    float mCurrentHp = 0;
    bool isDeath = false;
    bool isFreeze = false;
    bool isSlow = false;
    int layerMask = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    /// Runs on the physics clock.
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void Move(Vec2 velocity) override;
    /// Its hit reaches heroes and obstacles as a normal hit of its attack value.
    void Attack(float mDamage) override;
    void OnAnimationComplete(AnimationState& state, int track, int count) override;
    void OnAnimationEvent(AnimationState& state, int track, const std::string& event) override;

    void HitDamage(const DamagePayload& payload);
    void UnActiveBloodBar();
    void DeathAndDestroy();
    Routine Freeze();
    Routine Gangplank_Slow();
    void GarenDemacia();
    Routine DesCreaseHp(DamagePayload payload);

private:
    void GetData();
    void Die();
    void PlayLoop(const char* name);

    Ref<BoxCollider2D> mBox;
    // The copy of Effect_Freeze on it now: a freeze cut short by leaving the battle must not
    // come back with the unit from the pool.
    Ref<GameObject> mFreezeEffect;
    EventHandle mAnimComplete = 0, mAnimEvent = 0;
};

}  // namespace lw
