#pragma once
// The named pools of each scene:
//   PoolManager::Pools("Spawn").Spawn(prefab, position);
// A scene's pools are made on first use and go with the scene, after its objects: what they
// pooled dies with the scene, and the next scene starts with empty pools of its own.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/pool/SpawnPool.h"

namespace lw {

class PoolManager final : public SceneExtension {
public:
    explicit PoolManager(Scene& scene) : mScene(scene) {}

    /// The pool `name` of the scene new objects go to (the active one, or the one being built),
    /// made on first use. Do not keep the reference across a scene load. During a scene switch,
    /// when no scene takes objects, this is logged and a pool that spawns nothing is returned.
    static SpawnPool& Pools(const std::string& name);
    /// This scene's pool `name`, made on first use.
    SpawnPool& Pool(const std::string& name);

private:
    Scene& mScene;
    std::map<std::string, std::unique_ptr<SpawnPool>> mPools;
};

}  // namespace lw
