#pragma once
// The behaviour every regular enemy shares: walks left along its lane, stops in front of the first
// hero or obstacle its range probe meets, attacks it on a fixed interval, reacts to freeze, slow,
// knock-back and damage over time, pays its power award when it dies and hurts the Goddess when it
// reaches her. What each attack does is the kind's (EnemyKinds, EnemyAttacks).
//
// Messages: "SetId" std::pair<std::string, std::string> (unit id, resource id), "HitDamage"
// DamagePayload, "Freeze", "Gangplank_Slow", "GarenDemacia", "DesCreaseHp" DamagePayload.

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleEnemy.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class AnimationState;
class BoxCollider2D;
class GameManager;
class Rigidbody2D;
class SkeletonAnimation;

class EnemyController : public BattleEnemy {
public:
    EnemyController();

    int totalAnimationAttack = 1;
    Ref<Rigidbody2D> rigid2D;
    Ref<SkeletonAnimation> animator;
    Ref<GameObject> RaycastOrigin;
    Ref<GameObject> AttackPosition;
    Ref<GameObject> BloodBar;
    Ref<GameObject> Effect_Freeze;
    Ref<GameObject> HeroTarget;
    float cd = 0;
    float _as = 0;
    float areaX = 0;
    float hp = 0;
    float atk = 0;
    float def = 0;
    float vt = 0;
    int awardPower = 0;
    int mAttackCouter = 0;
    float mCurrentHp = 0;
    bool isAttack = false;
    bool isDeath = false;
    bool isFreeze = false;
    bool isSlow = false;
    bool isBoss = false;
    std::string mId;
    std::string mResourceId;
    std::array<std::vector<int>, 2> probsAtk;
    int layerMask = 0;
    GameManager& GM;
    bool isStop = false;
    TweenPtr sequence;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    /// Runs on the physics clock: the probe, the walk, the cooldown and the boss's row change.
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnDestroy() override;

    void SetId(const std::pair<std::string, std::string>& ids);
    void GetData();
    void FixPosition();
    void PlayAnimationAttack();
    /// A fresh payload of this enemy's attack, with the enemies' hit-type weights.
    DamagePayload GetStorageAtk() const;
    void HitDamage(const DamagePayload& payload);
    void Attack0(float mDamage);
    void Attack1(float mDamage);
    void Attack2(float mDamage);
    /// Leaves the battle: back to the pool, out of GameController::Enemies, EnemyKilled raised.
    void DeathAndDestroy();
    void UnActiveBloodBar();
    void OnGameStateChange();

    Routine Freeze();
    Routine Gangplank_Slow();
    void GarenDemacia();
    Routine DesCreaseHp(DamagePayload payload);

private:
    Routine StartRoutine();
    void Die();
    void SetVelocity(float x);
    void PlayLoop(const char* name);
    void OnAnimationComplete(AnimationState& state);
    void OnAnimationEvent(AnimationState& state, const std::string& name);
    void ChangeRow();

    Ref<BoxCollider2D> mBox;
    EventHandle mStateHandle = 0;
    EventHandle mAnimStart = 0, mAnimComplete = 0, mAnimEvent = 0;
};

}  // namespace lw
