// Box colliders: geometry from size, offset and the object's transform, and their life in the world.
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace lw::physics_test {
namespace {

class BoxCollider2DTest : public PhysicsTest {};

TEST_F(BoxCollider2DTest, BoundsFollowSizeOffsetAndScale) {
    Box b = MakeBox("hero", {.position = {2, 1}, .size = {0.5f, 1}});
    b.collider->SetOffset({0.2f, 0.5f});
    b.object->SetLocalScale({2, -3, 1});  // a mirrored figure keeps a positive size
    // Read before SyncTransforms, so bounds() has to follow the transform by itself. The offset is
    // scaled with its sign and the size without it: centre x = 2 + 0.2 * 2 = 2.4, y = 1 - 0.5 * 3
    // = -0.5, size 1 by 3.
    const Bounds2D bounds = b.collider->bounds();
    EXPECT_NEAR(bounds.center.x, 2.4f, 1e-5f);
    EXPECT_NEAR(bounds.center.y, -0.5f, 1e-5f);
    EXPECT_NEAR(bounds.size.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.size.y, 3.0f, 1e-5f);
    EXPECT_TRUE(bounds.Contains({2.8f, 0.9f}));
    Physics2D::SyncTransforms();
    EXPECT_TRUE(b.collider->OverlapPoint({2.8f, 0.9f}));
    // The box reaches up to y = -0.5 + 1.5 = 1, so 0.9 is inside and 1.1 is outside.
    EXPECT_FALSE(b.collider->OverlapPoint({2.8f, 1.1f}));
}

TEST_F(BoxCollider2DTest, DefaultIsAUnitSolidBox) {
    Box b = MakeBox("tile", {});
    EXPECT_EQ(b.collider->size(), Vec2(1, 1));
    EXPECT_FALSE(b.collider->isTrigger());
    EXPECT_EQ(b.collider->offset(), Vec2(0, 0));
    EXPECT_EQ(b.collider->attachedRigidbody(), nullptr);
    EXPECT_TRUE(b.collider->simulated());
}

TEST_F(BoxCollider2DTest, ScaleZeroKeepsATinyBox) {
    // A pop-in tween starts from scale 0.
    Box b = MakeBox("popup", {.position = {1, 1}});
    b.object->SetLocalScale({0, 0, 1});
    Physics2D::SyncTransforms();
    // The box still covers its centre, but not a point 0.01 away, so it is practically a point and
    // yet valid.
    EXPECT_TRUE(b.collider->OverlapPoint({1, 1}));
    EXPECT_FALSE(b.collider->OverlapPoint({1.01f, 1}));
    b.object->SetLocalScale({1, 1, 1});
    Physics2D::SyncTransforms();
    // Back at scale 1 the box reaches x = 1.5, which shows that the tiny shape was replaced and
    // did not stick.
    EXPECT_TRUE(b.collider->OverlapPoint({1.4f, 1}));
}

TEST_F(BoxCollider2DTest, TemplateInstanceGetsItsColliderWhereItIsCreated) {
    Resources::Register("Units/Test", [](GameObject& root) {
        root.layer = LayerMask::NameToLayer("Enemy");
        auto* box = root.AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 0.8f});
        box->SetIsTrigger(true);
        root.AddComponent<Rigidbody2D>()->SetVelocity({-1, 0});
    });
    GameObject* unit = Resources::Load("Units/Test")->Instantiate({4, 2, 2});
    // The point is off centre by 0.25 and 0.35, within the half sizes 0.3 and 0.4. A collider left
    // at the template's origin would miss it.
    Collider2D* c = Physics2D::OverlapPoint({4.25f, 2.35f}, LayerMask::GetMask({"Enemy"}));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject(), unit);
    EXPECT_TRUE(c->isTrigger());
    EXPECT_NE(c->attachedRigidbody(), nullptr);
    Steps(10);
    // Ten steps at speed -1 move the unit by 0.2, which means 0.02 s per step.
    EXPECT_NEAR(unit->position().x, 3.8f, 1e-4f);
    // The same offset from the new position hits again, so the collider has moved along with its
    // body.
    EXPECT_EQ(Physics2D::OverlapPoint({3.8f + 0.25f, 2.35f}), c);
}

TEST_F(BoxCollider2DTest, RegistersInTheWorldOfItsSceneOnlyWhileEnabled) {
    Box b = MakeBox("tile", {});
    // The world is an extension of the scene, looked up after the box was made; the pointer stays
    // in use through the rest of the test.
    PhysicsWorld* world = SceneManager::ActiveScene()->FindExtension<PhysicsWorld>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->colliderCount(), 1u);
    b.collider->SetEnabled(false);
    EXPECT_EQ(world->colliderCount(), 0u);
    EXPECT_FALSE(b.collider->simulated());
    b.collider->SetEnabled(true);
    EXPECT_EQ(world->colliderCount(), 1u);
    Engine::Destroy(b.object);
    // Destroy ends the simulation at once, before any step has run. The collider is read here,
    // before the step, and not again afterwards; from then on just the world's count is checked.
    EXPECT_FALSE(b.collider->simulated());
    Steps();
    EXPECT_EQ(world->colliderCount(), 0u);
}

}  // namespace
}  // namespace lw::physics_test
