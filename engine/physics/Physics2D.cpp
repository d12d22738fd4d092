#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace lw {
namespace {
bool& autoSync() {
    static bool value = false;
    return value;
}

// The worlds queries look at: the active scene's, then the persistent one's.
std::array<PhysicsWorld*, 2> worlds() {
    std::array<PhysicsWorld*, 2> out{};
    if (Scene* a = SceneManager::ActiveScene()) out[0] = a->FindExtension<PhysicsWorld>();
    if (Scene* p = SceneManager::PersistentScene()) out[1] = p->FindExtension<PhysicsWorld>();
    if (autoSync())
        for (PhysicsWorld* w : out)
            if (w) w->SyncTransforms();
    return out;
}

std::uint32_t maskBits(int layerMask) { return static_cast<std::uint32_t>(layerMask); }
}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    const float length = direction.Length();
    const Vec2 dir = length > 0 ? direction * (1.0f / length) : Vec2{};
    float reach = distance > 0 ? std::min(distance, kMaxRayDistance) : 0.0f;  // NaN gives 0
    if (length <= 0) reach = 0;
    RaycastHit2D best;
    for (PhysicsWorld* w : worlds()) {
        RaycastHit2D hit;
        if (w && w->Raycast(origin, dir, reach, maskBits(layerMask), hit) && (!best || hit.distance < best.distance))
            best = hit;
    }
    return best;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
    std::vector<RaycastHit2D> hits;
    for (PhysicsWorld* w : worlds())
        if (w) w->LinecastAll(start, end, maskBits(layerMask), hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    for (PhysicsWorld* w : worlds())
        if (w) w->OverlapCircleAll(center, radius, maskBits(layerMask), out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (PhysicsWorld* w : worlds())
        if (w) w->OverlapPointAll(point, maskBits(layerMask), out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

void Physics2D::SyncTransforms() {
    if (Scene* a = SceneManager::ActiveScene())
        if (PhysicsWorld* w = a->FindExtension<PhysicsWorld>()) w->SyncTransforms();
    if (Scene* p = SceneManager::PersistentScene())
        if (PhysicsWorld* w = p->FindExtension<PhysicsWorld>()) w->SyncTransforms();
}

bool Physics2D::autoSyncTransforms() { return autoSync(); }
void Physics2D::SetAutoSyncTransforms(bool value) { autoSync() = value; }

}  // namespace lw
