#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace lw {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// A box never gets thinner than this (a scale-0 pop-in must not make a degenerate polygon).
constexpr float kMinHalfExtent = 0.0005f;
// No solid contacts exist (every fixture is a sensor) and the only joints are the slack ones to
// the hub (see Join), so the constraint solver has nothing to work out: no passes at all.
constexpr int kVelocityIterations = 0;
constexpr int kPositionIterations = 0;
// Up to this many colliders a range probe looks at each of them (see Raycast).
constexpr std::size_t kScanLimit = 256;

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A signature of the ancestors of an object: it changes when any of them is re-parented.
std::uintptr_t parentChain(const GameObject& go) {
    std::uintptr_t sig = 0;
    for (const GameObject* p = go.parent(); p; p = p->parent())
        sig = (sig * 1000003u) ^ reinterpret_cast<std::uintptr_t>(p);
    return sig;
}

// Where a collider's box is: its shape in the frame of the body carrying it, and for a collider
// on its own static body the place of that body.
struct Placement {
    float cx = 0, cy = 0, angle = 0, hx = 0, hy = 0;
    float px = 0, py = 0, pa = 0;
};

b2PolygonShape boxShape(float hx, float hy, float cx, float cy, float angle) {
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2(cx, cy), angle);
    // Sensors only test overlap: without the polygon skin, "touching" means touching, not
    // "within 1 cm" (Box2D's skin exists for solid stacking, which the game never does).
    box.m_radius = 0;
    return box;
}

b2Filter filterFor(int layer) {
    b2Filter filter;
    // Box2D categories are 16 bits wide; queries test the full 32-bit layer bit themselves.
    filter.categoryBits = (layer >= 0 && layer < 16) ? static_cast<uint16>(1u << layer) : 0;
    filter.maskBits = 0xFFFF;
    return filter;
}

}  // namespace

// Box2D's callbacks: contacts are only buffered, never acted on, inside the step.
class PhysicsWorld::Callbacks final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Callbacks(PhysicsWorld& world) : mWorld(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Meets(*colliderOf(a), *colliderOf(b)); }
    void BeginContact(b2Contact* contact) override { mWorld.Buffer(contact, true); }
    void EndContact(b2Contact* contact) override { mWorld.Buffer(contact, false); }

private:
    PhysicsWorld& mWorld;
};

bool PhysicsWorld::Meets(const Collider2D& a, const Collider2D& b) {
    // Only pairs with a trigger make contacts (two solid colliders never interact), and only
    // where the layer collision matrix lets their layers meet. The layers are those of the last
    // sync, the ones the fixtures' filters were made from.
    return (a.isTrigger() || b.isTrigger()) && !Physics2D::GetIgnoreLayerCollision(a.mLayer, b.mLayer);
}

namespace {
// Every world alive; a scene has at most one, and there are rarely more than two scenes. Never
// destroyed: scenes kept in other statics may drop their worlds at exit, after this would be gone.
// The queries ask for the worlds of the same two scenes (active, persistent) every time: the last
// two answers are kept, and forgotten whenever a world is made or ends.
struct LiveWorlds {
    std::vector<PhysicsWorld*> all;
    std::array<std::pair<const Scene*, PhysicsWorld*>, 2> recent{};
    std::size_t older = 0;  // the slot of `recent` to give up next

    void Changed() { recent = {}; }
};
LiveWorlds& liveWorlds() {
    static auto* worlds = new LiveWorlds();
    return *worlds;
}
}  // namespace

