#pragma once
// Base of the 2D colliders: the part of an object that physics queries find and that trigger
// contacts are made of. The game only uses boxes (BoxCollider2D); the base carries the box
// geometry and its Box2D fixture.
//
// Semantics (the contract the game relies on, tested in tests/engine/physics):
// - A collider takes part while it is enabled and its object is active in the hierarchy and not
//   destroyed. Disabling it, deactivating or destroying its object takes it out of queries at
//   once and ends its contacts silently: no OnTriggerExit2D is sent for them (the behaviour of
//   the engine the game was written for). Enabled again, it can enter again.
// - Its body is the Rigidbody2D on its own object or on the nearest ancestor (an enabled one);
//   without one it is a static collider. It moves with that body.
// - Every collider is a Box2D sensor: nothing pushes anything. A pair of colliders makes a
//   contact only when at least one of the two is a trigger, at least one of them is carried by a
//   moving (Dynamic or Kinematic) Rigidbody2D, and the layer collision matrix lets their layers
//   meet (Physics2D::IgnoreLayerCollision). Two solid colliders never interact.
// - A contact reaches OnTriggerEnter2D / OnTriggerExit2D of every live component (disabled ones
//   too, so a script can enable itself in response) of both colliders' objects, and of the
//   object of each one's Rigidbody2D when that is an ancestor; after the physics step, once per
//   contact, the next enter only after an exit (or after the collider was out of the world).
//   A contact whose collider an earlier callback of the same step disabled, deactivated or
//   destroyed is not delivered.
// - Geometry: the box of `size` centred on `offset`, both in the object's frame, so they follow
//   the object's lossy scale and rotation. Setters apply at once; transform changes (position,
//   scale, parent) are picked up at the next sync (see Physics2D::SyncTransforms). Reshaping a
//   collider keeps its contacts: no second enter while the pair still overlaps.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace lw {

class PhysicsWorld;
class Rigidbody2D;

/// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 center;
    Vec2 size;
    Vec2 extents() const { return size * 0.5f; }
    Vec2 min() const { return center - extents(); }
    Vec2 max() const { return center + extents(); }
    bool Contains(Vec2 p) const { return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y; }
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    /// A trigger reports contacts (OnTriggerEnter2D / OnTriggerExit2D) with any collider.
    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool value);
    /// Centre of the shape in the object's frame (scaled and rotated with the object).
    Vec2 offset() const { return mOffset; }
    void SetOffset(Vec2 value);

    /// The Rigidbody2D this collider moves with (own object or nearest ancestor), or nullptr for a
    /// static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// World-space box around the shape, from the object's current transform.
    Bounds2D bounds() const;
    /// Whether the world point lies in the shape (edges included), as the physics world has it.
    /// False while the collider takes no part (disabled, inactive, destroyed).
    bool OverlapPoint(Vec2 point) const;
    /// True while the collider is in its physics world (enabled, object active, not destroyed).
    bool simulated() const;

    /// The category of this collider for query masks: the bit 1 << layer of its object, read
    /// now (0 for a layer outside 0..31). Box2D's own 16-bit category gets the layers 0..15.
    std::uint32_t categoryBits() const;

    /// Joins the physics world of the object's scene (visible to queries at once).
    void OnEnable() final;
    /// Leaves it: out of queries at once, contacts end without OnTriggerExit2D.
    void OnDisable() final;

protected:
    /// Size of the shape in the object's frame, before scale.
    virtual Vec2 ShapeSize() const = 0;
    /// A subclass calls this when its shape parameters changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool mIsTrigger = false;
    Vec2 mOffset{};

    // Physics-world bookkeeping (owned by PhysicsWorld). The first five are read at every sync
    // pass, so they sit together.
    b2Fixture* mFixture = nullptr;
    Rigidbody2D* mRigidbody = nullptr;  // the body carrying the fixture, or nullptr (own static body)
    std::uint64_t mSyncedClock = 0;     // GameObject::transformClock() at the last full sync
    int mLayer = -1;                    // the layer the fixture was filtered by
    bool mAttachDirty = true;           // re-resolve the body at the next sync
    PhysicsWorld* mWorld = nullptr;
    std::size_t mIndex = 0;           // slot in the world's collider list
    b2Body* mBody = nullptr;          // the Box2D body the fixture is on
    std::uint32_t mGeneration = 0;    // bumped whenever the fixture goes: old contacts are stale
    std::uintptr_t mParentChain = 0;  // signature of the ancestors when the body was resolved
    // Geometry as last given to Box2D (shape in the body's frame, or the static body's place).
    float mCenterX = 0, mCenterY = 0, mAngle = 0, mHalfX = 0, mHalfY = 0;
    float mPlaceX = 0, mPlaceY = 0, mPlaceAngle = 0;
};

}  // namespace lw
