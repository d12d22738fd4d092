// Physics queries: range probes, line strikes, area skills and drop targets.
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace lw::physics_test {
namespace {

class Physics2DTest : public PhysicsTest {
protected:
    const int hero = LayerMask::NameToLayer("Hero");
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int bullet = LayerMask::NameToLayer("Bullet");
};

std::vector<std::string> names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (Collider2D* c : colliders) out.push_back(c->gameObject()->name);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(Physics2DTest, RaycastTakesTheNearestHitOnTheMaskedLayers) {
    // A hero's probe to the right: an enemy at 2, a hero at 4, another enemy at 6, a bullet at 1.
    MakeBox("enemyNear", {.position = {2, 0}, .trigger = true, .layer = enemy});
    MakeBox("heroBox", {.position = {4, 0}, .layer = hero});
    MakeBox("enemyFar", {.position = {6, 0}, .trigger = true, .layer = enemy});
    MakeBox("shot", {.position = {1, 0}, .size = {0.2f, 0.2f}, .trigger = true, .layer = bullet});

    struct Case {
        int mask;
        float distance;
        const char* expected;  // nullptr: no hit
        float hitDistance;
    };
    const Case cases[] = {
        {LayerMask::GetMask({"Enemy"}), 10, "enemyNear", 1.5f},
        {LayerMask::GetMask({"Hero"}), 10, "heroBox", 3.5f},
        {LayerMask::GetMask({"Enemy", "Hero"}), 10, "enemyNear", 1.5f},
        {LayerMask::AllLayers, 10, "shot", 0.9f},
        {~LayerMask::GetMask({"Hero", "Bullet"}), 10, "enemyNear", 1.5f},
        {LayerMask::GetMask({"Hero"}), 3.4f, nullptr, 0},
        {LayerMask::GetMask({"Enemy"}), 1.4f, nullptr, 0},
        {LayerMask::GetMask({"Goddess"}), 10, nullptr, 0},
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, c.distance, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << "mask " << c.mask;
            continue;
        }
        ASSERT_TRUE(hit) << "mask " << c.mask;
        EXPECT_EQ(hit.gameObject()->name, c.expected) << "mask " << c.mask;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-5f) << "mask " << c.mask;
        EXPECT_NEAR(hit.point.x, c.hitDistance, 1e-5f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    }
}

TEST_F(Physics2DTest, RaycastDirectionNeedNotBeOfUnitLength) {
    MakeBox("target", {.position = {0, -3}});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, -20}, 5);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.fraction, 0.5f, 1e-5f);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, -1}));  // unlimited length
}

TEST_F(Physics2DTest, OriginInsideAColliderHitsItAtDistanceZero) {
    // An enemy's probe starts inside its own trigger; the hero standing further on is not reached.
    Box self = MakeBox("self", {.position = {0, 0}, .trigger = true, .layer = enemy});
    MakeBox("heroBox", {.position = {-3, 0}, .layer = hero});
    const RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {-1, 0}, 10, LayerMask::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, self.collider);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vec2(0.2f, 0.1f));
    // Masked out, the collider around the origin is passed over.
    const RaycastHit2D past = Physics2D::Raycast({0.2f, 0.1f}, {-1, 0}, 10, ~LayerMask::GetMask({"Enemy"}));
    ASSERT_TRUE(past);
    EXPECT_EQ(past.gameObject()->name, "heroBox");
    EXPECT_NEAR(past.distance, 2.7f, 1e-5f);
    // On the edge counts as inside; a zero direction only looks at the origin.
    EXPECT_EQ(Physics2D::Raycast({0.5f, 0}, {1, 0}, 1).collider, self.collider);
    EXPECT_EQ(Physics2D::Raycast({0.1f, 0}, {0, 0}, 1).collider, self.collider);
    EXPECT_FALSE(Physics2D::Raycast({-1.5f, 0}, {0, 0}, 10));
}

// Units of one kind walking one lane stop at the same place: a probe then meets several
// colliders at the same distance, and the one it names must not depend on how it searched. The
// tree's order decides, the one LinecastAll lists equals in.
TEST_F(Physics2DTest, RaycastTiesGoToTheFirstInTheTreesOrder) {
    for (int i = 0; i < 8; ++i) {
        const float y = 0.05f * static_cast<float>(i % 4) - 0.1f;
        MakeBox("stack" + std::to_string(i), {.position = {2.0f + (i < 4 ? 0.0f : 3.0f), y}, .trigger = true, .layer = enemy});
    }
    for (const Vec2 origin : {Vec2{0, 0}, Vec2{5, 0}}) {  // four tie ahead; then four around the origin
        const RaycastHit2D hit = Physics2D::Raycast(origin, {1, 0}, 10);
        const std::vector<RaycastHit2D> all = Physics2D::LinecastAll(origin, origin + Vec2(10, 0));
        ASSERT_TRUE(hit);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(hit.collider, all.front().collider) << origin.x;
        EXPECT_EQ(hit.distance, all.front().distance) << origin.x;
    }
}