PhysicsWorld* PhysicsWorld::Of(const Scene* scene) {
    if (!scene) return nullptr;
    LiveWorlds& live = liveWorlds();
    for (const auto& [asked, world] : live.recent)
        if (asked == scene) return world;
    PhysicsWorld* found = nullptr;
    for (PhysicsWorld* w : live.all)
        if (&w->mScene == scene) {
            found = w;
            break;
        }
    live.recent[live.older] = {scene, found};
    live.older ^= 1;
    return found;
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : mScene(scene), mCallbacks(std::make_unique<Callbacks>(*this)), mWorld(std::make_unique<b2World>(b2Vec2(0, 0))) {
    liveWorlds().all.push_back(this);
    liveWorlds().Changed();
    mMatrixVersion = Physics2D::layerCollisionVersion();
    // Moving bodies never sleep: a sleeping body misses a sensor enabled on top of it.
    mWorld->SetAllowSleeping(false);
    // Sensors have no time of impact; the sub-stepping pass would only walk the contact list.
    mWorld->SetContinuousPhysics(false);
    // Nothing carries impulses from step to step (see kVelocityIterations), and no force is ever
    // applied, so none needs clearing after a step.
    mWorld->SetWarmStarting(false);
    mWorld->SetAutoClearForces(false);
    mWorld->SetContactListener(mCallbacks.get());
    mWorld->SetContactFilter(mCallbacks.get());
    b2BodyDef hub;
    hub.type = b2_dynamicBody;
    hub.fixedRotation = true;
    hub.allowSleep = false;
    hub.gravityScale = 0;
    mHub = mWorld->CreateBody(&hub);
}

PhysicsWorld::~PhysicsWorld() {
    std::erase(liveWorlds().all, this);
    liveWorlds().Changed();
    // The scene's objects have left (OnDisable) before the scene drops its extensions. Whatever is
    // still registered moved to another scene (DontDestroyOnLoad) and goes on in that world.
    std::vector<Collider2D*> colliders = mColliders;
    std::vector<Rigidbody2D*> bodies = mBodies;
    for (Collider2D* c : colliders) {
        c->mFixture = nullptr;
        c->mBody = nullptr;
        c->mRigidbody = nullptr;
        c->mWorld = nullptr;
        ++c->mGeneration;
    }
    for (Rigidbody2D* rb : bodies) {
        rb->mBody = nullptr;
        rb->mWorld = nullptr;
    }
    mColliders.clear();
    mSorted = false;
    mBodies.clear();
    mEvents.clear();
    mWorld.reset();
    auto moved = [this](Component& c) {
        GameObject* go = c.gameObject();
        return c.IsLive() && c.enabled() && go && go->activeInHierarchy() && go->scene() && go->scene() != &mScene;
    };
    for (Rigidbody2D* rb : bodies)
        if (moved(*rb)) rb->gameObject()->scene()->Extension<PhysicsWorld>().Add(*rb);
    for (Collider2D* c : colliders)
        if (moved(*c)) c->gameObject()->scene()->Extension<PhysicsWorld>().Add(*c);
}

// --- Registration ------------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody2D& rb) {
    if (rb.mWorld) return;
    GameObject& go = *rb.gameObject();
    const Vec3 p = go.position();
    const float angle = go.rotation() * kDegToRad;
    b2BodyDef def;
    def.type = rb.mType == RigidbodyType2D::Static ? b2_staticBody : b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.angle = angle;
    def.fixedRotation = true;
    def.allowSleep = false;
    def.awake = true;
    def.gravityScale = 0;
    if (rb.mType != RigidbodyType2D::Static) def.linearVelocity.Set(rb.mVelocity.x, rb.mVelocity.y);
    rb.mBody = mWorld->CreateBody(&def);
    if (rb.mType != RigidbodyType2D::Static) Join(*rb.mBody);
    rb.mWorld = this;
    rb.mIndex = mBodies.size();
    rb.mSyncedX = p.x;
    rb.mSyncedY = p.y;
    rb.mSyncedAngle = angle;
    rb.mSyncedClock = GameObject::transformClock();
    mBodies.push_back(&rb);
    // Colliders of this object and below it that were static (or on a body further up) move over.
    for (Collider2D* c : go.GetComponentsInChildren<Collider2D>())
        if (c->mWorld == this) Reattach(*c);
}

void PhysicsWorld::Remove(Rigidbody2D& rb) {
    if (rb.mWorld != this) return;
    b2Body* body = rb.mBody;
    rb.mBody = nullptr;  // no longer found by Resolve
    // Its colliders go elsewhere now (a static body, or a body further up) so that they stay
    // visible; those of an object going inactive only leave (their own OnDisable follows).
    for (std::size_t i = 0; i < mColliders.size(); ++i) {
        Collider2D& c = *mColliders[i];
        if (c.mRigidbody != &rb) continue;
        Detach(c);
        if (Takes(c)) Attach(c, Resolve(c));
    }
    mWorld->DestroyBody(body);
    Rigidbody2D* last = mBodies.back();
    mBodies[rb.mIndex] = last;
    last->mIndex = rb.mIndex;
    mBodies.pop_back();
    rb.mWorld = nullptr;
}

void PhysicsWorld::Add(Collider2D& c) {
    if (c.mWorld) return;
    c.mWorld = this;
    c.mIndex = mColliders.size();
    mColliders.push_back(&c);
    mSorted = false;
    if (Takes(c)) Attach(c, Resolve(c));
}

void PhysicsWorld::Remove(Collider2D& c) {
    if (c.mWorld != this) return;
    Detach(c);
    Collider2D* last = mColliders.back();
    mColliders[c.mIndex] = last;
    last->mIndex = c.mIndex;
    mColliders.pop_back();
    mSorted = false;
    c.mWorld = nullptr;
}

void PhysicsWorld::Refresh(Collider2D& c) {
    if (c.mWorld != this || !c.mFixture) return;
    c.mSyncedClock = 0;  // the shape changed, not a transform: sync in full
    // The trigger flag decides which pairs make contacts: let Box2D look at the pairs again, from
    // the next step on (re-setting the transform makes that step search for new pairs).
    c.mFixture->Refilter();
    c.mBody->SetTransform(c.mBody->GetPosition(), c.mBody->GetAngle());
    SyncCollider(c);
}

