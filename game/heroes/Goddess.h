#pragma once
// The unit the player defends at the left edge. Enemies that reach her take her HP one point at
// a time; at 0 the stage is lost. Her ultimate, picked by her unit id, covers the field with
// strikes; the HUD fires it once its bar is full, and tapping her buys bar points with power.
//
// Messages: "SetId" std::string (unit id), "Attack" (the ultimate), "HitDamage" float.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class Prefab;
class SkeletonAnimation;
class UIController;

class Goddess : public Component {
public:
    Goddess();
    Ref<GameObject> BloodBar;
    float hp = 0;
    float atk = 0;
    std::string mId;
    float mCurrentHp = 0;
    Ref<UIController> scrUIController;
    Ref<SkeletonAnimation> animator;
    const Prefab* bullResource = nullptr;
    DamagePayload storageValue;
    bool isUltimate = false;

    void Awake() override;
    /// Finds the HUD, starts "born" and shows the HP.
    void Start() override;
    void OnDestroy() override;

    void SetId(const std::string& id);
    void GetData();
    /// A tap on her: 20 power buys 5 ultimate points (the tutorial's step 22 fills the bar free).
    void OnTouch();
    /// The ultimate: "atk0" once; its "attack" events strike.
    void Attack();
    void EventAttack();
    /// Takes `damage` HP; at 0 or below the stage is lost, on this hit and on every later one.
    void HitDamage(float damage);
    void UnActiveBloodBar();
    /// 20 strikes on random tiles, a random pause of up to 0.3 s (scaled time) after each.
    Routine SpawnUtil3003();
    /// 20 strikes on random columns 2..11 of random rows, a pause as above after each.
    Routine SpawnUtil3004();

private:
    void OnAnimationStart(const std::string& name);
    void OnAnimationComplete(const std::string& name);
    void Strike(Vec3 worldPos) const;
    EventHandle mStart = 0, mComplete = 0, mEvent = 0;
    bool mDeathTold = false;
};

}  // namespace lw
