/*
 * Ties a collider to the physics world of its scene: OnEnable joins it, OnDisable or the
 * destructor leaves it, and the setters ask for a refresh while mWorld is set. Point tests use the
 * Box2D fixture, while bounds() and attachedRigidbody() read the objects directly, so the two can
 * differ until the next sync.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace lw {

Collider2D::~Collider2D() {
    // Normally gone already (OnDisable runs before an object is deleted).
    if (mWorld) mWorld->Remove(*this);
}

void Collider2D::OnEnable() {
    Scene* scene = gameObject()->scene();
    if (!scene) {
        Log::Error("physics", "collider on '" + gameObject()->name + "' has no scene; it takes no part");
        return;
    }
    scene->Extension<PhysicsWorld>().Add(*this);
}

void Collider2D::OnDisable() {
    if (mWorld) mWorld->Remove(*this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (value == mIsTrigger) return;
    mIsTrigger = value;
    if (mWorld) mWorld->Refresh(*this);
}

void Collider2D::SetOffset(Vec2 value) {
    if (value == mOffset) return;
    mOffset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (mWorld) mWorld->Refresh(*this);
}

// Searched afresh on each call, not taken from mRigidbody. A body that is not live or not
// simulated is passed over, and the walk goes on to the parent.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const GameObject* p = gameObject(); p; p = p->parent())
        for (const auto& comp : p->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->IsLive() && rb->simulated()) return rb;
    return nullptr;
}

Bounds2D Collider2D::bounds() const {
    const GameObject& go = *gameObject();
    const Vec3 scale = go.lossyScale();
    const Vec2 size = ShapeSize();
    const float hx = std::fabs(size.x * scale.x) * 0.5f;
    const float hy = std::fabs(size.y * scale.y) * 0.5f;
    const float angle = go.rotation() * std::numbers::pi_v<float> / 180.0f;
    // Projects the rotated half sizes onto the world axes. A 4 x 2 box at 90 degrees has cs 0 and
    // sn 1, so the result is 2 x 4. The absolute values keep the size positive under mirrored
    // scale.
    const float cs = std::fabs(std::cos(angle)), sn = std::fabs(std::sin(angle));
    const Vec3 center = go.TransformPoint(Vec3(mOffset.x, mOffset.y, 0));
    return {center.xy(), {2 * (cs * hx + sn * hy), 2 * (sn * hx + cs * hy)}};
}

bool Collider2D::simulated() const { return mFixture != nullptr && IsLive(); }

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!simulated() || !gameObject()->activeInHierarchy()) return false;
    return mFixture->TestPoint(b2Vec2(point.x, point.y));
}

std::uint32_t Collider2D::categoryBits() const {
    const int layer = gameObject()->layer;
    // The range is tested before the shift because shifting by a negative count, or by 32 or more,
    // is undefined.
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}

}  // namespace lw