void PhysicsWorld::RefreshType(Rigidbody2D& rb) {
    if (rb.mWorld != this || !rb.mBody) return;
    const bool moving = rb.mType != RigidbodyType2D::Static;
    // SetType ends the body's contacts at once: events already buffered for them are stale.
    for (Collider2D* c : mColliders)
        if (c->mRigidbody == &rb) ++c->mGeneration;
    if (b2JointEdge* hub = rb.mBody->GetJointList(); hub && !moving) mWorld->DestroyJoint(hub->joint);
    rb.mBody->SetType(moving ? b2_dynamicBody : b2_staticBody);
    if (moving && !rb.mBody->GetJointList()) Join(*rb.mBody);
    if (moving) {
        rb.mBody->SetGravityScale(0);
        rb.mBody->SetLinearVelocity(b2Vec2(rb.mVelocity.x, rb.mVelocity.y));
    }
}

void PhysicsWorld::Join(b2Body& body) {
    // Box2D solves each group of bodies linked by joints or solid contacts as an island, with its
    // own set-up and profile clock readings, and sensor contacts link nothing: every moving body
    // would be an island of its own. A joint to one hub body makes them all one island. A friction
    // joint with no force and no torque never pushes anything, so every body moves as before.
    b2FrictionJointDef def;
    def.bodyA = mHub;
    def.bodyB = &body;
    def.collideConnected = true;  // the hub has no fixtures: nothing to filter
    def.maxForce = 0;
    def.maxTorque = 0;
    mWorld->CreateJoint(&def);
}

// --- Bodies and fixtures -------------------------------------------------------------------------

bool PhysicsWorld::Takes(const Collider2D& c) const {
    const GameObject* go = c.gameObject();
    return c.IsLive() && c.enabled() && go && go->IsLive() && go->activeInHierarchy();
}

Rigidbody2D* PhysicsWorld::Resolve(const Collider2D& c) const {
    for (const GameObject* p = c.gameObject(); p; p = p->parent())
        for (const auto& comp : p->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
                rb && rb->IsLive() && rb->mBody && rb->mWorld == this)
                return rb;
    return nullptr;
}

void PhysicsWorld::Reattach(Collider2D& c) {
    const GameObject& go = *c.gameObject();
    c.mParentChain = go.parent() ? parentChain(go) : 0;
    c.mAttachDirty = false;
    if (!Takes(c)) return;
    Rigidbody2D* rb = Resolve(c);
    if (c.mFixture && rb == c.mRigidbody) return;
    Detach(c);
    Attach(c, rb);
}

