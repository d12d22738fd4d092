#pragma once
// Creates battle objects from templates: plain copies (placed in the world or under a parent) and
// pooled projectiles and hit effects that return to the shared spawn pool by themselves.

#include "engine/core/Math.h"

namespace lw {

class GameObject;
class Prefab;

class GameSpawner {
public:
    static GameSpawner& Instance();
    GameSpawner(const GameSpawner&) = delete;
    GameSpawner& operator=(const GameSpawner&) = delete;

    /// A copy of the template where the template places it. nullptr for no template.
    GameObject* Spawner(const Prefab* go) const;
    /// A copy at a world position, no rotation.
    GameObject* Spawner(const Prefab* go, Vec3 worldPos) const;
    /// A copy under `parent` at `localPos` in the parent's frame.
    GameObject* Spawner(const Prefab* go, Vec3 localPos, GameObject* parent) const;
    /// As above, destroyed `timeDestroy` scaled seconds later.
    GameObject* Spawner(const Prefab* go, Vec3 localPos, GameObject* parent, float timeDestroy) const;
    /// A pooled copy at `trans`'s world position, despawned after 1 s of game time.
    void SpawnBullet(const Prefab* bullet, const GameObject& trans) const;
    /// A pooled hit effect at `trans`'s local point (0, 0.5, 0), despawned after 0.5 s of game time.
    void SpawnVuno(const Prefab* vuno, const GameObject& trans) const;

private:
    GameSpawner() = default;
};

}  // namespace lw
