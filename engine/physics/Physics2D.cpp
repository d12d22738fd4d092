/*
 * Answers the game's physics queries by asking up to two worlds, the active scene's and the
 * persistent one's, and merging what they return. Each query gets its worlds from worlds(), which
 * also syncs them first when auto sync is on. The layer collision matrix lives here too, as
 * process-wide state with a version number that tells readers when it changed; the queries
 * themselves don't consult it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

constexpr int kLayers = 32;

// One row per layer: bit b set when that layer makes no contacts with layer b. Kept symmetric.
struct CollisionMatrix {
    std::array<std::uint32_t, kLayers> ignored{};
    std::uint64_t version = 0;
};
CollisionMatrix& matrix() {
    static CollisionMatrix m;
    return m;
}

bool validLayer(int layer) { return layer >= 0 && layer < kLayers; }

// The worlds queries look at: the active scene's, then the persistent one's.
std::array<PhysicsWorld*, 2> worlds() {
    // An entry is null when Of gives no world for that scene, so every loop over the result tests
    // it. The order matters: it settles ties and the order of results.
    std::array<PhysicsWorld*, 2> out{PhysicsWorld::Of(SceneManager::ActiveScene()),
                                     PhysicsWorld::Of(SceneManager::PersistentScene())};
    if (autoSync())
        for (PhysicsWorld* w : out)
            if (w) w->SyncTransforms();
    return out;
}

// The conversion keeps the bit pattern, so a mask of -1 selects all 32 layers.
std::uint32_t maskBits(int layerMask) { return static_cast<std::uint32_t>(layerMask); }
}  // namespace

GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    const float length = direction.Length();
    // Unit length makes `reach` count in world units: (3, 4) becomes (0.6, 0.8). A zero direction
    // stays zero, avoiding a division by zero, and its reach is forced to 0 below.
    const Vec2 dir = length > 0 ? direction * (1.0f / length) : Vec2{};
    float reach = distance > 0 ? std::min(distance, kMaxRayDistance) : 0.0f;  // NaN gives 0
    if (length <= 0) reach = 0;
    RaycastHit2D best;
    for (PhysicsWorld* w : worlds()) {
        RaycastHit2D hit;
        // The comparison is strict, so at equal distance the hit from the active scene's world
        // stays.
        if (w && w->Raycast(origin, dir, reach, maskBits(layerMask), hit) && (!best || hit.distance < best.distance))
            best = hit;
    }
    return best;
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
    std::vector<RaycastHit2D> hits;
    for (PhysicsWorld* w : worlds())
        if (w) w->LinecastAll(start, end, maskBits(layerMask), hits);
    // Both worlds append to one list, so it has to be sorted as a whole. A stable sort keeps hits
    // of equal distance in the order they were added, such as several at distance 0.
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
    // The front comes from the active scene's world if that found anything, and from the
    // persistent one only otherwise.
    return all.empty() ? nullptr : all.front();
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Of(SceneManager::ActiveScene())) w->SyncTransforms();
    if (PhysicsWorld* w = PhysicsWorld::Of(SceneManager::PersistentScene())) w->SyncTransforms();
}

bool Physics2D::autoSyncTransforms() { return autoSync(); }
void Physics2D::SetAutoSyncTransforms(bool value) { autoSync() = value; }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!validLayer(layer1) || !validLayer(layer2)) {
        Log::Error("physics", "IgnoreLayerCollision(" + std::to_string(layer1) + ", " + std::to_string(layer2) +
                                  "): layers are 0 to 31; nothing changed");
        return;
    }
    CollisionMatrix& m = matrix();
    // The old rows are kept to detect a real change. Ignoring layers 3 and 5 sets bit 5 in row 3
    // and bit 3 in row 5, which keeps the matrix symmetric; for a layer with itself both writes
    // hit the same bit.
    const std::uint32_t before1 = m.ignored[layer1], before2 = m.ignored[layer2];
    const auto set = [ignore](std::uint32_t& row, int bit) {
        row = ignore ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(m.ignored[layer1], layer2);
    set(m.ignored[layer2], layer1);
    // Repeating a setting leaves the version alone, so worlds comparing it see no change.
    if (m.ignored[layer1] != before1 || m.ignored[layer2] != before2) ++m.version;
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers outside 0..31 have no row: they meet everything, as they did before any matrix.
    return validLayer(layer1) && validLayer(layer2) && ((matrix().ignored[layer1] >> layer2) & 1u) != 0;
}

std::uint64_t Physics2D::layerCollisionVersion() { return matrix().version; }

}  // namespace lw