TEST_F(Physics2DTest, LinecastAllReturnsEveryHitInOrderAlongTheLine) {
    // Placed in an order unlike the order along the line.
    MakeBox("c", {.position = {7, 0}, .trigger = true, .layer = enemy});
    MakeBox("a", {.position = {2, 0}, .trigger = true, .layer = enemy});
    MakeBox("obstacle", {.position = {5, 0}, .layer = LayerMask::NameToLayer("Obstacle")});
    MakeBox("b", {.position = {3.5f, 0.3f}, .trigger = true, .layer = enemy});
    MakeBox("start", {.position = {0, 0}, .trigger = true, .layer = hero});
    MakeBox("beyond", {.position = {12, 0}, .trigger = true, .layer = enemy});

    std::vector<RaycastHit2D> hits = Physics2D::LinecastAll({0, 0}, {8, 0});
    std::vector<std::string> order;
    for (const auto& h : hits) order.push_back(h.gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "a", "b", "obstacle", "c"}));
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[1].distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hits[2].distance, 3.0f, 1e-5f);
    EXPECT_NEAR(hits[4].distance, 6.5f, 1e-5f);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);

    hits = Physics2D::LinecastAll({0, 0}, {8, 0}, LayerMask::GetMask({"Enemy"}));
    order.clear();
    for (const auto& h : hits) order.push_back(h.gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Physics2DTest, OverlapCircleAllFindsEveryColliderTouchingTheCircle) {
    MakeBox("inside", {.position = {0, 0}, .layer = hero});
    MakeBox("edge", {.position = {2, 0}, .trigger = true, .layer = enemy});            // left edge at 1.5
    MakeBox("corner", {.position = {1.5f, 1.5f}, .trigger = true, .layer = enemy});    // corner at (1, 1): 1.414 away
    MakeBox("outside", {.position = {2.1f, 0}, .trigger = true, .layer = enemy});      // left edge at 1.6
    MakeBox("diagonal", {.position = {1.6f, 1.6f}, .trigger = true, .layer = enemy});  // corner 1.556 away

    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 0}, 1.5f)), (std::vector<std::string>{"corner", "edge", "inside"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 0}, 1.5f, LayerMask::GetMask({"Enemy"}))),
              (std::vector<std::string>{"corner", "edge"}));
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({0, 0}, 0.1f)), (std::vector<std::string>{"inside"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({10, 10}, 1.5f).empty());
}

TEST_F(Physics2DTest, OverlapPointAllFindsEveryColliderAtThePoint) {
    MakeBox("tile", {.position = {0, 0}, .layer = LayerMask::NameToLayer("Tile")});
    MakeBox("heroOnTile", {.position = {0.4f, 0}, .size = {0.5f, 0.5f}, .layer = hero});
    MakeBox("next", {.position = {1, 0}, .layer = LayerMask::NameToLayer("Tile")});

    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.3f, 0})), (std::vector<std::string>{"heroOnTile", "tile"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.5f, 0})), (std::vector<std::string>{"heroOnTile", "next", "tile"}));
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.3f, 0}, LayerMask::GetMask({"Tile"}))),
              (std::vector<std::string>{"tile"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({3, 3}).empty());
    Collider2D* one = Physics2D::OverlapPoint({-0.4f, 0.4f});
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->gameObject()->name, "tile");
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedAreInvisibleAtOnce) {
    Box target = MakeBox("target", {.position = {2, 0}, .trigger = true, .layer = enemy});
    auto seen = [] {
        return std::make_tuple(
            static_cast<bool>(Physics2D::Raycast({0, 0}, {1, 0}, 5)), Physics2D::LinecastAll({0, 0}, {5, 0}).size(),
            Physics2D::OverlapCircleAll({2, 0}, 1).size(), Physics2D::OverlapPointAll({2, 0}).size());
    };
    EXPECT_EQ(seen(), std::make_tuple(true, std::size_t{1}, std::size_t{1}, std::size_t{1}));

    target.collider->SetEnabled(false);  // a dying hero's box
    EXPECT_EQ(seen(), std::make_tuple(false, std::size_t{0}, std::size_t{0}, std::size_t{0}));
    EXPECT_FALSE(target.collider->OverlapPoint({2, 0}));
    target.collider->SetEnabled(true);
    EXPECT_EQ(seen(), std::make_tuple(true, std::size_t{1}, std::size_t{1}, std::size_t{1}));

    target.object->SetActive(false);  // despawned to the pool
    EXPECT_EQ(seen(), std::make_tuple(false, std::size_t{0}, std::size_t{0}, std::size_t{0}));
    target.object->SetActive(true);
    EXPECT_EQ(seen(), std::make_tuple(true, std::size_t{1}, std::size_t{1}, std::size_t{1}));

    Engine::Destroy(target.object);  // memory goes at the end of the frame; the queries skip it now
    EXPECT_EQ(seen(), std::make_tuple(false, std::size_t{0}, std::size_t{0}, std::size_t{0}));
    Steps();
    EXPECT_EQ(seen(), std::make_tuple(false, std::size_t{0}, std::size_t{0}, std::size_t{0}));
}

