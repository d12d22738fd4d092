/*
 * Enters a rigid body into its scene's physics world on enable and takes it out on disable or
 * destruction. mWorld is null outside a world, so each later call first checks it.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace lw {

Rigidbody2D::~Rigidbody2D() {
    if (mWorld) mWorld->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    Scene* scene = gameObject()->scene();
    if (!scene) {
        Log::Error("physics", "rigid body on '" + gameObject()->name + "' has no scene; it does not move");
        return;
    }
    scene->Extension<PhysicsWorld>().Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (mWorld) mWorld->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Setting the same type again must not end the body's contacts.
    if (type == mType) return;
    mType = type;
    if (mWorld) mWorld->RefreshType(*this);
}

}  // namespace lw