namespace {
// Scale then rotation of one level of the hierarchy, as GameObject::TransformPoint does it.
Vec3 scaleRotate(const GameObject& level, Vec3 p) {
    const Vec3 s = level.localScale();
    p = {p.x * s.x, p.y * s.y, p.z * s.z};
    if (const float r = level.localRotation(); r != 0) {
        const float cs = std::cos(r * kDegToRad), sn = std::sin(r * kDegToRad);
        p = {p.x * cs - p.y * sn, p.x * sn + p.y * cs, p.z};
    }
    return p;
}

// The world-space vector from `owner`'s origin to the point `local` of `go` (owner or one of its
// descendants). Translations above the owner never enter, so the result does not drift by
// rounding while the body carries them around.
Vec3 fromOwner(const GameObject& go, const GameObject& owner, Vec3 local) {
    Vec3 p = local;
    for (const GameObject* o = &go; o && o != &owner; o = o->parent()) p = scaleRotate(*o, p) + o->localPosition();
    for (const GameObject* a = &owner; a; a = a->parent()) p = scaleRotate(*a, p);
    return p;
}

// The latest transform change that can move a collider's box within the frame of its body (the
// whole world for a collider on its own static body): any change from its object up to the
// body's object, and from there up only what scales, turns or re-parents (see placementOf).
std::uint64_t placementStamp(const GameObject& go, const Rigidbody2D* rb) {
    const GameObject* owner = rb ? rb->gameObject() : nullptr;
    std::uint64_t stamp = 0;
    const GameObject* o = &go;
    for (; o && o != owner; o = o->parent()) stamp = std::max(stamp, o->transformStamp());
    for (; o; o = o->parent()) stamp = std::max(stamp, o->frameStamp());
    return stamp;
}

// The latest transform change that can move an object in the world.
std::uint64_t worldStamp(const GameObject& go) {
    std::uint64_t stamp = 0;
    for (const GameObject* o = &go; o; o = o->parent()) stamp = std::max(stamp, o->transformStamp());
    return stamp;
}

Placement placementOf(const Collider2D& c, const Rigidbody2D* rb, Vec2 shapeSize) {
    const GameObject& go = *c.gameObject();
    const Vec3 scale = go.lossyScale();
    const Vec3 offset(c.offset().x, c.offset().y, 0);
    const float angle = go.rotation() * kDegToRad;
    Placement p;
    p.hx = std::max(std::fabs(shapeSize.x * scale.x) * 0.5f, kMinHalfExtent);
    p.hy = std::max(std::fabs(shapeSize.y * scale.y) * 0.5f, kMinHalfExtent);
    if (rb) {
        // In the frame of the body, whose place is its object's origin and rotation.
        const GameObject& owner = *rb->gameObject();
        const Vec3 d = fromOwner(go, owner, offset);
        const float bodyAngle = owner.rotation() * kDegToRad;
        if (bodyAngle == 0) {
            p.cx = d.x;
            p.cy = d.y;
        } else {
            const float cs = std::cos(bodyAngle), sn = std::sin(bodyAngle);
            p.cx = cs * d.x + sn * d.y;
            p.cy = -sn * d.x + cs * d.y;
        }
        p.angle = angle - bodyAngle;
    } else {
        const Vec3 center = go.TransformPoint(offset);
        p.px = center.x;
        p.py = center.y;
        p.pa = angle;
    }
    return p;
}
}  // namespace

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
    GameObject& go = *c.gameObject();
    const Placement p = placementOf(c, rb, c.ShapeSize());
    b2Body* body = nullptr;
    if (rb) {
        body = rb->mBody;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.px, p.py);
        def.angle = p.pa;
        body = mWorld->CreateBody(&def);
    }
    const b2PolygonShape box = boxShape(p.hx, p.hy, p.cx, p.cy, p.angle);
    b2FixtureDef def;
    def.shape = &box;
    def.isSensor = true;
    def.density = 0;
    def.filter = filterFor(go.layer);
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.mRigidbody = rb;
    c.mBody = body;
    c.mFixture = body->CreateFixture(&def);
    mSorted = false;  // the probes' lists point at the fixtures' boxes
    c.mCenterX = p.cx;
    c.mCenterY = p.cy;
    c.mAngle = p.angle;
    c.mHalfX = p.hx;
    c.mHalfY = p.hy;
    c.mPlaceX = p.px;
    c.mPlaceY = p.py;
    c.mPlaceAngle = p.pa;
    c.mLayer = go.layer;
    c.mParentChain = go.parent() ? parentChain(go) : 0;
    c.mAttachDirty = false;
}

void PhysicsWorld::Detach(Collider2D& c) {
    if (!c.mFixture) return;
    // Box2D ends the fixture's contacts here (EndContact outside the step: not buffered, so no
    // OnTriggerExit2D), and the bumped generation makes events already buffered for it stale.
    c.mBody->DestroyFixture(c.mFixture);
    if (!c.mRigidbody) mWorld->DestroyBody(c.mBody);
    c.mFixture = nullptr;
    c.mBody = nullptr;
    c.mRigidbody = nullptr;
    ++c.mGeneration;
    mSorted = false;
}

bool PhysicsWorld::UpToDate(const Collider2D& c, bool anyMoved) const {
    // Most colliders have not changed since the last pass: tiles stand still, and a unit's box
    // rides its body without changing shape. Re-parenting bumps the stamps too. (A destroyed
    // collider counts as up to date: it waits for its OnDisable where it is.)
    const GameObject& go = *c.gameObject();
    return c.mFixture && !c.mAttachDirty && go.layer == c.mLayer && go.scene() == &mScene &&
           (!anyMoved || placementStamp(go, c.mRigidbody) <= c.mSyncedClock);
}

