#pragma once
// Physics queries of the game: range probes (Raycast), line strikes (LinecastAll), area skills
// (OverlapCircleAll) and drop targets (OverlapPointAll). They look at the world of the active
// scene and then at the persistent one.
//
// - Masks are of layer bits (1 << layer, see LayerMask); the object's layer is read at the time of
//   the query. Triggers are found like solid colliders (the game's probes hit triggers).
// - Disabled colliders and inactive or destroyed objects are never returned.
// - Positions are those of the last sync: the physics module syncs at the start of every frame
//   and around every physics step, and a setter of a collider applies at once. An object moved by
//   SetPosition or a tween is found at its new place from the next frame or step on; call
//   SyncTransforms first (or turn on auto sync) to see it at once.
// - Results point at colliders that stay valid until the end of the frame.
// Queries are not to be made from inside a Box2D callback (there are none in game code).

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace lw {

class Collider2D;

class Physics2D {
public:
    /// The longest ray the queries trace; an unlimited ray stops there.
    static constexpr float kMaxRayDistance = 100000.0f;

    /// Nearest collider on the ray from `origin` along `direction` (any length, not zero) over
    /// `distance` world units. An origin inside a collider hits it at distance 0; a zero
    /// direction only finds a collider containing the origin.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = LayerMask::AllLayers);
    /// Every collider on the segment, nearest first; colliders containing `start` come first at
    /// distance 0, in the order the physics world returns them.
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = LayerMask::AllLayers);
    /// Every collider overlapping the circle (touching counts), in the order the physics world
    /// returns them.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = LayerMask::AllLayers);
    /// Every collider containing the point (edges count), in the order the physics world returns
    /// them.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = LayerMask::AllLayers);
    /// The first collider containing the point, or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::AllLayers);

    /// Puts every body and fixture of the active and persistent worlds where its object is now.
    static void SyncTransforms();
    /// With auto sync every query syncs first: exact after any move, but each query then costs a
    /// pass over every collider. Off by default.
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);

    /// The layer collision matrix: whether colliders of `layer1` and `layer2` (0..31, in either
    /// order, the same layer twice for a layer with itself) make trigger contacts. Queries are not
    /// affected. Process-wide and kept across scene loads and Engine::Reset, like a project
    /// setting; every pair makes contacts until the game says otherwise. A change counts from the
    /// next physics step: a contact of a pair now ignored ends then (with OnTriggerExit2D), and a
    /// pair no longer ignored that overlaps enters at the step after. An index outside 0..31 is
    /// logged and changes nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// Bumped by every change of the matrix (the physics worlds re-filter their contacts on it).
    static std::uint64_t layerCollisionVersion();
};

}  // namespace lw
