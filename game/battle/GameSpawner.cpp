/*
 * Makes objects from templates in two ways. The Spawner overloads return a fresh copy to the
 * caller, while SpawnBullet and SpawnVuno take one from the "Spawn" pool and book its return in
 * the same step, handing nothing back. Spawner accepts a null template with a warning, so the
 * result of GameResources::Get can be passed in unchecked.
 */
#include "game/battle/GameSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/pool/PoolManager.h"

namespace lw {
namespace {
bool Present(const Prefab* go) {
    if (!go) Log::Warn("GameSpawner", "no template to copy");
    return go != nullptr;
}
}  // namespace

GameSpawner& GameSpawner::Instance() {
    static GameSpawner instance;
    return instance;
}

GameObject* GameSpawner::Spawner(const Prefab* go) const {
    return Present(go) ? go->Instantiate({}) : nullptr;
}

GameObject* GameSpawner::Spawner(const Prefab* go, Vec3 worldPos) const {
    return Present(go) ? go->Instantiate(worldPos) : nullptr;
}

GameObject* GameSpawner::Spawner(const Prefab* go, Vec3 localPos, GameObject* parent) const {
    return Present(go) ? go->InstantiateLocal(parent, localPos) : nullptr;
}

GameObject* GameSpawner::Spawner(const Prefab* go, Vec3 localPos, GameObject* parent, float timeDestroy) const {
    GameObject* copy = Spawner(go, localPos, parent);
    // The end is booked at creation, so a caller must not keep the returned raw pointer beyond
    // timeDestroy.
    if (copy) Engine::Destroy(copy, timeDestroy);
    return copy;
}

void GameSpawner::SpawnBullet(const Prefab* bullet, const GameObject& trans) const {
    SpawnPool& pool = PoolManager::Pools("Spawn");
    if (GameObject* obj = pool.Spawn(bullet, trans.position())) pool.Despawn(obj, 1.0f);
}

void GameSpawner::SpawnVuno(const Prefab* vuno, const GameObject& trans) const {
    SpawnPool& pool = PoolManager::Pools("Spawn");
    // The offset is in the target's own frame: on an unrotated target scaled by 2 the effect
    // appears one world unit above its position.
    if (GameObject* obj = pool.Spawn(vuno, trans.TransformPoint({0, 0.5f, 0}))) pool.Despawn(obj, 0.5f);
}

}  // namespace lw
