/*
 * Registers a template that turns the root object it is given into the screen transition: it adds
 * the component, makes two cloud children and hands them over to it.
 */
#include "content/meta/SceneTranstionTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/SceneTranstion.h"

namespace lw::content {
namespace {

constexpr int kLayerUI = 5;

GameObject* Cloud(GameObject& root, const char* name, const char* sprite, float x) {
    GameObject* cloud = GameObject::Create(name, &root);
    cloud->layer = kLayerUI;
    cloud->SetLocalPosition({x, 0, 0});
    auto* look = cloud->AddComponent<SpriteRenderer>(sprite);
    // Each cloud overlaps the middle, so the closed pair leaves no seam on a 12.8 x 7.2 view.
    look->size = {7.6f, 8.2f};
    look->sortingLayerName = "Tutorial";
    look->sortingOrder = 100;
    return cloud;
}

}  // namespace

void RegisterSceneTranstion() {
    Resources::Register("SceneTranstion", [](GameObject& root) {
        root.layer = kLayerUI;
        auto* transition = root.AddComponent<SceneTranstion>();
        // Closed, the left cloud spans -6.8 to 0.8 and the right one -0.8 to 6.8, so they share
        // 1.6 in the middle and reach 0.4 past each side.
        transition->cloud_1 = Cloud(root, "cloud_1", "cloud_left", -3.0f);
        transition->cloud_2 = Cloud(root, "cloud_2", "cloud_right", 3.0f);
    });
}

}  // namespace lw::content
