#pragma once
// A named pool of reusable objects. Spawn hands out a parked instance of the template (or builds
// a new one) and activates it; Despawn deactivates it and parks it for the next Spawn. Objects
// keep their component state from one life to the next, and Start runs only in the first.
// A pool belongs to one scene (see PoolManager): its objects die with that scene.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/time/Routine.h"

namespace lw {

class Scene;

class SpawnPool {
public:
    /// A pool whose objects live in `scene` (nullptr: a pool that refuses to spawn).
    SpawnPool(Scene* scene, std::string name);
    ~SpawnPool();
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    /// An instance of `prefab` at the world `position` with world z rotation `rotation`
    /// (degrees), under `parent` or else under the pool's group object, activated: OnEnable
    /// every time, Awake and Start in its first life only. A parked instance keeps its local
    /// scale. A null prefab is logged and gives nullptr.
    GameObject* Spawn(const Prefab* prefab, Vec3 position, float rotation = 0, GameObject* parent = nullptr);
    /// Deactivates `obj` at once (OnDisable; its routines and invokes end; its tweens go on) and
    /// parks it under the group object for reuse. Despawning a parked object does nothing; one
    /// the pool does not own is logged and destroyed.
    void Despawn(GameObject* obj);
    /// Despawns `obj` after `delay` seconds of scaled time (at once for 0 or less). If by then
    /// it was despawned already, nothing happens, even if it has been spawned again since.
    void Despawn(GameObject* obj, float delay);
    /// Whether `obj` is one of this pool's objects and is out (spawned, not parked).
    bool IsSpawned(const GameObject* obj) const;

    /// The object parked instances sit under, made in the pool's scene when first needed;
    /// nullptr for a pool without scene.
    GameObject* group();

private:
    struct Instance {
        Ref<GameObject> object;
        const Prefab* prefab = nullptr;
        bool spawned = false;
        std::uint32_t life = 0;  // counts spawns, so a delayed despawn knows which life it meant
    };
    Instance* Find(const GameObject* obj);
    const Instance* Find(const GameObject* obj) const;
    /// The record of `obj`; for none or a stranger (logged; the stranger is destroyed after
    /// `destroyDelay`), nullptr.
    Instance* Owned(GameObject* obj, float destroyDelay);
    GameObject* TakeParked(const Prefab* prefab);
    void ForgetDestroyed();
    static Routine DespawnLater(SpawnPool* pool, Ref<GameObject> obj, std::uint32_t life, float delay);

    Scene* mScene;
    std::string mName;
    Ref<GameObject> mGroup;
    std::unordered_map<const GameObject*, Instance> mInstances;
    std::unordered_map<const Prefab*, std::vector<Ref<GameObject>>> mParked;
};

}  // namespace lw