void PhysicsWorld::SyncColliders() {
    // No transform has changed anywhere since the last pass (the first step of a frame often
    // follows the frame's own pass): only layers and new colliders need a look.
    const bool anyMoved = GameObject::transformClock() != mPassClock;
    for (std::size_t i = 0; i < mColliders.size(); ++i)
        if (Collider2D& c = *mColliders[i]; !UpToDate(c, anyMoved)) SyncCollider(c);
    mPassClock = GameObject::transformClock();
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    if (!c.IsLive()) return;  // destroyed: queries and events skip it until its OnDisable
    const GameObject& go = *c.gameObject();
    if (go.scene() != &mScene) mStrayColliders.push_back(&c);
    c.mSyncedClock = GameObject::transformClock();
    if (c.mAttachDirty || (go.parent() ? parentChain(go) : 0) != c.mParentChain) Reattach(c);
    if (!c.mFixture) {
        if (Takes(c)) Attach(c, Resolve(c));
        return;
    }
    const Placement p = placementOf(c, c.mRigidbody, c.ShapeSize());
    if (!c.mRigidbody && (p.px != c.mPlaceX || p.py != c.mPlaceY || p.pa != c.mPlaceAngle)) {
        c.mBody->SetTransform(b2Vec2(p.px, p.py), p.pa);
        c.mPlaceX = p.px;
        c.mPlaceY = p.py;
        c.mPlaceAngle = p.pa;
    }
    if (p.cx != c.mCenterX || p.cy != c.mCenterY || p.angle != c.mAngle || p.hx != c.mHalfX || p.hy != c.mHalfY) {
        // Reshaped in place, so the fixture and its contacts live on: no second enter while the
        // pair still overlaps. Re-setting the transform refreshes the broad-phase box.
        *static_cast<b2PolygonShape*>(c.mFixture->GetShape()) = boxShape(p.hx, p.hy, p.cx, p.cy, p.angle);
        ++mReshapes;
        c.mBody->SetTransform(c.mBody->GetPosition(), c.mBody->GetAngle());
        c.mCenterX = p.cx;
        c.mCenterY = p.cy;
        c.mAngle = p.angle;
        c.mHalfX = p.hx;
        c.mHalfY = p.hy;
    }
    if (go.layer != c.mLayer) {
        c.mFixture->SetFilterData(filterFor(go.layer));
        c.mLayer = go.layer;
    }
}

// --- Sync and step -----------------------------------------------------------------------------

void PhysicsWorld::MigrateStrays() {
    // Objects moved to another scene (DontDestroyOnLoad, re-parenting) go on in that scene's world.
    if (mStrayColliders.empty() && mStrayBodies.empty()) return;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    colliders.swap(mStrayColliders);
    bodies.swap(mStrayBodies);
    for (Collider2D* c : colliders) Remove(*c);
    for (Rigidbody2D* rb : bodies) Remove(*rb);
    for (Rigidbody2D* rb : bodies)
        if (Scene* s = rb->gameObject()->scene()) s->Extension<PhysicsWorld>().Add(*rb);
    for (Collider2D* c : colliders)
        if (Scene* s = c->gameObject()->scene()) s->Extension<PhysicsWorld>().Add(*c);
}

void PhysicsWorld::PushBodies(bool withVelocity) {
    for (Rigidbody2D* rb : mBodies) {
        if (!rb->IsLive()) {
            // Destroyed, gone at the end of the frame: its colliders stop where they are.
            if (withVelocity) rb->mBody->SetLinearVelocity(b2Vec2(0, 0));
            continue;
        }
        const GameObject& go = *rb->gameObject();
        if (go.scene() != &mScene) mStrayBodies.push_back(rb);
        if (worldStamp(go) <= rb->mSyncedClock) {
            if (withVelocity && rb->mType != RigidbodyType2D::Static)
                rb->mBody->SetLinearVelocity(b2Vec2(rb->mVelocity.x, rb->mVelocity.y));
            continue;
        }
        rb->mSyncedClock = GameObject::transformClock();
        const Vec3 p = go.position();
        const float angle = go.rotation() * kDegToRad;
        if (p.x != rb->mSyncedX || p.y != rb->mSyncedY || angle != rb->mSyncedAngle) {
            rb->mBody->SetTransform(b2Vec2(p.x, p.y), angle);
            rb->mSyncedX = p.x;
            rb->mSyncedY = p.y;
            rb->mSyncedAngle = angle;
        }
        if (withVelocity && rb->mType != RigidbodyType2D::Static)
            rb->mBody->SetLinearVelocity(b2Vec2(rb->mVelocity.x, rb->mVelocity.y));
    }
}

void PhysicsWorld::PullBodies() {
    for (Rigidbody2D* rb : mBodies) {
        if (!rb->IsLive() || rb->mType == RigidbodyType2D::Static) continue;
        const b2Vec2& p = rb->mBody->GetPosition();
        if (p.x == rb->mSyncedX && p.y == rb->mSyncedY) continue;
        GameObject& go = *rb->gameObject();
        // Depth stays as the object had it: game code sets z from y itself.
        go.SetPosition(Vec3(p.x, p.y, go.position().z));
        const Vec3 now = go.position();
        rb->mSyncedX = now.x;
        rb->mSyncedY = now.y;
        rb->mSyncedClock = GameObject::transformClock();  // the body's own move is synced already
    }
}

void PhysicsWorld::SyncTransforms() {
    mStrayColliders.clear();  // only what this pass finds (no game code runs until it is used)
    mStrayBodies.clear();
    PushBodies(false);
    SyncColliders();
    MigrateStrays();
}

void PhysicsWorld::Step(float dt) {
    if (mWorld->IsLocked()) {
        Log::Error("physics", "Step called from inside a Box2D callback; ignored");
        return;
    }
    mStrayColliders.clear();
    mStrayBodies.clear();
    PushBodies(true);
    SyncColliders();
    MigrateStrays();
    if (mMatrixVersion != Physics2D::layerCollisionVersion()) RefilterAll();
    mInStep = true;
    mWorld->Step(dt, kVelocityIterations, kPositionIterations);
    mInStep = false;
    PullBodies();
}

