#pragma once
// The Box2D world of one scene (zero gravity, no sleep), kept as a scene extension so that it
// lives and dies with the scene. Colliders and rigid bodies register themselves when enabled;
// the PhysicsModule steps the worlds of the active and persistent scenes, and Physics2D queries
// them. Game code does not use this class directly.
//
// One step, in order (PhysicsModule::FixedStep):
//   1. SyncTransforms: game code moves objects with SetPosition and tweens, so every body is put
//      where its object is (and fixtures follow changes of scale, parent or body), and every
//      moving body gets its velocity; after a change of the layer collision matrix every
//      fixture is re-filtered;
//   2. b2World::Step; Box2D contact begin / end are only buffered here;
//   3. the positions of moving bodies go back to their objects (depth z kept as it was);
//   4. DeliverTriggerEvents: the buffered enters and exits reach OnTriggerEnter2D /
//      OnTriggerExit2D of both objects (after every world has stepped).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2Contact;
class b2World;
struct b2AABB;
struct b2RayCastInput;

namespace lw {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public SceneExtension {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return mScene; }
    /// The world of `scene` if it has one (as Scene::FindExtension, without its type look-up: the
    /// queries ask for it every time).
    static PhysicsWorld* Of(const Scene* scene);

    /// Steps 1 to 3 above for a step of `dt` scaled seconds. Trigger events wait for
    /// DeliverTriggerEvents. Not to be called from a trigger callback.
    void Step(float dt);
    /// Step 4: delivers and clears the buffered trigger events. Callbacks may enable, disable,
    /// create and destroy anything; an event whose collider has been disabled, deactivated or
    /// destroyed by an earlier callback is dropped.
    void DeliverTriggerEvents();
    /// Puts bodies and fixtures where their objects are now (step 1 without the velocities).
    void SyncTransforms();

    // --- Queries (one world; Physics2D merges the active and persistent worlds) ---------------
    /// Nearest hit of the segment origin + dir * [0, distance] (`dir` of unit length) on the
    /// colliders whose category is in `mask`. An origin inside a collider hits it at distance 0.
    bool Raycast(Vec2 origin, Vec2 dir, float distance, std::uint32_t mask, RaycastHit2D& hit) const;
    /// Appends every hit of the segment, unordered; colliders containing `start` at distance 0.
    void LinecastAll(Vec2 start, Vec2 end, std::uint32_t mask, std::vector<RaycastHit2D>& out) const;
    /// Appends every collider overlapping the circle (touching counts), in Box2D's tree order.
    void OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask, std::vector<Collider2D*>& out) const;
    /// Appends every collider containing the point (edges count), in Box2D's tree order.
    void OverlapPointAll(Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) const;

    /// Colliders and rigid bodies now in this world.
    std::size_t colliderCount() const { return mColliders.size(); }
    std::size_t bodyCount() const { return mBodies.size(); }
    /// Fixtures reshaped in place since the world was made (a size, offset or scale change).
    std::size_t reshapeCount() const { return mReshapes; }
    /// Trigger events buffered by the last Step and not delivered yet.
    std::size_t pendingTriggerEvents() const { return mEvents.size(); }
    /// The Box2D world itself (benchmarks, debugging). Do not create or destroy through it. Besides
    /// the bodies of the rigid bodies and static colliders it holds one hub body, joined to every
    /// moving body (see Join).
    b2World& box2d() { return *mWorld; }

    // --- Engine internals: called by the components -------------------------------------------
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    /// The collider's shape or trigger flag changed: update its fixture now.
    void Refresh(Collider2D& collider);
    /// The body type changed: update the Box2D body now.
    void RefreshType(Rigidbody2D& body);

    /// A buffered contact change between two fixtures.
    struct TriggerEvent {
        Ref<Collider2D> a, b;
        std::uint32_t generationA = 0, generationB = 0;
        bool begin = true;
    };

private:
    class Callbacks;
    friend class Callbacks;

    void PushBodies(bool withVelocity);
    void PullBodies();
    void MigrateStrays();
    void SyncColliders();
    bool UpToDate(const Collider2D& c, bool anyMoved) const;
    void SyncCollider(Collider2D& c);
    bool Takes(const Collider2D& c) const;
    Rigidbody2D* Resolve(const Collider2D& c) const;
    void Reattach(Collider2D& c);
    void Attach(Collider2D& c, Rigidbody2D* rb);
    void Detach(Collider2D& c);
    void Buffer(b2Contact* contact, bool begin);
    void RefilterAll();
    void Join(b2Body& body);
    /// The answer of a range probe: the collider around the origin or the nearest hit, unless two
    /// colliders tie for it (then the tree's order decides).
    struct Probe {
        bool tie = false;
        Collider2D* inside = nullptr;
        Collider2D* best = nullptr;
        float fraction = 1;
        Vec2 normal{};
    };
    Probe ScanRay(const b2RayCastInput& input, std::uint32_t mask) const;
    static bool Meets(const Collider2D& a, const Collider2D& b);
    static bool Current(const Collider2D* c, std::uint32_t generation);
    static bool Usable(const Collider2D& c, std::uint32_t mask);

    Scene& mScene;
    std::unique_ptr<Callbacks> mCallbacks;
    std::unique_ptr<b2World> mWorld;
    b2Body* mHub = nullptr;  // the body every moving body is joined to (see Join)
    std::vector<Collider2D*> mColliders;
    // The colliders with a fixture by their object's layer (the low six bits, as a mask test
    // reads them; only 0..31 can meet a mask), each beside its fixture's box, so that a range
    // probe passes over the layers of its mask alone. Sorted again at the first probe after any
    // layer change or any fixture made or ended.
    void SortByLayer() const;
    struct LayerEntry {
        const b2AABB* box;
        const Collider2D* collider;
    };
    static constexpr std::size_t kMaskLayers = 32;
    mutable std::array<std::vector<LayerEntry>, kMaskLayers> mByLayer;
    mutable std::uint64_t mSortedLayerChanges = 0;
    mutable bool mSorted = false;
    mutable std::uint32_t mFilledLayers = 0;  // a bit for each list that is not empty
    std::vector<Rigidbody2D*> mBodies;
    std::vector<TriggerEvent> mEvents;
    std::vector<Collider2D*> mStrayColliders;  // found in another scene by the last sync pass
    std::vector<Rigidbody2D*> mStrayBodies;
    std::size_t mReshapes = 0;
    std::uint64_t mPassClock = 0;      // GameObject::transformClock() after the last collider pass
    std::uint64_t mMatrixVersion = 0;  // of the layer collision matrix the contacts were filtered by
    bool mInStep = false;
};

}  // namespace lw
