/*
 * Finds the collider a screen point touches, choosing the one drawn on top. Pick goes through the
 * cameras from the last in the list to the first, asks the physics for the colliders under the
 * point on the layers each may touch, and keeps the winner by DrawsOver; the first camera with a
 * hit ends the search. DrawsOver compares sorting layer, order, depth and creation, and falls back
 * on the hierarchy.
 */
#include "engine/ui/TouchPicker.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/TouchCamera.h"

namespace lw {
namespace {

struct DrawKey {
    const Renderer2D* renderer;
    int layer;
    int order;
    float z;
};

DrawKey drawKeyOf(const GameObject& obj) {
    // An object without a renderer, such as a bare collider, sorts as order 0 on the Default
    // layer.
    const auto* r = obj.GetComponent<Renderer2D>();
    return {r, SortingLayers::Index(r ? std::string_view(r->sortingLayerName) : "Default"), r ? r->sortingOrder : 0,
            obj.position().z};
}

std::vector<const GameObject*> pathFromRoot(const GameObject* obj) {
    std::vector<const GameObject*> path;
    for (; obj; obj = obj->parent()) path.insert(path.begin(), obj);
    return path;
}

// Index of `child` among `siblings`, or -1.
template <typename Siblings>
long indexIn(const Siblings& siblings, const GameObject* child) {
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == child) return static_cast<long>(i);
    return -1;
}

// Depth-first drawing order: parents before children, siblings in order, the persistent scene
// before the active one.
bool visitedAfter(const GameObject& a, const GameObject& b) {
    const auto pa = pathFromRoot(&a), pb = pathFromRoot(&b);
    // Counts the shared ancestors, so pa[i] and pb[i] are where the paths part: root/panel/ok and
    // root/panel/list part at 2, and the panel's children decide.
    std::size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pb.size()) return i < pa.size();  // b is an ancestor of a (or a itself)
    if (i == pa.size()) return false;          // a is an ancestor of b
    if (i > 0) {
        const auto& siblings = pa[i - 1]->children();
        return indexIn(siblings, pa[i]) > indexIn(siblings, pb[i]);
    }
    Scene* sa = pa[0]->scene();
    Scene* sb = pb[0]->scene();
    if (sa != sb) return sb == SceneManager::PersistentScene();
    return sa && indexIn(sa->roots(), pa[0]) > indexIn(sa->roots(), pb[0]);
}

}  // namespace

GameObject* PickResult::object() const { return collider ? collider->gameObject() : nullptr; }

// The first difference decides: layer 2 with order 0 beats layer 1 with order 50, and at equal
// layer and order z -1 beats z 0.
bool TouchPicker::DrawsOver(const Collider2D& a, const Collider2D& b) {
    const GameObject& oa = *a.gameObject();
    const GameObject& ob = *b.gameObject();
    const DrawKey ka = drawKeyOf(oa), kb = drawKeyOf(ob);
    if (ka.layer != kb.layer) return ka.layer > kb.layer;
    if (ka.order != kb.order) return ka.order > kb.order;
    if (ka.z != kb.z) return ka.z < kb.z;
    // Unless both sides have a renderer there are no two indexes to compare, so hierarchy order
    // decides.
    if (ka.renderer && kb.renderer) return ka.renderer->creationIndex() > kb.renderer->creationIndex();
    return visitedAfter(oa, ob);
}

PickResult TouchPicker::Pick(Vec2 screen) {
    static std::vector<Camera*> cameras;  // reused: a pick runs on every pointer move
    Camera::AllCameras(cameras);
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = *it;
        const int mask = TouchCamera::TouchMaskOf(*camera);
        if (mask == 0) continue;
        const Vec3 world = camera->ScreenToWorldPoint(screen, 0);
        Collider2D* best = nullptr;
        for (Collider2D* hit : Physics2D::OverlapPointAll(world.xy(), mask)) {
            // Where an item is clipped away, it is not touched and does not shield what lies
            // behind.
            if (ClipRegion::Count() > 0)
                if (const auto clip = ClipRegion::ClipOf(*hit->gameObject()); clip && !clip->Contains(world.xy())) continue;
            if (!best || DrawsOver(*hit, *best)) best = hit;
        }
        if (best) return {best, camera, world};
    }
    return {};
}

Camera* TouchPicker::CameraFor(const GameObject& object) {
    static std::vector<Camera*> cameras;  // reused: scroll views ask every frame of a drag
    Camera::AllCameras(cameras);
    // Outside 0 to 31 the shift below would be undefined; layer 5 gives the mask 32.
    if (object.layer < 0 || object.layer > 31) return nullptr;
    const unsigned bit = 1u << object.layer;
    // Tests the culling mask alone, so a TouchCamera that narrows touches does not hide the camera
    // from a scroll view.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (static_cast<unsigned>((*it)->cullingMask) & bit) return *it;
    return nullptr;
}

}  // namespace lw
