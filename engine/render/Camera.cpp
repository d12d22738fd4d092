#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace lw {

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float z) const {
    const Vec3 c = gameObject()->position();
    const float u = UnitsPerPixel();
    return {c.x + (screen.x - kScreenWidth / 2) * u, c.y - (screen.y - kScreenHeight / 2) * u, z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 c = gameObject()->position();
    const float u = UnitsPerPixel();
    return {kScreenWidth / 2 + (world.x - c.x) / u, kScreenHeight / 2 - (world.y - c.y) / u};
}

Rect Camera::WorldBounds() const {
    const Vec3 c = gameObject()->position();
    const float h = orthographicSize, w = orthographicSize * kScreenWidth / kScreenHeight;
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Camera* Camera::main() {
    GameObject* obj = Engine::FindWithTag("MainCamera");
    return obj ? obj->GetComponent<Camera>() : nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    auto collect = [&](GameObject& o) {
        if (!o.activeInHierarchy() || !o.IsLive()) return;
        for (auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->isActiveAndEnabled()) out.push_back(cam);
    };
    SceneManager::PersistentScene()->ForEachObject(collect);
    SceneManager::ActiveScene()->ForEachObject(collect);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace lw