void PhysicsWorld::RefilterAll() {
    mMatrixVersion = Physics2D::layerCollisionVersion();
    // Box2D asks the contact filter again about every contact of a re-filtered fixture in this
    // step (ending those now ignored); re-setting the transform makes it look for new pairs.
    for (Collider2D* c : mColliders) {
        if (!c->mFixture) continue;
        c->mFixture->Refilter();
        c->mBody->SetTransform(c->mBody->GetPosition(), c->mBody->GetAngle());
    }
}

void PhysicsWorld::Buffer(b2Contact* contact, bool begin) {
    // Outside the step Box2D ends contacts because a fixture or body is going away (a collider
    // disabled, deactivated or destroyed): those end silently.
    if (!mInStep) return;
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    mEvents.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), a->mGeneration, b->mGeneration, begin});
}

// --- Trigger callbacks -----------------------------------------------------------------------------

namespace {
// Every live component of the object hears it (disabled ones too, as in the engine the game was
// written for: a script may enable itself in response); stops if the object goes away meanwhile.
void callObject(GameObject& go, Collider2D& other, bool begin) {
    const std::size_t count = go.components().size();  // components added meanwhile wait
    for (std::size_t i = 0; i < count; ++i) {
        if (!go.IsLive() || !go.activeInHierarchy()) return;
        Component* comp = go.components()[i].get();
        if (!comp->IsLive()) continue;
        if (begin)
            comp->OnTriggerEnter2D(&other);
        else
            comp->OnTriggerExit2D(&other);
    }
}

// One side of a contact: the collider's object, and the object of its rigid body when that is an
// ancestor.
void callSide(Collider2D& self, Rigidbody2D* body, Collider2D& other, bool begin) {
    GameObject* go = self.gameObject();
    callObject(*go, other, begin);
    if (body && body->IsLive() && body->gameObject() != go) callObject(*body->gameObject(), other, begin);
}
}  // namespace

bool PhysicsWorld::Current(const Collider2D* c, std::uint32_t generation) {
    return c && c->IsLive() && c->enabled() && c->mFixture && c->mGeneration == generation &&
           c->gameObject()->activeInHierarchy();
}

void PhysicsWorld::DeliverTriggerEvents() {
    std::vector<TriggerEvent> events;
    events.swap(mEvents);
    for (const TriggerEvent& e : events) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        // A contact whose collider an earlier callback disabled, deactivated or destroyed is gone.
        if (!Current(a, e.generationA) || !Current(b, e.generationB)) continue;
        Rigidbody2D* bodyA = a->mRigidbody;
        Rigidbody2D* bodyB = b->mRigidbody;
        callSide(*a, bodyA, *b, e.begin);
        // Both sides hear of a contact that happened, whatever Box2D's order; `a` may have been
        // disabled or destroyed by its own callback (it stays valid until the end of the frame).
        callSide(*b, bodyB, *a, e.begin);
    }
}

// --- Queries -----------------------------------------------------------------------------------

bool PhysicsWorld::Usable(const Collider2D& c, std::uint32_t mask) {
    // Cheapest tests first. Destroying an object kills its components, so the collider's own
    // liveness covers its object's.
    const GameObject* go = c.gameObject();
    return c.mFixture && c.enabled() && (c.categoryBits() & mask) != 0 && go->activeInHierarchy() && c.IsLive();
}

namespace {
struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    std::uint32_t mask = 0;
    bool all = false;
    std::vector<Collider2D*>* out = nullptr;
    Collider2D* first = nullptr;
    bool (*usable)(const Collider2D&, std::uint32_t) = nullptr;

    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        if (!usable(*c, mask) || !f->TestPoint(point)) return true;
        if (!all) {
            first = c;
            return false;
        }
        out->push_back(c);
        return true;
    }
};

// Ray casts run on the broad phase itself rather than through b2World::RayCast: that one works
// out every fixture's hit before its callback may say the fixture is not wanted, and a unit's
// probe along its lane crosses the lane's tiles and the units of its own side. Here the mask
// comes first. The tree is walked in the same order, so the same hits come out.
struct MaskedRay {
    const b2BroadPhase* broadPhase = nullptr;
    std::uint32_t mask = 0;
    bool (*usable)(const Collider2D&, std::uint32_t) = nullptr;

