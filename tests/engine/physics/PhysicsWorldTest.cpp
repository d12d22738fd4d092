// Trigger contacts of the physics world: who meets whom, once per contact, and what ends a contact.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace lw::physics_test {
namespace {

// Runs small scenes step by step through the physics world and checks which enter and exit
// callbacks come out. Most tests place boxes with MakeBox, advance whole frames with Steps, then
// read the counters of each box's TriggerLog or the shared TriggerJournal, where delivery order
// counts too. Collider, layer and transform changes are made between steps or inside a callback,
// so that their effect on live contacts shows. Later tests change the layer collision matrix,
// attach colliders to a parent's body, and carry objects across scene loads.
class PhysicsWorldTest : public PhysicsTest {};

// Sorts the names so that an expected list does not depend on the order in which a query found the
// colliders. Equal names stay in the list as often as they occur, and each pointer must be
// non-null.
std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (Collider2D* c : colliders) out.push_back(c->gameObject()->name);
    std::sort(out.begin(), out.end());
    return out;
}

// A trigger moving right at 5 units/s (0.1 per step) from x = -3 across a standing box at 0:
// they overlap from step 20 to step 40.
Box movingTrigger(RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    // With the default 1 x 1 size, the centre stands at x = -3 + 0.1 n after n steps: -1 after 20,
    // -0.5 after 25, 0 after 30. The step counts in the tests below rest on this.
    return MakeBox("mover", {.position = {-3, 0}, .trigger = true, .body = type, .velocity = {5, 0}});
}

TEST_F(PhysicsWorldTest, OneEnterPerContactAndTheNextOnlyAfterAnExit) {
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}});
    Steps(30);  // well inside the overlap
    EXPECT_EQ(mover.log->enters, 1);
    EXPECT_EQ(mover.log->exits, 0);
    Steps(20);  // out the other side
    EXPECT_EQ(mover.log->enters, 1);
    EXPECT_EQ(mover.log->exits, 1);
    mover.body->SetVelocity({-5, 0});  // and back again, into the wall
    // The mover turns round at x = 2, clear of the wall. It touches again at x = 1 after ten steps
    // and ends at -0.5, still overlapping, so the journal closes with a second pair of enters and
    // no second exit.
    Steps(25);
    EXPECT_EQ(TriggerJournal(), (std::vector<std::string>{"enter mover wall", "enter wall mover", "exit mover wall",
                                                          "exit wall mover", "enter mover wall", "enter wall mover"}));
    EXPECT_EQ(wall.log->enters, 2);
    EXPECT_EQ(wall.log->exits, 1);
}

TEST_F(PhysicsWorldTest, BothObjectsGetTheCallbackWithTheOtherCollider) {
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}});
    Steps(25);
    ASSERT_EQ(mover.log->others.size(), 1u);
    ASSERT_EQ(wall.log->others.size(), 1u);
    EXPECT_EQ(mover.log->others[0], wall.collider);
    EXPECT_EQ(wall.log->others[0], mover.collider);
}

TEST_F(PhysicsWorldTest, CallbacksArriveAfterTheStepThatMadeTheContact) {
    Box mover = movingTrigger();
    MakeBox("wall", {.position = {0, 0}});
    float xAtEnter = 0;
    // The position is read inside the callback, because the steps that follow would move the
    // object on and hide where it stood when the contact was reported.
    mover.log->onEnter = [&](Collider2D*) { xAtEnter = mover.object->position().x; };
    Steps(25);
    EXPECT_EQ(mover.log->enters, 1);
    // Touching needs x >= -1: the object has already been moved by the step that made the contact.
    EXPECT_NEAR(xAtEnter, -1.0f, 0.11f);
    // The upper slack of 0.11 above is one step of 0.1 plus rounding. Below -1 just rounding is
    // allowed, since a lower value would mean the callback ran before the step's movement reached
    // the object.
    EXPECT_GE(xAtEnter, -1.0f - 1e-4f);
}

// One row of the pair table. An empty body means a collider without a Rigidbody2D of its own, and
// `meet` is the expectation for both sides at once.
struct PairCase {
    const char* name;
    bool moverTrigger;
    std::optional<RigidbodyType2D> moverBody;
    bool standingTrigger;
    std::optional<RigidbodyType2D> standingBody;
    bool meet;
};

class PhysicsPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// Which pairs make contacts: a trigger on either side, and something moving.
TEST_P(PhysicsPairTest, MeetOrNot) {
    const PairCase& c = GetParam();
    Box mover =
        MakeBox("mover", {.position = {-3, 0}, .trigger = c.moverTrigger, .body = c.moverBody, .velocity = {5, 0}});
    // MakeBox applies a velocity just when there is a body, so a mover without one stays at x = -3
    // until the loop below moves it.
    Box standing = MakeBox("standing", {.position = {0, 0}, .trigger = c.standingTrigger, .body = c.standingBody});
    if (!c.moverBody) {
        // A collider without a body is moved by game code, as a tween would.
        for (int i = 0; i < 30; ++i) {
            // One move per frame lets each position reach the physics world through the sync at
            // the frame's start. Thirty moves of 0.1 bring the box from -3 to 0, right on top of
            // the standing one, so a missing contact cannot be blamed on distance.
            mover.object->SetPosition(mover.object->position() + Vec3(0.1f, 0, 0));
            Steps();
        }
    } else {
        Steps(30);
    }
    EXPECT_EQ(mover.log->enters, c.meet ? 1 : 0) << c.name;
    EXPECT_EQ(standing.log->enters, c.meet ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PhysicsPairTest,
    ::testing::Values(
        PairCase{"dynamic trigger vs static collider", true, RigidbodyType2D::Dynamic, false, std::nullopt, true},
        PairCase{"kinematic trigger vs static collider", true, RigidbodyType2D::Kinematic, false, std::nullopt, true},
        PairCase{"dynamic solid vs static trigger", false, RigidbodyType2D::Dynamic, true, std::nullopt, true},
        PairCase{"dynamic trigger vs dynamic trigger at rest", true, RigidbodyType2D::Dynamic, true,
                 RigidbodyType2D::Dynamic, true},
        PairCase{"dynamic trigger vs static rigid body", true, RigidbodyType2D::Dynamic, false, RigidbodyType2D::Static,
                 true},
        PairCase{"two solid moving bodies", false, RigidbodyType2D::Dynamic, false, RigidbodyType2D::Dynamic, false},
        PairCase{"solid mover vs solid static", false, RigidbodyType2D::Dynamic, false, std::nullopt, false},
        PairCase{"two static colliders moved by hand", true, std::nullopt, false, std::nullopt, false},
        PairCase{"static rigid trigger vs static collider", true, std::nullopt, false, RigidbodyType2D::Static, false}),
    [](const ::testing::TestParamInfo<PairCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names and needs
        // them unique within the suite: "two solid moving bodies" becomes
        // "two_solid_moving_bodies". The cast to unsigned char is there because isalnum is
        // undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(PhysicsWorldTest, SolidBodiesPassThroughEachOtherUndisturbed) {
    Box a = MakeBox("a", {.position = {-2, 0}, .body = RigidbodyType2D::Dynamic, .velocity = {5, 0}});
    Box b = MakeBox("b", {.position = {2, 0}, .body = RigidbodyType2D::Dynamic, .velocity = {-5, 0}});
    // Each body covers 4 units in 40 steps, so they swap places and must cross on the way. Any
    // push from a collision would show as a wrong x or as a drift in y.
    Steps(40);
    EXPECT_NEAR(a.object->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(b.object->position().x, -2.0f, 1e-3f);
    EXPECT_NEAR(a.object->position().y, 0.0f, 1e-6f);
}

TEST_F(PhysicsWorldTest, AColliderEnabledOnTopOfABodyAtRestMeetsIt) {
    // An enemy standing still for a while, then a map skill's area enabled on top of it.
    Box enemy = MakeBox("enemy", {.position = {0, 0}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    Box area = MakeBox("area", {.position = {0.2f, 0}, .trigger = true});
    // Disabled before the first step, so the overlapping pair has no contact yet and the single
    // enter below can come just from the later enabling.
    area.collider->SetEnabled(false);
    Steps(200);  // 4 s at rest: a sleeping body would miss the sensor
    area.collider->SetEnabled(true);
    Steps();
    EXPECT_EQ(enemy.log->enters, 1);
    EXPECT_EQ(area.log->enters, 1);
}

TEST_F(PhysicsWorldTest, DisabledColliderMakesNoContacts) {
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}});
    wall.collider->SetEnabled(false);
    // Thirty steps put the mover at x = 0, in the middle of the disabled wall, where an enabled
    // one would have been entered at step 20.
    Steps(30);
    EXPECT_EQ(mover.log->enters, 0);
    EXPECT_EQ(wall.log->enters, 0);
}

TEST_F(PhysicsWorldTest, DisablingEndsTheContactSilentlyAndEnablingEntersAgain) {
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}, .size = {4, 1}});
    Steps(20);  // overlapping from step 10 to step 40
    ASSERT_EQ(mover.log->enters, 1);
    // The mover is at x = -1 and the 4 wide wall spans -2 to 2, so they still overlap when the
    // wall comes back three steps later. The second enter therefore comes from the enabling and
    // not from movement.
    wall.collider->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(mover.log->exits, 0);  // no exit for a disabled collider
    EXPECT_EQ(wall.log->exits, 0);
    wall.collider->SetEnabled(true);
    Steps();
    EXPECT_EQ(mover.log->enters, 2);
    EXPECT_EQ(wall.log->enters, 2);
}

