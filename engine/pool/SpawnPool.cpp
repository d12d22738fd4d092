/*
 * Hands out instances of prefabs and takes them back for reuse. Each object has a record in
 * mInstances, and the parked ones are also listed under their prefab in mParked. Spawn takes from
 * that list before it instantiates; Despawn deactivates the object and lists it again. Objects can
 * be destroyed from outside at any time, so both tables hold Refs, which are checked before use.
 */
#include "engine/pool/SpawnPool.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lw {

SpawnPool::SpawnPool(Scene* scene, std::string name) : mScene(scene), mName(std::move(name)) {}

// Pending delayed despawns point at this pool.
SpawnPool::~SpawnPool() { RoutineScheduler::StopAll(this); }

GameObject* SpawnPool::group() {
    // The Ref reads as null once the group object has been destroyed, and a new group is then
    // made.
    if (GameObject* g = mGroup.get()) return g;
    if (!mScene) return nullptr;
    GameObject* g = mScene->AdoptRoot(std::make_unique<GameObject>(mName));
    mGroup = Ref<GameObject>(g);
    return g;
}

SpawnPool::Instance* SpawnPool::Find(const GameObject* obj) {
    auto it = mInstances.find(obj);
    if (it == mInstances.end()) return nullptr;
    // The address may belong to a newer object once the pooled one was destroyed.
    if (it->second.object.get() != obj) {
        mInstances.erase(it);
        return nullptr;
    }
    return &it->second;
}

const SpawnPool::Instance* SpawnPool::Find(const GameObject* obj) const {
    auto it = mInstances.find(obj);
    // Being const, this overload cannot erase a stale record; it only reports it as missing.
    return it != mInstances.end() && it->second.object.get() == obj ? &it->second : nullptr;
}

bool SpawnPool::IsSpawned(const GameObject* obj) const {
    const Instance* rec = Find(obj);
    return rec && rec->spawned;
}

GameObject* SpawnPool::TakeParked(const Prefab* prefab) {
    auto it = mParked.find(prefab);
    if (it == mParked.end()) return nullptr;
    std::vector<Ref<GameObject>>& parked = it->second;
    while (!parked.empty()) {
        GameObject* obj = parked.back().get();
        // Popped before the check, so entries of destroyed objects are dropped on the way. The
        // object parked last is reused first.
        parked.pop_back();
        if (obj && Find(obj)) return obj;
    }
    return nullptr;
}

void SpawnPool::ForgetDestroyed() {
    std::erase_if(mInstances, [](const auto& entry) { return !entry.second.object; });
    for (auto& [prefab, parked] : mParked) std::erase_if(parked, [](const Ref<GameObject>& r) { return !r; });
}

GameObject* SpawnPool::Spawn(const Prefab* prefab, Vec3 position, float rotation, GameObject* parent) {
    if (!prefab) {
        Log::Error("pool", "Spawn in pool '" + mName + "': no prefab given; nothing spawned");
        return nullptr;
    }
    GameObject* home = parent ? parent : group();
    if (!home) {
        Log::Error("pool", "Spawn of '" + prefab->path() + "' in pool '" + mName + "': no scene takes objects now");
        return nullptr;
    }
    if (GameObject* obj = TakeParked(prefab)) {
        // Not null: TakeParked returns only objects that Find knows.
        Instance* rec = Find(obj);
        rec->spawned = true;
        // A delayed despawn asked for in life 1 no longer matches once this makes it 2.
        ++rec->life;
        // Local transform kept through the move, so the instance keeps its own scale.
        obj->SetParent(home, false);
        obj->SetPosition(position);
        // Turns the world angle into a local one, so the new parent must be set first: 90 degrees
        // asked under a home at 30 gives 60.
        obj->SetLocalRotation(rotation - home->rotation());
        // Activated last, so that OnEnable finds the object already in place.
        obj->SetActive(true);
        return obj;
    }
    ForgetDestroyed();  // only when the pool grows, so that is what bounds its records
    GameObject* obj = prefab->Instantiate(position, rotation, home);
    mInstances[obj] = Instance{Ref<GameObject>(obj), prefab, true, 1};
    return obj;
}

SpawnPool::Instance* SpawnPool::Owned(GameObject* obj, float destroyDelay) {
    if (!obj) {
        Log::Error("pool", "Despawn in pool '" + mName + "': no object given");
        return nullptr;
    }
    Instance* rec = Find(obj);
    if (!rec) {
        Log::Error("pool", "Despawn: '" + obj->name + "' does not belong to pool '" + mName + "'; destroyed instead");
        // The stranger gets the same delay the caller asked for, and the null record returned
        // below ends the caller's work.
        Engine::Destroy(obj, destroyDelay);
    }
    return rec;
}

void SpawnPool::Despawn(GameObject* obj) {
    Instance* rec = Owned(obj, 0);
    if (!rec || !rec->spawned) return;  // parked already: listed twice it would be handed out twice
    // Cleared before SetActive: an OnDisable that despawns the same object again then stops at the
    // check above.
    rec->spawned = false;
    // Copied out because OnDisable may run code that erases the record, after which rec would
    // dangle.
    const Prefab* prefab = rec->prefab;
    obj->SetActive(false);
    if (!obj->IsLive()) return;  // its OnDisable destroyed it
    if (GameObject* g = group()) obj->SetParent(g, false);
    mParked[prefab].push_back(Ref<GameObject>(obj));
}

void SpawnPool::Despawn(GameObject* obj, float delay) {
    // Written as a negation so that a NaN delay also despawns at once.
    if (!(delay > 0)) {
        Despawn(obj);
        return;
    }
    const Instance* rec = Owned(obj, delay);
    if (!rec || !rec->spawned) return;
    RoutineScheduler::Start(this, DespawnLater(this, Ref<GameObject>(obj), rec->life, delay));
}

// Holds a Ref and not a pointer, since the object may be destroyed during the wait. The record is
// looked up again afterwards for the same reason.
Routine SpawnPool::DespawnLater(SpawnPool* pool, Ref<GameObject> obj, std::uint32_t life, float delay) {
    co_await WaitForSeconds(delay);
    GameObject* o = obj.get();
    if (!o) co_return;
    const Instance* rec = pool->Find(o);
    // Meant for the life the object had when asked; a later life is not ended by it.
    if (rec && rec->spawned && rec->life == life) pool->Despawn(o);
}

}  // namespace lw