    /// The proxy's fixture when the query wants its collider, else nullptr.
    const b2FixtureProxy* Wanted(int32 proxyId) const {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        return usable(*colliderOf(proxy->fixture), mask) ? proxy : nullptr;
    }
    /// The fixture's hit on the segment within input.maxFraction, as b2World::RayCast reports it.
    static bool Hit(const b2FixtureProxy& proxy, const b2RayCastInput& input, b2Vec2& point, b2RayCastOutput& out) {
        if (!proxy.fixture->RayCast(&out, input, proxy.childIndex)) return false;
        point = (1.0f - out.fraction) * input.p1 + out.fraction * input.p2;
        return true;
    }
};

// The nearest hit, or the first collider (in the tree order of a point query) that contains the
// origin, which Box2D's ray cast does not report and which wins over any hit.
struct NearestRay final : MaskedRay {
    b2Vec2 origin;
    Collider2D* inside = nullptr;
    Collider2D* best = nullptr;
    b2Vec2 normal;
    float fraction = 1;

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const b2FixtureProxy* proxy = Wanted(proxyId);
        if (!proxy) return input.maxFraction;  // not this one; go on
        if (proxy->fixture->TestPoint(origin)) {
            inside = colliderOf(proxy->fixture);
            return 0;  // done: nothing beats it
        }
        b2RayCastOutput out;
        if (!proxy->fixture->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        // Box2D reports in no particular order: keep the nearest (the first of equals).
        if (!best || out.fraction < fraction) {
            best = colliderOf(proxy->fixture);
            normal = out.normal;
            fraction = out.fraction;
        }
        return fraction;
    }
};

struct AllRay final : MaskedRay {
    float length = 0;
    std::size_t skipFrom = 0;  // hits before this index are colliders containing the start
    std::vector<RaycastHit2D>* out = nullptr;

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const b2FixtureProxy* proxy = Wanted(proxyId);
        b2RayCastOutput ray;
        b2Vec2 p;
        if (!proxy || !Hit(*proxy, input, p, ray)) return input.maxFraction;
        Collider2D* c = colliderOf(proxy->fixture);
        for (std::size_t i = skipFrom; i < out->size(); ++i)
            if ((*out)[i].collider == c) return 1;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = {p.x, p.y};
        hit.normal = {ray.normal.x, ray.normal.y};
        hit.fraction = ray.fraction;
        hit.distance = ray.fraction * length;
        out->push_back(hit);
        return 1;  // keep going: every hit
    }
};

struct CircleQuery final : b2QueryCallback {
    b2CircleShape circle;
    std::uint32_t mask = 0;
    bool (*usable)(const Collider2D&, std::uint32_t) = nullptr;
    std::vector<Collider2D*>* out = nullptr;

    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = colliderOf(f);
        if (!usable(*c, mask)) return true;
        b2Transform identity;
        identity.SetIdentity();
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) out->push_back(c);
        return true;
    }
};

b2AABB pointBox(b2Vec2 p) {
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    return box;
}
}  // namespace

void PhysicsWorld::SortByLayer() const {
    for (std::vector<LayerEntry>& layer : mByLayer) layer.clear();
    mFilledLayers = 0;
    for (const Collider2D* c : mColliders) {
        const auto low = static_cast<unsigned>(static_cast<int>(c->gameObject()->layer)) & 63u;
        if (low < kMaskLayers && c->mFixture) {
            mByLayer[low].push_back({&c->mFixture->GetAABB(0), c});
            mFilledLayers |= 1u << low;
        }
    }
    mSortedLayerChanges = LayerIndex::changes();
    mSorted = true;
}