TEST_F(PhysicsWorldTest, DisableAndEnableWithinOneFrameEntersAgain) {
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}, .size = {4, 1}});
    Steps(20);
    // No step runs between the two calls, yet the old contact must not survive them: the pair
    // counts as newly met, just as if frames had passed while the collider was off.
    wall.collider->SetEnabled(false);
    wall.collider->SetEnabled(true);
    Steps();
    EXPECT_EQ(mover.log->enters, 2);
}

TEST_F(PhysicsWorldTest, InactiveObjectMakesNoContactsAndMeetsAgainWhenActive) {
    GameObject* root = GameObject::Create("root");
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}, .size = {4, 1}, .parent = root});
    // Switching off the parent alone must be enough to take the wall's collider out of the world,
    // and switching it on must bring it back.
    root->SetActive(false);
    Steps(20);
    EXPECT_EQ(mover.log->enters, 0);
    root->SetActive(true);
    Steps();
    EXPECT_EQ(mover.log->enters, 1);
    EXPECT_EQ(wall.log->enters, 1);
    // Deactivating an object ends its contacts as silently as disabling its collider does, so the
    // wall sees no exit but does see a fresh enter afterwards.
    mover.object->SetActive(false);  // a pooled projectile taken back
    Steps(3);
    EXPECT_EQ(wall.log->exits, 0);
    mover.object->SetActive(true);
    Steps();
    EXPECT_EQ(wall.log->enters, 2);
}

