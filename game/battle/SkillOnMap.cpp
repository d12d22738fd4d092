/*
 * Runs one dropped skill effect from its start to its removal. Start prepares the damage and
 * subscribes to the clip: the "attack" event turns the box on, and completion destroys the object.
 * Contacts reported by the box then become messages to the enemy, sent directly or spread over
 * time by Strike, with the payload ReadAttack stored.
 */
#include "game/battle/SkillOnMap.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/GameController.h"
#include "game/data/DataConnector.h"
#include "game/data/NumberText.h"

namespace lw {

void SkillOnMap::Start() {
    GameObject* battle = Engine::FindWithTag("_GameController");
    scrGameController = battle ? battle->GetComponent<GameController>() : nullptr;
    // Needs scrGameController, which is set just above, to find the stage's Goddess.
    ReadAttack();
    SkeletonAnimation* anim = animator.get();
    if (!anim) {
        // Nothing would ever end an effect without its clip.
        Log::Error("SkillOnMap", "skill effect '" + gameObject()->name + "' has no animation; removed at once");
        Engine::Destroy(gameObject());
        return;
    }
    mComplete = anim->state().Complete.Subscribe([this](AnimationState&, int, int) { Engine::Destroy(gameObject()); });
    mEvent = anim->state().Event.Subscribe([this](AnimationState&, int, const std::string& name) {
        // Other events of the clip pass through this callback too and are ignored.
        if (name != "attack") return;
        if (BoxCollider2D* box = boxCollider2D.get()) box->SetEnabled(true);
    });
}

void SkillOnMap::ReadAttack() {
    const GameController* battle = scrGameController.get();
    DataService* db = DataConnector::Instance().dbService();
    const std::string goddessId = battle ? battle->currentGameLevel.goddessId : std::string();
    const auto record = db && !goddessId.empty() ? db->GetUnitById(goddessId) : std::nullopt;
    if (!record) Log::WarnOnce("SkillOnMap", goddessId, "no Goddess unit '" + goddessId + "' for the map skills' attack");
    // The attack is stored as text. A missing row or unreadable number gives 0, and the hits are
    // then still sent, with zero damage.
    atk = record ? NumberText::ToFloat(record->atk).value_or(0.0f) : 0.0f;
    storageValue = DamagePayload{atk, 0, DamagePayload::kByMapSkill};
}

// The callbacks capture this, so they are removed while the animation is still there to take the
// call.
void SkillOnMap::OnDestroy() {
    if (SkeletonAnimation* anim = animator.get()) {
        anim->state().Complete.Unsubscribe(mComplete);
        anim->state().Event.Unsubscribe(mEvent);
    }
}

void SkillOnMap::OnTriggerEnter2D(Collider2D* other) {
    GameObject* enemy = other ? other->gameObject() : nullptr;
    if (!enemy || enemy->tag != "Enemy") return;
    switch (idSkill) {
        // The hits fall at 0, 0.05, 0.1, 0.15 and 0.2 s after contact.
        case 1: StartCoroutine(Strike(enemy, 5, 0.05f)); break;
        case 2:
            enemy->SendMessage("HitDamage", storageValue);
            // With an attack of 50 the enemy gets a "HitDamage" of 50 and a "DesCreaseHp" of 10.
            enemy->SendMessage("DesCreaseHp", DamagePayload{atk / 5, 0, DamagePayload::kByMapSkill});
            break;
        case 3:
            enemy->SendMessage("Freeze");
            StartCoroutine(Strike(enemy, 3, 1.0f));
            break;
        default: Log::WarnOnce("SkillOnMap", "skill-" + std::to_string(idSkill), "no map skill " + std::to_string(idSkill)); break;
    }
}

// The enemy comes in as a Ref by value, so the coroutine holds its own copy across the waits.
Routine SkillOnMap::Strike(Ref<GameObject> enemy, int times, float interval) {
    for (int i = 0; i < times; ++i) {
        if (i > 0) co_await WaitForSeconds(interval);
        // Read again after each wait, as the enemy may have been destroyed meanwhile; the
        // remaining hits are then dropped.
        GameObject* target = enemy.get();
        if (!target) co_return;
        target->SendMessage("HitDamage", storageValue);
    }
}

}  // namespace lw
