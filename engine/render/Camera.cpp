/*
 * Converts between logical screen pixels and world units, and lists the cameras to draw with. The
 * conversions share one scale, UnitsPerPixel, and put the camera's position at the screen's
 * centre, flipping y. Cameras enter a shared list when constructed and leave it when destroyed;
 * AllCameras filters that list and sorts it by depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"

namespace lw {

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float z) const {
    const Vec3 c = gameObject()->position();
    const float u = UnitsPerPixel();
    const Vec2 size = Screen::Size();
    // With size 3.6 a pixel is 0.01 units, so on a 1280 x 720 screen pixel (0, 0) lies 6.4 left of
    // and 3.6 above the camera.
    return {c.x + (screen.x - size.x / 2) * u, c.y - (screen.y - size.y / 2) * u, z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 c = gameObject()->position();
    const float u = UnitsPerPixel();
    const Vec2 size = Screen::Size();
    return {size.x / 2 + (world.x - c.x) / u, size.y / 2 - (world.y - c.y) / u};
}

Rect Camera::WorldBounds() const {
    const Vec3 c = gameObject()->position();
    const float u = UnitsPerPixel(), w = Screen::Width() / 2 * u, h = Screen::Height() / 2 * u;
    // World y points up, so the rectangle starts at its lower left corner.
    return {c.x - w, c.y - h, 2 * w, 2 * h};
}

Camera* Camera::main() {
    GameObject* obj = Engine::FindWithTag("MainCamera");
    return obj ? obj->GetComponent<Camera>() : nullptr;
}

namespace {
std::vector<Camera*>& registered() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// Appending keeps creation order, which the stable sort in AllCameras preserves among equal
// depths.
Camera::Camera() { registered().push_back(this); }
Camera::~Camera() { std::erase(registered(), this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    const Scene* active = SceneManager::ActiveScene();
    const Scene* persistent = SceneManager::PersistentScene();
    for (Camera* cam : registered()) {
        const GameObject* o = cam->gameObject();
        // A camera is registered from its constructor on, so it may be listed while it has no
        // object.
        if (!o || !cam->IsLive() || !cam->isActiveAndEnabled()) continue;
        if (o->scene() != active && o->scene() != persistent) continue;
        out.push_back(cam);
    }
    // Insertion sort: stable, allocation-free, and there are only a few cameras.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->depth > out[j]->depth; --j) std::swap(out[j - 1], out[j]);
}

}  // namespace lw
