/*
 * Carries out the attack that an enemy's animation event asks for. Attack looks up the kind's
 * table entry by index and branches on its kind: direct attacks send "HitDamage" at once, while
 * projectiles and the lob take a payload along and deliver it on contact. Each payload comes from
 * GetStorageAtk, so critical or miss is decided here, at the moment of attack, and not at impact.
 * Objects come from the "Spawn" pool, and the short-lived strikes are handed back with a delay.
 */
#include "game/enemies/EnemyAttacks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/GameController.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/enemies/Bullet_2004.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyKinds.h"

namespace lw {
namespace {

const Prefab* Bullet(const char* key) { return GameResources::Get(GameResources::Instance().Bullets, key); }

void Hit(EnemyController& enemy, GameObject& target) { target.SendMessage("HitDamage", enemy.GetStorageAtk()); }

void Launch(EnemyController& enemy, GameObject& target, const char* key, Vec3 at) {
    GameObject* shot = PoolManager::Pools("Spawn").Spawn(Bullet(key), at);
    if (!shot) return;
    if (auto* bullet = shot->GetComponent<EnemyBullet>()) {
        // The component is reused from flight to flight, so the payload has to be overwritten at
        // each launch, or the shot would carry the last shooter's damage.
        bullet->Target = &target;
        bullet->objectValue = enemy.GetStorageAtk();
    } else {
        Log::WarnOnce("EnemyAttacks", key, std::string("projectile '") + key + "' has no EnemyBullet");
    }
}

Vec3 AttackPoint(EnemyController& enemy) {
    const GameObject* point = enemy.AttackPosition ? enemy.AttackPosition.get() : enemy.gameObject();
    return point->position();
}

// Where a straight shot at `target` leaves: the hand, unless the target stands over the enemy (a
// hero dropped onto the tile it walks over, or one it walked into) and reaches back past the hand;
// a shot from there would start beyond the hero and fly off, and the two would stand for good.
// Such a shot leaves from the probe's origin, inside the hero's body.
Vec3 ShotStart(EnemyController& enemy, const GameObject& target) {
    Vec3 at = AttackPoint(enemy);
    // Enemies shoot to the left, so a target with a larger x than the hand is already behind the
    // muzzle.
    if (target.position().x > at.x) {
        const GameObject* origin = enemy.RaycastOrigin ? enemy.RaycastOrigin.get() : enemy.gameObject();
        // Taking the larger x only ever moves the start back: with the hand at 1.8, the target at
        // 2.0 and the origin at 2.1, the shot leaves at 2.1 and crosses the target.
        at.x = std::max(at.x, origin->position().x);
    }
    return at;
}

GameController* Controller(EnemyController& enemy) {
    // The enemy's own reference is used first; the search by tag is the fallback and may find
    // nothing.
    if (enemy.scrGameController) return enemy.scrGameController;
    GameObject* obj = Engine::FindWithTag("_GameController");
    return obj ? obj->GetComponent<GameController>() : nullptr;
}

}  // namespace

void EnemyAttacks::Attack(EnemyController& enemy, int index) {
    // The index goes straight into an array of three, so it is checked before the lookup.
    if (index < 0 || index > 2) return;
    GameObject* target = enemy.HeroTarget.get();
    // This check comes before the branch on the kind, so even a summon, which does not touch the
    // target, needs one.
    if (!target) return;
    const EnemyAttack& attack = EnemyKinds::Find(enemy.mResourceId).attacks[static_cast<std::size_t>(index)];
    SpawnPool& pool = PoolManager::Pools("Spawn");
    switch (attack.kind) {
        case AttackKind::None: return;
        case AttackKind::HitEffect:
            Hit(enemy, *target);
            GameSpawner::Instance().SpawnVuno(GameResources::Get(GameResources::Instance().Effects, attack.key),
                                              *target);
            return;
        case AttackKind::Hit: Hit(enemy, *target); return;
        case AttackKind::Projectile: Launch(enemy, *target, attack.key, ShotStart(enemy, *target)); return;
        case AttackKind::ProjectileBody: Launch(enemy, *target, attack.key, enemy.gameObject()->position()); return;
        case AttackKind::ProjectileFar:
            Launch(enemy, *target, attack.key, enemy.gameObject()->TransformPoint({10, 0, 0}));
            return;
        case AttackKind::Lob: {
            GameObject* shot = pool.Spawn(Bullet(attack.key), AttackPoint(enemy));
            if (auto* lob = shot ? shot->GetComponent<Bullet_2004>() : nullptr) {
                lob->Target = target;
                lob->objectValue = enemy.GetStorageAtk();
                // Action reads Target at once to aim the jump, so both fields must be set before
                // this call.
                lob->Action();
            }
            return;
        }
        case AttackKind::Strike: {
            // Strikes from the sky live in the bullet table, the rest are hit effects.
            const Prefab* strike = Bullet(attack.key);
            if (!strike) strike = GameResources::Get(GameResources::Instance().Effects, attack.key);
            // The view compares the text of the key and not its pointer. This one strike appears
            // 1.5 above the target in the target's own space; the others appear at its position.
            const bool high = std::string_view(attack.key) == "Bullet_2019_1";
            const Vec3 at = high ? target->TransformPoint({0, 1.5f, 0}) : target->position();
            if (GameObject* obj = pool.Spawn(strike, at)) {
                obj->SendMessage("Play");
                // The delay lets the effect be seen before it goes back, for example 0.5 s for
                // "vuno2006". The damage below does not wait for it.
                pool.Despawn(obj, attack.delay);
            }
            Hit(enemy, *target);
            return;
        }
        case AttackKind::Blast: {
            if (GameObject* obj = pool.Spawn(Bullet(attack.key), AttackPoint(enemy))) {
                obj->SendMessage("Play");
                pool.Despawn(obj, attack.delay);
            }
            Hit(enemy, *target);
            // The blast uses up the enemy: it leaves the battle directly instead of through Die,
            // so no "die" clip plays. This comes last because the hit still needs the enemy's
            // attack value.
            enemy.DeathAndDestroy();
            return;
        }
        case AttackKind::Summon:
            // A kind with a summon in its table calls for help only while it fights as the boss.
            if (!enemy.isBoss) return;
            if (GameController* controller = Controller(enemy)) controller->SpawnUnitRandom(Random::Range(5, 9));
            return;
    }
}

}  // namespace lw
