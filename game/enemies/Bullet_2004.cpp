/*
 * Carries a lob from launch to impact. The launcher sets Target and objectValue before calling
 * Action, because the landing callback reads both when the jump completes, strikes the target and
 * returns the object to the pool.
 */
#include "game/enemies/Bullet_2004.h"

#include "engine/pool/PoolManager.h"
#include "engine/tween/DOTween.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"

namespace lw {

Bullet_2004::Bullet_2004() { OnMessage("DespawnSelf", &Bullet_2004::DespawnSelf); }

// A shot whose Action finds no target still goes back after 1 s; a normal jump lands at 0.5 s,
// well before this timer.
void Bullet_2004::OnEnable() { Invoke("DespawnSelf", 1.0f); }

void Bullet_2004::Action() {
    GameObject* target = Target.get();
    if (!target) return;
    DOJump(gameObject(), target->position(), 1.0f, 1, 0.5f)->SetEase(Ease::Linear).OnComplete([this] {
        ActionComplete();
    });
}

void Bullet_2004::ActionComplete() {
    // The target may be gone by the time the jump lands; then the shot only goes back to the pool.
    if (GameObject* target = Target.get()) {
        GameSpawner::Instance().SpawnVuno(GameResources::Get(GameResources::Instance().Effects, "vuno1"), *target);
        target->SendMessage("HitDamage", objectValue);
    }
    DespawnSelf();
}

void Bullet_2004::DespawnSelf() { PoolManager::Pools("Spawn").Despawn(gameObject()); }

}  // namespace lw