TEST_F(PhysicsWorldTest, DestroyedObjectGetsNoMoreCallbacks) {
    // A stopping projectile touching two enemies in the same step: its first hit destroys it, so it
    // hears of one contact only; the enemies of later contacts hear nothing either.
    Box bullet =
        MakeBox("bullet", {.position = {-3, 0}, .trigger = true, .body = RigidbodyType2D::Dynamic, .velocity = {5, 0}});
    // Side by side in the lane, not touching each other.
    Box e1 =
        MakeBox("e1", {.position = {0, 0.3f}, .size = {1, 0.5f}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    Box e2 =
        MakeBox("e2", {.position = {0, -0.3f}, .size = {1, 0.5f}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    // Counted in a local, because bullet.log must not be read after the steps have run.
    int bulletHits = 0;  // the bullet's own log goes with it at the end of the frame
    bullet.log->onEnter = [&](Collider2D*) {
        ++bulletHits;
        Engine::Destroy(bullet.object);
    };
    Steps(25);
    EXPECT_EQ(bulletHits, 1);
    // Both enemies have their left edge at x = -0.5, so the bullet touches them in the same step
    // at x = -1. The sum is checked because either one may be reported first.
    EXPECT_EQ(e1.log->enters + e2.log->enters, 1);
    Steps(30);
    EXPECT_EQ(e1.log->enters + e2.log->enters, 1);
    // Destroying the bullet ends its contact without an exit, so the enemy that was hit cannot
    // rely on one to learn that the bullet has gone.
    EXPECT_EQ(e1.log->exits + e2.log->exits, 0);
}

TEST_F(PhysicsWorldTest, ColliderDisabledInACallbackLosesItsOtherPendingContacts) {
    Box bullet =
        MakeBox("bullet", {.position = {-3, 0}, .trigger = true, .body = RigidbodyType2D::Dynamic, .velocity = {5, 0}});
    // Side by side in the lane, not touching each other.
    Box e1 =
        MakeBox("e1", {.position = {0, 0.3f}, .size = {1, 0.5f}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    Box e2 =
        MakeBox("e2", {.position = {0, -0.3f}, .size = {1, 0.5f}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    // "To stop means velocity zero and own box collider disabled."
    bullet.log->onEnter = [&](Collider2D*) {
        bullet.body->SetVelocity({0, 0});
        bullet.collider->SetEnabled(false);
    };
    // Here the bullet is not destroyed, so its log can still be read at the end. Without the stop,
    // 40 steps would carry it to x = 1, past the centres of both enemies.
    Steps(40);
    EXPECT_EQ(bullet.log->enters, 1);
    EXPECT_EQ(e1.log->enters + e2.log->enters, 1);
    EXPECT_NEAR(bullet.object->position().x, -1.0f, 0.11f);  // stopped where it hit
}

TEST_F(PhysicsWorldTest, ReshapingWhileOverlappingDoesNotEnterAgain) {
    Box mover = MakeBox("mover", {.position = {0, 0}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    Box area = MakeBox("area", {.position = {0.5f, 0}});
    Steps();
    ASSERT_EQ(mover.log->enters, 1);
    // The area grows from 0..1 to -0.5..1.5 and then, scaled by 1.5, to -1..2. It covers part of
    // the mover throughout, so the contact has to outlive each change of shape.
    area.collider->SetSize({2, 2});
    Steps();
    area.object->SetLocalScale({1.5f, 1.5f, 1});
    Steps();
    EXPECT_EQ(mover.log->enters, 1);
    // The offset is scaled too: 5 x 1.5 puts the centre at x = 8. Unlike disabling, moving the
    // shape away is a real separation and delivers an exit.
    area.collider->SetOffset({5, 0});  // moved away: the contact ends
    Steps();
    EXPECT_EQ(mover.log->exits, 1);
    area.collider->SetOffset({0, 0});
    Steps();
    EXPECT_EQ(mover.log->enters, 2);
}

TEST_F(PhysicsWorldTest, GrowingIntoAContactEnters) {
    Box mover = MakeBox("mover", {.position = {0, 0}, .trigger = true, .body = RigidbodyType2D::Dynamic});
    Box area = MakeBox("area", {.position = {3, 0}});
    Steps();
    EXPECT_EQ(mover.log->enters, 0);
    // The mover's right edge is at x = 0.5 as well, so edges that just touch already count as a
    // contact. Nothing has a velocity here; the scale change alone makes the pair meet.
    area.object->SetLocalScale({5, 1, 1});  // 5 wide: reaches x = 0.5
    Steps();
    EXPECT_EQ(mover.log->enters, 1);
}

TEST_F(PhysicsWorldTest, TriggerFlagSetAtRunTimeDecidesContacts) {
    Box mover = MakeBox("mover", {.position = {0, 0}, .body = RigidbodyType2D::Dynamic});
    Box area = MakeBox("area", {.position = {0.5f, 0}});
    Steps(2);
    EXPECT_EQ(mover.log->enters, 0);  // two solid colliders
    // One trigger is enough: the mover stays solid, and the overlapping pair meets as soon as the
    // area becomes a trigger.
    area.collider->SetIsTrigger(true);
    Steps();
    EXPECT_EQ(mover.log->enters, 1);
    // Turning solid again ends the contact with an exit, although the boxes have not moved apart.
    area.collider->SetIsTrigger(false);
    Steps();
    EXPECT_EQ(mover.log->exits, 1);
}

// The layer collision matrix is process-wide: every case leaves it as it found it (all meet).
class LayerCollisionTest : public PhysicsTest {
protected:
    // These are layer indices, as IgnoreLayerCollision and GameObject::layer take them, not the
    // bit masks that LayerMask::GetMask returns for queries.
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int tile = LayerMask::NameToLayer("Tile");
    const int goddess = LayerMask::NameToLayer("Goddess");
    void TearDown() override {
        // An ignored pair left behind would keep later tests from making contacts, because the
        // engine reset is not relied on to restore the matrix. The base TearDown has to be called
        // by hand, since this override replaces it.
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) Physics2D::IgnoreLayerCollision(a, b, false);
        PhysicsTest::TearDown();
    }
};

TEST_F(LayerCollisionTest, IgnoredPairsMakeNoContactsWhileOthersStillMeet) {
    Physics2D::IgnoreLayerCollision(enemy, tile);
    // A layer can be ignored against itself, which lets units of one kind walk through each other
    // without callbacks.
    Physics2D::IgnoreLayerCollision(enemy, enemy);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(tile, enemy));  // either order
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(tile, tile));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, goddess));
    // An enemy walks over a tile and past a standing enemy into the Goddess.
    Box walker = MakeBox("walker", {.position = {3, 0}, .trigger = true, .layer = enemy,
                                    .body = RigidbodyType2D::Dynamic, .velocity = {-5, 0}});
    MakeBox("tile", {.position = {1.5f, 0}, .layer = tile});
    MakeBox("standing", {.position = {0, 0}, .trigger = true, .layer = enemy, .body = RigidbodyType2D::Dynamic});
    MakeBox("goddess", {.position = {-1.5f, 0}, .trigger = true, .layer = goddess});
    // The walker goes from x = 3 to -1, over the tile at 1.5 and the standing enemy at 0, and
    // touches the goddess's right edge at -1 once it reaches -0.5. The standing enemy is half a
    // unit away from both tile and goddess, so it adds nothing to the journal.
    Steps(40);
    EXPECT_EQ(TriggerJournal(), (std::vector<std::string>{"enter walker goddess", "enter goddess walker"}));
    // Queries do not look at the matrix.
    EXPECT_EQ(names(Physics2D::OverlapPointAll({1.5f, 0.4f}, LayerMask::GetMask({"Tile"}))),
              (std::vector<std::string>{"tile"}));
    EXPECT_EQ(walker.log->enters, 1);
}

TEST_F(LayerCollisionTest, AChangeCountsFromTheNextStep) {
    Box mover = MakeBox("mover", {.position = {0, 0}, .trigger = true, .layer = enemy, .body = RigidbodyType2D::Dynamic});
    MakeBox("tile", {.position = {0.5f, 0}, .layer = tile});
    Steps();
    EXPECT_EQ(mover.log->enters, 1);
    // Ignoring a pair ends its contact with an exit, unlike disabling a collider. The arguments
    // are given in the other order from the tests around it, as the matrix is symmetric.
    Physics2D::IgnoreLayerCollision(tile, enemy);  // the pair still overlaps: its contact ends
    Steps();
    EXPECT_EQ(mover.log->exits, 1);
    Steps(3);
    EXPECT_EQ(mover.log->enters, 1);
    Physics2D::IgnoreLayerCollision(tile, enemy, false);  // and meets again
    Steps(2);
    EXPECT_EQ(mover.log->enters, 2);
    EXPECT_EQ(mover.log->exits, 1);
}

TEST_F(LayerCollisionTest, ALayerChangeMovesTheColliderToThatLayersRow) {
    Physics2D::IgnoreLayerCollision(enemy, tile);
    Box mover = MakeBox("mover", {.position = {0, 0}, .trigger = true, .layer = enemy, .body = RigidbodyType2D::Dynamic});
    MakeBox("tile", {.position = {0.5f, 0}, .layer = tile});
    Steps(2);
    EXPECT_EQ(mover.log->enters, 0);
    // Goddess against tile is not ignored, so the pair that already overlaps must now meet,
    // without any movement.
    mover.object->layer = goddess;
    Steps(2);
    EXPECT_EQ(mover.log->enters, 1);
}

TEST_F(LayerCollisionTest, LayersOutsideTheMatrixChangeNothing) {
    // Valid layers run from 0 to 31. Calls with 32 or -1 must be dropped whole, and the loop below
    // checks that neither has marked some valid layer in the enemy row.
    Physics2D::IgnoreLayerCollision(32, enemy);
    Physics2D::IgnoreLayerCollision(enemy, -1);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(32, enemy));
    for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, layer));
    // An object on a layer outside the matrix has no row that could exclude it, so it still makes
    // contacts.
    Box mover = MakeBox("mover", {.position = {0, 0}, .trigger = true, .layer = 40, .body = RigidbodyType2D::Dynamic});
    MakeBox("tile", {.position = {0.5f, 0}, .layer = tile});
    Steps();
    EXPECT_EQ(mover.log->enters, 1);
}

TEST_F(PhysicsWorldTest, ColliderOfAChildMovesWithTheBodyAndBothObjectsHear) {
    Box enemy = MakeBox(
        "enemy", {.position = {-3, 0}, .size = {0.1f, 0.1f}, .body = RigidbodyType2D::Dynamic, .velocity = {5, 0}});
    Box feet = MakeBox("feet", {.position = {-3, 0}, .trigger = true, .parent = enemy.object});
    Box wall = MakeBox("wall", {.position = {0, 0}});
    // The child has no body of its own, so its collider belongs to the nearest one above it and is
    // carried along by the parent's velocity.
    EXPECT_EQ(feet.collider->attachedRigidbody(), enemy.body);
    Steps(25);
    EXPECT_NEAR(feet.object->position().x, -0.5f, 1e-3f);
    EXPECT_EQ(feet.log->enters, 1);
    // The enemy's own small box is solid, as is the wall, so those two make no contact. Its single
    // enter can come just from the feet.
    EXPECT_EQ(enemy.log->enters, 1);  // the rigid body's object hears its collider's contacts
    EXPECT_EQ(wall.log->enters, 1);
    ASSERT_EQ(wall.log->others.size(), 1u);
    EXPECT_EQ(wall.log->others[0], feet.collider);
}

TEST_F(PhysicsWorldTest, RemovingTheBodyLeavesAStaticCollider) {
    Box enemy =
        MakeBox("enemy", {.position = {0, 0}, .trigger = true, .body = RigidbodyType2D::Dynamic, .velocity = {5, 0}});
    // Without its body the collider stays in the world but no longer moves, so the velocity of 5
    // has no effect during the five steps that follow.
    enemy.body->SetEnabled(false);
    EXPECT_EQ(enemy.collider->attachedRigidbody(), nullptr);
    EXPECT_TRUE(enemy.collider->simulated());
    Steps(5);
    EXPECT_EQ(enemy.object->position().x, 0.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), enemy.collider);
    // The velocity set before the body was disabled is still there: five steps of 0.1 bring the
    // object to x = 0.5.
    enemy.body->SetEnabled(true);
    EXPECT_EQ(enemy.collider->attachedRigidbody(), enemy.body);
    Steps(5);
    EXPECT_NEAR(enemy.object->position().x, 0.5f, 1e-4f);
}

TEST_F(PhysicsWorldTest, ObjectKeptAcrossLoadsGoesOnInThePersistentWorld) {
    SceneManager::Register("next", [](SceneBuild&) {});
    Box mover = movingTrigger();
    Box wall = MakeBox("wall", {.position = {0, 0}, .size = {4, 1}});
    SceneManager::DontDestroyOnLoad(mover.object);
    SceneManager::DontDestroyOnLoad(wall.object);
    SceneManager::LoadScene("next");
    // The load and the move into the persistent world both happen within these frames. The mover
    // must keep its velocity and meet the wall exactly once.
    Steps(20);
    EXPECT_EQ(mover.log->enters, 1);
    PhysicsWorld* persistent = SceneManager::PersistentScene()->FindExtension<PhysicsWorld>();
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->colliderCount(), 2u);
    // The point is inside the wall's half width of 2, but beyond the mover, which ends near x = -1
    // and reaches to about -0.5. So just one collider can answer.
    EXPECT_EQ(Physics2D::OverlapPoint(wall.object->position().xy() + Vec2(1.5f, 0)), wall.collider);
}

