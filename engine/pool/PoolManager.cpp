#include "engine/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace lw {

SpawnPool& PoolManager::Pools(const std::string& name) {
    if (Scene* scene = SceneManager::TargetScene()) return scene->Extension<PoolManager>().Pool(name);
    // While the old scene is torn down there is no scene yet; its objects' OnDisable may still
    // ask for a pool. Never destroyed, so it outlives every caller.
    static SpawnPool* const none = new SpawnPool(nullptr, "");
    Log::Error("pool", "Pools('" + name + "'): no scene takes objects during a scene switch; nothing is pooled");
    return *none;
}

SpawnPool& PoolManager::Pool(const std::string& name) {
    std::unique_ptr<SpawnPool>& slot = mPools[name];
    if (!slot) slot = std::make_unique<SpawnPool>(&mScene, name);
    return *slot;
}

}  // namespace lw