TEST_F(Physics2DTest, DestroyedComponentIsInvisibleAtOnce) {
    Box target = MakeBox("target", {.position = {2, 0}});
    Engine::Destroy(target.collider);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5));
    Steps();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5));
    EXPECT_EQ(target.object->GetComponent<BoxCollider2D>(), nullptr);
}

TEST_F(Physics2DTest, ALayerChangeCountsAtOnce) {
    // The tutorial puts the element to touch on the "Tutorial" layer.
    Box button = MakeBox("button", {.position = {0, 0}});
    const int tutorial = LayerMask::GetMask({"Tutorial"});
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, tutorial).empty());
    button.object->layer = LayerMask::NameToLayer("Tutorial");
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, tutorial).size(), 1u);
    EXPECT_EQ(button.collider->categoryBits(), static_cast<std::uint32_t>(tutorial));
}

TEST_F(Physics2DTest, RangeProbesSeeLayerChangesAtOnce) {
    // Probes sort the colliders by layer: a change between two probes of one frame must count.
    Box first = MakeBox("first", {.position = {2, 0}, .trigger = true, .layer = enemy});
    Box farEnemy = MakeBox("farEnemy", {.position = {9, 0}, .trigger = true, .layer = enemy});
    Box second = MakeBox("second", {.position = {3, 0}, .trigger = true, .layer = hero});
    const auto seen = [](int mask) {
        const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 5, mask);
        return hit ? hit.gameObject()->name : std::string();
    };
    const int enemies = LayerMask::GetMask({"Enemy"}), heroes = LayerMask::GetMask({"Hero"});
    EXPECT_EQ(seen(enemies), "first");
    EXPECT_EQ(seen(heroes), "second");
    first.object->layer = hero;  // out of one layer and into another
    EXPECT_EQ(seen(enemies), "");
    EXPECT_EQ(seen(heroes), "first");
    second.object->layer = farEnemy.object->layer;  // a layer taken from another object
    EXPECT_EQ(seen(enemies), "second");
    Box third = MakeBox("third", {.position = {1, 0}, .trigger = true, .layer = enemy});
    EXPECT_EQ(seen(enemies), "third");
    third.collider->SetEnabled(false);
    EXPECT_EQ(seen(enemies), "second");
}

TEST_F(Physics2DTest, ColliderSettersCountAtOnce) {
    Box tile = MakeBox("tile", {.position = {0, 0}});
    EXPECT_TRUE(Physics2D::OverlapPointAll({1.2f, 0}).empty());
    tile.collider->SetSize({3, 1});
    EXPECT_EQ(Physics2D::OverlapPointAll({1.2f, 0}).size(), 1u);
    tile.collider->SetOffset({-1, 0});
    EXPECT_TRUE(Physics2D::OverlapPointAll({1.2f, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPointAll({-2.4f, 0}).size(), 1u);
}

TEST_F(Physics2DTest, MovesByTransformAreSeenAfterTheNextSync) {
    Box tile = MakeBox("tile", {.position = {0, 0}});
    tile.object->SetPosition({5, 0, 0});
    tile.object->SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), tile.collider);  // the world as of the last sync
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), tile.collider);

    tile.object->SetPosition({-5, 0, 0});
    Steps();  // a frame syncs at its start
    EXPECT_EQ(Physics2D::OverlapPoint({-5.9f, 0}), tile.collider);

    Physics2D::SetAutoSyncTransforms(true);
    tile.object->SetPosition({20, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), tile.collider);
}

