#pragma once
// The life every hero class shares, written once: stats of the current level from its unit
// record and the player's talents, the range probe along its row, skills queued as their
// cooldowns run out, the attack they choose, hits taken, death, heals, buffs and level-ups.
// A class gives its HeroParams and says what each "attack" event of its attack clips does.
//
// Messages: "SetIndex" int, "SetLevel" int, "SetOnTile" GameObject*, "HitDamage" DamagePayload,
// "IncreaseHp", "IncreaseAtk", "HeroPickedHandler" GameObject* (the panel), "UpgradeLevel",
// "DeathAndDestroy". It sends "UpdateUI" with a HeroStatus to the panel.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/data/Records.h"
#include "game/enemies/DamagePayload.h"
#include "game/heroes/HeroParams.h"

namespace lw {

class Prefab;
class SkeletonAnimation;

class Hero : public Component {
public:
    explicit Hero(HeroParams params);

    Ref<SkeletonAnimation> animator;
    Ref<GameObject> RaycastOrigin, AttackPosition, BloodBar, SelectArrow;
    int Index = 0;
    Ref<GameObject> onTile;
    float cd = 0;
    Ref<GameObject> EnemyTarget;
    int mCurrentLevel = 1;
    float _as = 0;
    float areaX = 0;
    float hp = 0, atk = 0, def = 0;
    int nextCostPower = 0;
    std::vector<std::string> listSkillId;
    /// Skills ready to be used, oldest first (each id once); only Update changes it.
    std::vector<std::string> listSkillStack;
    std::vector<skill> listSkillOfGaren;
    std::vector<resAnimationsDetail> listAnimationDetailOfGaren;
    std::vector<float> cdSkill;
    float skillAreaX = 0;
    float mCurrentHp = 0;
    bool isDeath = false;
    bool isIncreaseAtk = false;
    int layerMask = 0;

    const HeroParams& params() const { return mParams; }

    /// Finds its parts and loads level 1 (the range is clamped from where it was created).
    void Awake() override;
    /// Listens to its figure and picks the layers its probes see.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Queues ready skills, probes its row and attacks (scaled game time).
    void Update() override;

    void SetIndex(int index);
    void SetLevel(int level);
    void SetOnTile(GameObject* tile);
    /// The current level's stats (every call refills HP).
    virtual void GetData();
    const skill* GetSkillOfGaren(const std::string& skillId) const;
    const resAnimationsDetail* GetAnimationDetail(const std::string& strNameAnim) const;
    int GetIndexOfSkill(const std::string& skillId) const;
    /// Plays the attack clip a skill's animation record names ("atk_0".."atk_3").
    void Attack(const std::string& strAnimationName);
    /// A weighted random attack clip of the current level.
    void Attack();
    void Stay();
    void HitDamage(const DamagePayload& objectValue);
    void UnActiveBloodBar();
    void IncreaseHp();
    /// Attack × 1.5 for 5 s of scaled time; a second buff while one runs does nothing.
    Routine IncreaseAtk();
    void OnPowerChanged();
    void HeroPickedHandler(GameObject* panel);
    void UpgradeLevel();
    void LevelUp();
    void DeathAndDestroy();
    void Die() { DeathAndDestroy(); }

protected:
    virtual void OnAnimationComplete(const std::string& name);
    virtual void OnAnimationEvent(const std::string& name);
    /// A clip began on the figure (`name` is the clip now playing).
    virtual void OnAnimationStart(const std::string& /*name*/) {}
    /// One "attack" event of the attack clip `branch` (0..3) while a target is set.
    virtual void OnAttackEvent(int branch) = 0;
    /// After a paid upgrade, once the new level's stats are in.
    virtual void OnUpgraded() {}
    /// A fresh payload of the current level's roll: atk × `normal`, × `critical`, or × `miss`.
    DamagePayload RollPayload(float normal, float critical, float miss = 1) const;
    /// A projectile from `bullet` at `worldPos`, carrying `payload` and the branch that fired it.
    GameObject* Fire(const Prefab* bullet, Vec3 worldPos, const DamagePayload& payload, int branch) const;
    /// Hits every enemy on the segment from RaycastOrigin `length` units to the right with
    /// `payload`; obstacles on it are passed over.
    void LineStrike(float length, int mask, const DamagePayload& payload) const;
    /// Every object tagged `tag` overlapping the circle of `radius` around this hero's local
    /// point (0, 0.25); for "Hero" that includes the tower and this hero.
    std::vector<GameObject*> TaggedAround(float radius, const std::string& tag) const;
    /// AttackPosition's world point (the hero's own when the template has none).
    Vec3 AttackPoint(Vec3 local = {}) const;

    /// The unit record of this class at `level` (logged once when missing).
    std::optional<unit> UnitOfLevel(int level) const;
    /// The end of "die": the slot's price (for a unit of the bar), the refresh, the removal.
    void FinishDying();

private:
    void ReleaseFigure();
    GameObject* Probe(float length) const;
    // areaX = the data's range, cut at the screen's right edge as seen from where the hero stands.
    void ClampRangeToScreen();

    /// Notes whether every entry of `skillId` in listSkillId is in listSkillStack.
    void MarkQueued(const std::string& skillId, bool queued);

    const HeroParams mParams;
    // Beside listSkillId: whether its id is in listSkillStack (a look-up by flag, not by name,
    // for each skill every frame).
    std::vector<bool> mQueued;
    float mDataRange = 0;
    bool mIndexSet = false;
    EventHandle mStart = 0, mComplete = 0, mEvent = 0, mPower = 0;
    Ref<SkeletonAnimation> mSubscribed;
};

}  // namespace lw
