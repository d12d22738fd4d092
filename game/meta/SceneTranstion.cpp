/*
 * Moves a pair of clouds with tween sequences to cover or uncover a scene change. Create places
 * the object, and the caller then picks one direction: DoLoadIn ends by loading the next scene,
 * DoLoadOut by destroying the object.
 */
#include "game/meta/SceneTranstion.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/DOTween.h"

namespace lw {

SceneTranstion* SceneTranstion::Create() {
    const Prefab* prefab = Resources::Load("SceneTranstion");
    if (!prefab) {
        Log::Error("scene", "no template SceneTranstion; scenes change without clouds");
        return nullptr;
    }
    Vec3 at{};
    // The camera gives x and y but not its depth; without a main camera the copy stands at the
    // origin.
    if (const GameObject* camera = Engine::FindWithTag("MainCamera")) at = {camera->position().x, camera->position().y, 0};
    GameObject* obj = prefab->Instantiate(at);
    return obj ? obj->GetComponent<SceneTranstion>() : nullptr;
}

void SceneTranstion::DoLoadIn(const std::string& sceneName) {
    auto sequence = Sequence::Create();
    sequence->SetUpdate(true);
    sequence->SetTarget(gameObject());
    for (auto [cloud, from] : {std::pair{cloud_1.get(), -kOpenX}, std::pair{cloud_2.get(), kOpenX}}) {
        if (!cloud) continue;
        // The template keeps the clouds closed, so the goal has to be read before the cloud is
        // moved out. A left cloud closed at x = -4 jumps to -18 and slides back to -4.
        const float closed = cloud->localPosition().x;
        cloud->SetLocalPosition({from, cloud->localPosition().y, cloud->localPosition().z});
        sequence->Insert(0, DOLocalMoveX(cloud, closed, 1)->SetEase(Ease::Linear));
    }
    // Both slides are inserted at 0 and run side by side, so this pause lasts from second 1 to
    // second 2 and the load follows.
    sequence->AppendInterval(1);
    // The name is captured by value because the caller's string may be gone when the sequence
    // completes.
    sequence->OnComplete([this, sceneName] { DoInComplete(sceneName); });
}

void SceneTranstion::DoLoadOut() {
    auto sequence = Sequence::Create();
    sequence->SetUpdate(true);
    sequence->SetTarget(gameObject());
    for (auto [cloud, to] : {std::pair{cloud_1.get(), -kOpenX}, std::pair{cloud_2.get(), kOpenX}})
        if (cloud) sequence->Insert(0, DOLocalMoveX(cloud, to, 1)->SetEase(Ease::Linear));
    sequence->OnComplete([this] { DoOutComplete(); });
}

void SceneTranstion::DoInComplete(const std::string& sceneName) { SceneManager::LoadScene(sceneName); }

void SceneTranstion::DoOutComplete() { Engine::Destroy(gameObject()); }

}  // namespace lw