TEST_F(Physics2DTest, MovesBySetPositionAreSeenWhilePaused) {
    // A scrolled list under the pause dialog: no physics steps at time scale 0.
    Box item = MakeBox("item", {.position = {0, 0}});
    Time::SetTimeScale(0);
    item.object->SetPosition({0, 3, 0});
    Steps();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), item.collider);
}

TEST_F(Physics2DTest, ChildColliderFollowsParentScaleAndPosition) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetPosition({10, 0, 0});
    Box button = MakeBox("button", {.position = {11, 0}, .parent = panel});
    EXPECT_EQ(Physics2D::OverlapPoint({11, 0}), button.collider);
    panel->SetLocalScale({2, 2, 1});  // the button is now at x = 12, 2 wide
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({12.9f, 0.9f}), button.collider);
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), nullptr);
    const Bounds2D b = button.collider->bounds();
    EXPECT_NEAR(b.center.x, 12, 1e-5f);
    EXPECT_NEAR(b.size.x, 2, 1e-5f);
}

// The sync skips colliders whose transforms did not change; a change anywhere above them must
// still reach Box2D: moves, scales and turns of ancestors, and a new parent.
TEST_F(Physics2DTest, ChangesAboveTheColliderReachTheWorld) {
    GameObject* field = GameObject::Create("field");
    GameObject* row = GameObject::Create("row", field);
    MakeBox("tile", {.position = {0, 0}, .parent = row});
    GameObject* squad = GameObject::Create("squad");
    Box unit = MakeBox("unit", {.position = {0, 5}, .size = {0.1f, 0.1f}, .body = RigidbodyType2D::Kinematic, .parent = squad});
    Box hand = MakeBox("hand", {.position = {1, 5}, .size = {0.2f, 0.2f}, .parent = unit.object});
    const auto at = [](Vec2 p) {
        Collider2D* c = Physics2D::OverlapPoint(p);
        return c ? c->gameObject()->name : std::string("(none)");
    };
    Steps();
    EXPECT_EQ(at({0, 0}), "tile");
    EXPECT_EQ(at({1, 5}), "hand");

    field->SetPosition({10, 0, 0});  // a grandparent moves
    Steps();
    EXPECT_EQ(at({10, 0}), "tile");
    EXPECT_EQ(at({0, 0}), "(none)");

    row->SetLocalScale({3, 1, 1});  // a parent stretches
    Steps();
    EXPECT_EQ(at({11.2f, 0}), "tile");

    squad->SetLocalScale({2, 2, 1});  // above the body: the hand's place in the body's frame doubles
    Steps();
    EXPECT_EQ(at({2, 10}), "hand");
    EXPECT_EQ(at({1, 5}), "(none)");

    squad->SetLocalRotation(90);  // and turns
    Steps();
    EXPECT_EQ(at({-10, 2}), "hand");

    hand.object->SetParent(row, false);  // a new parent, the local place kept
    Steps();
    EXPECT_EQ(hand.collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(at({13, 0}), "hand");
}

TEST_F(Physics2DTest, RotatedColliderIsQueriedAsRotated) {
    Box bar = MakeBox("bar", {.position = {0, 0}, .size = {4, 0.2f}});
    bar.object->SetLocalRotation(90);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.8f}), bar.collider);
    EXPECT_EQ(Physics2D::OverlapPoint({1.8f, 0}), nullptr);
    const Bounds2D b = bar.collider->bounds();
    EXPECT_NEAR(b.size.x, 0.2f, 1e-5f);
    EXPECT_NEAR(b.size.y, 4, 1e-5f);
}

TEST_F(Physics2DTest, QueriesLookAtThePersistentSceneToo) {
    Box kept = MakeBox("kept", {.position = {3, 0}});
    Box here = MakeBox("here", {.position = {6, 0}});
    SceneManager::DontDestroyOnLoad(kept.object);
    Physics2D::SyncTransforms();  // moves it into the persistent world
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, kept.collider);
    EXPECT_EQ(Physics2D::LinecastAll({0, 0}, {10, 0}).size(), 2u);
    EXPECT_EQ(Physics2D::Raycast({4, 0}, {1, 0}, 10).collider, here.collider);
}

}  // namespace
}  // namespace lw::physics_test
