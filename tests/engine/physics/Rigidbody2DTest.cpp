// Rigid bodies: velocity moves the object on the physics clock; game code may move it too.
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace lw::physics_test {
namespace {

class Rigidbody2DTest : public PhysicsTest {};

// Compares against start plus velocity times step times n after every single step, so a step that
// is skipped or applied twice fails at its own number. After 50 steps x should be 6 - 1.5 * 1 =
// 4.5.
TEST_F(Rigidbody2DTest, VelocityMovesTheObjectByVelocityTimesStepEachStep) {
    Box b = MakeBox(
        "enemy", {.position = {6, 1}, .trigger = true, .body = RigidbodyType2D::Dynamic, .velocity = {-1.5f, 0.25f}});
    const float dt = Time::fixedDeltaTime;
    for (int n = 1; n <= 50; ++n) {
        Steps();
        ASSERT_NEAR(b.object->position().x, 6 - 1.5f * dt * n, 1e-4f) << "step " << n;
        ASSERT_NEAR(b.object->position().y, 1 + 0.25f * dt * n, 1e-4f) << "step " << n;
    }
    EXPECT_EQ(b.body->velocity(), Vec2(-1.5f, 0.25f));  // nothing slows it down
}

TEST_F(Rigidbody2DTest, DepthStaysAsTheObjectHadIt) {
    Box b = MakeBox("enemy", {.body = RigidbodyType2D::Dynamic, .velocity = {1, 1}});
    // The depth is set after the body exists. The comparison below is exact, because movement in
    // the plane has no reason to touch z, not even by rounding.
    b.object->SetPosition({0, 0, 7.5f});
    Steps(3);
    EXPECT_EQ(b.object->position().z, 7.5f);
}

TEST_F(Rigidbody2DTest, KinematicMovesLikeDynamic) {
    Box b = MakeBox("bullet", {.trigger = true, .body = RigidbodyType2D::Kinematic, .velocity = {12, 0}});
    Steps(10);
    EXPECT_NEAR(b.object->position().x, 12 * 0.2f, 1e-4f);
}

TEST_F(Rigidbody2DTest, StaticIgnoresItsVelocity) {
    Box b = MakeBox("post", {.body = RigidbodyType2D::Static, .velocity = {3, 0}});
    Steps(10);
    EXPECT_EQ(b.object->position().x, 0.0f);
    // The velocity given to the static body is kept and takes effect once the type changes. Only
    // the second ten steps count: 3 * 0.2 = 0.6, where steps counted while static would make it
    // 1.2.
    b.body->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(10);
    EXPECT_NEAR(b.object->position().x, 3 * 0.2f, 1e-4f);
}

TEST_F(Rigidbody2DTest, GameCodeMovingTheObjectIsRespected) {
    // A boss changing row, a knock-back tween: the body goes on from where the object was put.
    Box b = MakeBox("boss", {.position = {5, 0}, .body = RigidbodyType2D::Dynamic, .velocity = {-1, 0}});
    Steps(10);
    // The current x is handed back unchanged, so only y and depth jump. Both runs of ten steps
    // must still add up in x: 5 - 0.2 - 0.2 = 4.6.
    b.object->SetPosition({b.object->position().x, 2.0f, 2.0f});
    Steps(10);
    EXPECT_NEAR(b.object->position().x, 5 - 0.4f, 1e-4f);
    EXPECT_EQ(b.object->position().y, 2.0f);
    EXPECT_EQ(b.object->position().z, 2.0f);
}

TEST_F(Rigidbody2DTest, TimeScaleZeroStopsMovement) {
    Box b = MakeBox("enemy", {.body = RigidbodyType2D::Dynamic, .velocity = {1, 0}});
    Time::SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(b.object->position().x, 0.0f);
    Time::SetTimeScale(1.5f);
    Steps(10);  // 15 steps' worth of scaled time
    EXPECT_NEAR(b.object->position().x, 15 * 0.02f, 1e-4f);
}

TEST_F(Rigidbody2DTest, ABodyMovesItsChildren) {
    Box b = MakeBox("enemy", {.position = {0, 0}, .body = RigidbodyType2D::Dynamic, .velocity = {1, 0}});
    GameObject* bar = GameObject::Create("BloodBar", b.object);
    bar->SetLocalPosition({0, 1, 0});
    Steps(10);
    // The bar has no body of its own and follows through its parent: local (0, 1) under a parent
    // at (0.2, 0).
    EXPECT_NEAR(bar->position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(bar->position().y, 1.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, ABodyUnderAScaledParentMovesInWorldUnits) {
    GameObject* board = GameObject::Create("board");
    board->SetLocalScale({2, 2, 1});
    board->SetPosition({1, 0, 0});
    // Under a parent at x 1 with scale 2, world x 3 is local (3 - 1) / 2 = 1. Velocity counts in
    // world units, so the body ends at 2.8 in the world and (2.8 - 1) / 2 = 0.9 locally. Applied
    // to the local position, it would end at 2.6.
    Box b =
        MakeBox("enemy", {.position = {3, 0}, .body = RigidbodyType2D::Dynamic, .velocity = {-1, 0}, .parent = board});
    Steps(10);
    EXPECT_NEAR(b.object->position().x, 2.8f, 1e-4f);
    EXPECT_NEAR(b.object->localPosition().x, 0.9f, 1e-4f);
}

TEST_F(Rigidbody2DTest, CarriedCollidersAreNotReshapedAsTheyMove) {
    // An offset box on the body and one on a child: moving them is moving the body, nothing more.
    Box b = MakeBox(
        "enemy",
        {.position = {0.3f, 0.7f}, .trigger = true, .body = RigidbodyType2D::Dynamic, .velocity = {-1.7f, 0.3f}});
    b.collider->SetOffset({0.13f, -0.27f});
    b.object->SetLocalScale({1.1f, 0.9f, 1});
    Box child = MakeBox("feet", {.position = {0.5f, 0.2f}, .trigger = true, .parent = b.object});
    // One step runs before the count is read, so that shape work caused by the new offset, scale
    // and child falls outside the measured hundred steps.
    Steps();
    PhysicsWorld* world = SceneManager::ActiveScene()->FindExtension<PhysicsWorld>();
    const std::size_t before = world->reshapeCount();
    Steps(100);
    EXPECT_EQ(world->reshapeCount(), before);
    // ... and the boxes are where their objects are.
    const Vec3 center = b.object->TransformPoint({0.13f, -0.27f, 0});
    // The probes bracket the edge: a box one unit wide, scaled by 1.1 and 0.9, reaches 0.55 and
    // 0.45 from its centre, so 0.5 is inside and 0.6 outside.
    EXPECT_TRUE(b.collider->OverlapPoint(center.xy() + Vec2(0.5f, 0.4f)));
    EXPECT_FALSE(b.collider->OverlapPoint(center.xy() + Vec2(0.6f, 0)));
    EXPECT_TRUE(child.collider->OverlapPoint(child.object->position().xy() + Vec2(0.5f, 0.4f)));
    EXPECT_FALSE(child.collider->OverlapPoint(child.object->position().xy() + Vec2(0.6f, 0)));
}

TEST_F(Rigidbody2DTest, DisabledBodyStaysPut) {
    Box b = MakeBox("enemy", {.body = RigidbodyType2D::Dynamic, .velocity = {1, 0}});
    b.body->SetEnabled(false);
    EXPECT_FALSE(b.body->simulated());
    Steps(10);
    EXPECT_EQ(b.object->position().x, 0.0f);
}

}  // namespace
}  // namespace lw::physics_test