PhysicsWorld::Probe PhysicsWorld::ScanRay(const b2RayCastInput& input, std::uint32_t mask) const {
    // A probe is short and its mask leaves out most colliders (tiles, the prober's own side), so
    // a pass over the colliders of its layers beats a walk of the whole tree. The order of the
    // pass is not the tree's: when two colliders tie, the tree decides, so any order gives the
    // same answer.
    if (!mSorted || mSortedLayerChanges != LayerIndex::changes()) SortByLayer();
    const float slack = 0.01f;  // the box test only sorts out; the tests that decide are Box2D's own
    const b2Vec2 lo = b2Min(input.p1, input.p2) - b2Vec2(slack, slack);
    const b2Vec2 hi = b2Max(input.p1, input.p2) + b2Vec2(slack, slack);
    Probe probe;
    // Layers beyond 63 wrap around and may be in a list; Usable turns them away (no category bit).
    // Most masks name nearly every layer ("all but mine"), most layers hold nothing.
    for (std::uint32_t bits = mask & mFilledLayers; bits != 0; bits &= bits - 1) {
        for (const auto& [boxOf, c] : mByLayer[static_cast<std::size_t>(std::countr_zero(bits))]) {
            const b2AABB& box = *boxOf;
            if (box.lowerBound.y > hi.y || box.upperBound.y < lo.y || box.lowerBound.x > hi.x || box.upperBound.x < lo.x)
                continue;
            if (!Usable(*c, mask)) continue;
            const b2Fixture* f = c->mFixture;
            if (f->TestPoint(input.p1)) {
                if (probe.inside) return {.tie = true};
                probe.inside = const_cast<Collider2D*>(c);
                continue;
            }
            if (probe.inside) continue;  // a collider around the origin beats any hit
            b2RayCastOutput out;
            if (!f->RayCast(&out, input, 0)) continue;
            if (probe.best && out.fraction == probe.fraction) {
                probe.tie = true;
            } else if (!probe.best || out.fraction < probe.fraction) {
                probe.best = const_cast<Collider2D*>(c);
                probe.fraction = out.fraction;
                probe.normal = {out.normal.x, out.normal.y};
                probe.tie = false;
            }
        }
    }
    if (probe.inside) probe.tie = false;
    return probe;
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 dir, float distance, std::uint32_t mask, RaycastHit2D& hit) const {
    const b2Vec2 o(origin.x, origin.y);
    const auto insideHit = [&](Collider2D* c) {
        hit = RaycastHit2D{};
        hit.collider = c;
        hit.point = origin;
        hit.normal = dir * -1.0f;
        return true;
    };
    if (!(distance > 0) || (dir.x == 0 && dir.y == 0)) {
        // No segment: only a collider containing the origin counts.
        PointQuery inside;
        inside.point = o;
        inside.mask = mask;
        inside.usable = &Usable;
        mWorld->QueryAABB(&inside, pointBox(o));
        return inside.first && insideHit(inside.first);
    }
    b2RayCastInput input;
    input.p1 = o;
    input.p2.Set(origin.x + dir.x * distance, origin.y + dir.y * distance);
    input.maxFraction = 1;
    // A pass over every collider beats the tree's walk in a world of a battle's size, not in a
    // much bigger one; both give the same answer.
    Probe probe = mColliders.size() <= kScanLimit ? ScanRay(input, mask) : Probe{.tie = true};
    if (probe.tie) {
        NearestRay ray;
        ray.broadPhase = &mWorld->GetContactManager().m_broadPhase;
        ray.mask = mask;
        ray.usable = &Usable;
        ray.origin = o;
        ray.broadPhase->RayCast(&ray, input);
        probe = {.inside = ray.inside, .best = ray.best, .fraction = ray.fraction, .normal = {ray.normal.x, ray.normal.y}};
    }
    if (probe.inside) return insideHit(probe.inside);
    if (!probe.best) return false;
    const b2Vec2 point = (1.0f - probe.fraction) * input.p1 + probe.fraction * input.p2;
    hit = RaycastHit2D{};
    hit.collider = probe.best;
    hit.point = {point.x, point.y};
    hit.normal = probe.normal;
    hit.fraction = probe.fraction;
    hit.distance = probe.fraction * distance;
    return true;
}

void PhysicsWorld::LinecastAll(Vec2 start, Vec2 end, std::uint32_t mask, std::vector<RaycastHit2D>& out) const {
    const b2Vec2 s(start.x, start.y);
    const Vec2 delta = end - start;
    const float length = delta.Length();
    const Vec2 dir = length > 0 ? delta * (1.0f / length) : Vec2{};
    std::vector<Collider2D*> containing;
    PointQuery inside;
    inside.point = s;
    inside.mask = mask;
    inside.all = true;
    inside.out = &containing;
    inside.usable = &Usable;
    mWorld->QueryAABB(&inside, pointBox(s));
    const std::size_t first = out.size();
    for (Collider2D* c : containing) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = start;
        hit.normal = dir * -1.0f;
        out.push_back(hit);
    }
    if (length <= 0) return;
    AllRay ray;
    ray.broadPhase = &mWorld->GetContactManager().m_broadPhase;
    ray.mask = mask;
    ray.usable = &Usable;
    ray.length = length;
    ray.skipFrom = first;
    ray.out = &out;
    b2RayCastInput input;
    input.p1 = s;
    input.p2.Set(end.x, end.y);
    input.maxFraction = 1;
    ray.broadPhase->RayCast(&ray, input);
}

void PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask,
                                    std::vector<Collider2D*>& out) const {
    const float r = radius > 0 ? radius : 0;
    CircleQuery query;
    query.circle.m_p.Set(center.x, center.y);
    query.circle.m_radius = r;
    query.mask = mask;
    query.usable = &Usable;
    query.out = &out;
    b2AABB box;
    box.lowerBound.Set(center.x - r, center.y - r);
    box.upperBound.Set(center.x + r, center.y + r);
    mWorld->QueryAABB(&query, box);
}

void PhysicsWorld::OverlapPointAll(Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) const {
    PointQuery query;
    query.point.Set(point.x, point.y);
    query.mask = mask;
    query.all = true;
    query.out = &out;
    query.usable = &Usable;
    mWorld->QueryAABB(&query, pointBox(query.point));
}

}  // namespace lw
