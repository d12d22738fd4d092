#include "engine/physics/PhysicsModule.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace lw {
namespace {
PhysicsWorld* worldOf(Scene* scene) { return PhysicsWorld::Of(scene); }
}  // namespace

void PhysicsModule::BeginFrame() { Physics2D::SyncTransforms(); }

void PhysicsModule::FixedStep(float dt) {
    // Every world steps before any callback runs, so a callback sees both worlds after the step.
    if (PhysicsWorld* w = worldOf(SceneManager::ActiveScene())) w->Step(dt);
    if (PhysicsWorld* w = worldOf(SceneManager::PersistentScene())) w->Step(dt);
    // Looked up again: a callback may have created a world (a collider enabled in a new place).
    if (PhysicsWorld* w = worldOf(SceneManager::ActiveScene())) w->DeliverTriggerEvents();
    if (PhysicsWorld* w = worldOf(SceneManager::PersistentScene())) w->DeliverTriggerEvents();
}

}  // namespace lw