TEST_F(PhysicsWorldTest, ObjectKeptJustBeforeALoadLeavesTheOldWorldWithIt) {
    SceneManager::Register("next", [](SceneBuild&) {});
    Box kept = MakeBox("kept", {.position = {0, 0}});
    SceneManager::DontDestroyOnLoad(kept.object);
    SceneManager::LoadScene("next");
    // Carries out the load directly, without a frame, so no sync gets the chance to move the kept
    // collider first. It has to leave the old world before that world is destroyed, and the query
    // below must still find it.
    SceneManager::ProcessPending();  // the old scene and its world go before any sync
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), kept.collider);
    Box mover = movingTrigger();
    // The mover is created in the new scene, so it is made persistent as well to share a world
    // with the kept box; contacts arise only between colliders of one world.
    SceneManager::DontDestroyOnLoad(mover.object);
    Steps(25);
    EXPECT_EQ(kept.log->enters, 1);
}

TEST_F(PhysicsWorldTest, SceneChangeTakesTheWorldAway) {
    SceneManager::Register("next", [](SceneBuild&) {});
    movingTrigger();
    MakeBox("wall", {.position = {0, 0}});
    SceneManager::LoadScene("next");
    Steps();
    // Neither box was kept, so both went with the old scene. The new one has no colliders and
    // therefore no physics world, and queries must answer with an empty result in that case.
    EXPECT_EQ(SceneManager::ActiveScene()->FindExtension<PhysicsWorld>(), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
}

}  // namespace
}  // namespace lw::physics_test
