#pragma once
// The effect a map skill drops on a tile. It is harmless while its clip winds up; at the clip's
// "attack" event its box turns on, and every enemy that touches it from then on is struck by
// the skill: 1 five quick hits, 2 one hit and a burn of a fifth of it, 3 a freeze and three hits
// a second apart. It leaves when its clip ends, and hits still due go with it.
//
// The damage is the stage's Goddess attack. Messages sent to enemies: "HitDamage" DamagePayload,
// "DesCreaseHp" DamagePayload, "Freeze".

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/enemies/DamagePayload.h"

namespace lw {

class BoxCollider2D;
class GameController;
class SkeletonAnimation;

class SkillOnMap : public Component {
public:
    Ref<SkeletonAnimation> animator;
    /// The harmful area; disabled in the template until the "attack" event.
    Ref<BoxCollider2D> boxCollider2D;
    /// 1, 2 or 3.
    int idSkill = 1;
    Ref<GameController> scrGameController;
    float atk = 0;
    DamagePayload storageValue;

    /// Finds the battle, reads the Goddess's attack and listens to the clip.
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    /// `times` hits, the first at once, then one every `interval` scaled seconds.
    Routine Strike(Ref<GameObject> enemy, int times, float interval);
    void ReadAttack();

    EventHandle mComplete = 0, mEvent = 0;
};

}  // namespace lw
