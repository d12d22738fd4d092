/*
 * Runs the five Goddess strikes through real engine frames against a stand-alone enemy that counts
 * the damage messages it gets. Physics and animation modules have to be in the engine before the
 * first tick, because the strikes are played out and not just inspected.
 */
#include "content/battle/GoddessStrikes.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DamagePayload.h"

namespace lw::test {
namespace {

class HitCounter : public Component {
public:
    // Damage arrives as a message found by name, so the counter needs no enemy class behind it.
    HitCounter() { OnMessage("HitDamage", &HitCounter::Hit); }
    int hits = 0;
    void Hit(const DamagePayload&) { ++hits; }
};

class GoddessStrikesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content::RegisterGoddessStrikes(); }
    void SetUp() override {
        Engine::Reset();
        // Looked up first, so that a module still present after the reset is not added twice.
        if (!Engine::FindModule<PhysicsModule>()) Engine::AddModule(std::make_shared<PhysicsModule>());
        if (!Engine::FindModule<AnimModule>()) Engine::AddModule(std::make_shared<AnimModule>());
    }
    void TearDown() override { Engine::Reset(); }

    static HitCounter* Enemy(Vec3 at) {
        GameObject* enemy = GameObject::Create("Enemy");
        enemy->tag = "Enemy";
        enemy->layer = 9;
        enemy->SetLocalPosition(at);
        enemy->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.6f}, true);
        enemy->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        return enemy->AddComponent<HitCounter>();
    }
};

// Each ultimate's strike hurts what stands where it lands (a sweep: further down its row), and
// leaves the battle by itself.
TEST_F(GoddessStrikesTest, EveryStrikeHurtsAnEnemyInItsPathAndGoesAway) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Engine::Reset();
        // Strikes 1 and 2 start at x = -5.05 and must travel about 9 units to the enemy at x = 4;
        // the other three land right on it at x = -2.
        const bool sweep = n <= 2;
        HitCounter* enemy = Enemy({sweep ? 4.0f : -2.0f, 0.5f, 0});
        const Prefab* strike = Resources::Load("Goddess/Bullet_Goddess_" + std::to_string(n));
        ASSERT_NE(strike, nullptr);
        // The Ref turns false once the strike is destroyed, which also ends the loop early.
        Ref<GameObject> obj = strike->Instantiate({sweep ? -5.05f : -2.0f, 0.5f, 0});
        for (int frame = 0; frame < 200 && obj; ++frame) Engine::Tick(1.0f / 60);
        // Exactly one: a strike that hits the same enemy again on a later frame fails too.
        EXPECT_EQ(enemy->hits, 1);
        EXPECT_FALSE(obj) << "still there after 3.3 s";
    }
}

}  // namespace
}  // namespace lw::test
