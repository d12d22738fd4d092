/*
 * Flies a pooled projectile and delivers its payload on contact. OnEnable prepares each flight by
 * turning the collider on, setting the velocity and starting the lifetime timer; a trigger then
 * either damages and flies on or damages and ends the flight.
 */
#include "game/enemies/EnemyBullet.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"

namespace lw {

EnemyBullet::EnemyBullet() { OnMessage("DespawnSelf", &EnemyBullet::DespawnSelf); }

void EnemyBullet::OnEnable() {
    rigid2D = gameObject()->GetComponent<Rigidbody2D>();
    // A stopping hit switches the collider off, so a reused bullet needs it back on.
    if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity({velocity_x, velocity_y});
    // An invoke ends with the object's life in the pool, so an old timer never cuts a new flight.
    Invoke("DespawnSelf", lifetime);
}

void EnemyBullet::OnTriggerEnter2D(Collider2D* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    // The active check drops a contact that arrives after the bullet has gone back to the pool.
    if (!obj || !isActiveAndEnabled() || (obj->tag != "Hero" && obj->tag != "Obtacle")) return;
    const GameResources& res = GameResources::Instance();
    if (passes) {
        obj->SendMessage("HitDamage", objectValue);
        GameSpawner::Instance().SpawnVuno(GameResources::Get(res.Effects, "vuno2"), *obj);
        return;
    }
    if (Rigidbody2D* body = rigid2D.get()) body->SetVelocity({0, 0});
    // The collider goes off before the damage is sent, so a stopped bullet does not go on to meet
    // a second object.
    if (auto* box = gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    obj->SendMessage("HitDamage", objectValue);
    GameSpawner::Instance().SpawnVuno(GameResources::Get(res.Effects, effect), *obj);
    DespawnSelf();
}

void EnemyBullet::DespawnSelf() { PoolManager::Pools("Spawn").Despawn(gameObject()); }

}  // namespace lw
