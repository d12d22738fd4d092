#pragma once
// A body that moves its object by velocity, on the physics clock (scaled game time, one move per
// fixed step of 0.02 s). The colliders of its object and of its descendants (down to the next
// Rigidbody2D) move with it.
//
// Body types, as Box2D gets them:
// - Dynamic and Kinematic both become Box2D dynamic bodies with gravity scale 0, fixed rotation
//   and no sleep. Since every collider is a sensor nothing ever pushes them, so the two behave
//   alike: the velocity is all that moves them (and game code setting the position). Being
//   dynamic is what lets a moving trigger meet a standing collider (Box2D only makes contacts
//   where one body is dynamic) and keeping them awake is what lets a collider enabled on top of a
//   standing body still meet it.
// - Static becomes a Box2D static body: it ignores its velocity and meets only moving bodies,
//   like a collider without any Rigidbody2D.
// After each step the body's position goes back to its object as a world position; the depth z
// stays as the object had it (game code sets z from y). A body below another moving body moves on
// its own in world space, as in the engine the game was written for.
// A disabled Rigidbody2D (or one on an inactive object) counts as absent: its colliders become
// static ones, or join an enabled Rigidbody2D further up.

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace lw {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(RigidbodyType2D type) : mType(type) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return mType; }
    /// Changes the body type at once. Contacts of the body end silently and are made again at the
    /// next step where they still hold.
    void SetBodyType(RigidbodyType2D type);

    /// World units per second of scaled game time.
    Vec2 velocity() const { return mVelocity; }
    /// Takes effect from the next physics step (Box2D gets it at the start of each step); a
    /// Static body keeps it but does not move. Box2D caps a step's move at 2 units (100 units/s at
    /// the fixed step).
    void SetVelocity(Vec2 value) { mVelocity = value; }

    /// True while the body is in its physics world (enabled, object active, not destroyed).
    bool simulated() const { return mBody != nullptr; }

    /// Creates the Box2D body at the object's place; colliders of the subtree move onto it.
    void OnEnable() final;
    /// Destroys the body; its colliders become static (or join a body further up).
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    RigidbodyType2D mType = RigidbodyType2D::Dynamic;
    Vec2 mVelocity{};

    // Physics-world bookkeeping (owned by PhysicsWorld).
    PhysicsWorld* mWorld = nullptr;
    std::size_t mIndex = 0;
    b2Body* mBody = nullptr;
    float mSyncedX = 0, mSyncedY = 0, mSyncedAngle = 0;  // object transform as last given to Box2D
    std::uint64_t mSyncedClock = 0;                       // GameObject::transformClock() at that time
};

}  // namespace lw
