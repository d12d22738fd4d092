/*
 * Calls enemy attacks directly, or lets the attack clip trigger them, and checks who is hit, what
 * is left in the scene and what returns to the pool. Set-up adds effect and bullet templates to
 * the battle scene of the base fixture, each named after its key so that a test can find the
 * spawned object by name. Shots fly left under the engine's physics, so a test fires once, runs
 * time past the flight and then counts the hits each hero recorded. Loops over several cases
 * remove their heroes and shooter before the next case starts.
 */
#include "game/enemies/EnemyAttacks.h"

#include "game/enemies/Bullet_2004.h"
#include "game/enemies/EnemyBullet.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace lw::test {
namespace {

class EnemyAttacksTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto& res = GameResources::Instance();
        for (const char* key : {"vuno0", "vuno1", "vuno2", "vuno3"}) {
            const std::string path = std::string("Effects/test_") + key;
            Resources::Register(path, [key](GameObject& root) { root.name = key; });
            res.Effects[key] = Resources::Load(path);
        }
        Resources::Register("Bullets/test_2023", [](GameObject& root) { root.name = "Bullet_2023"; });
        res.Bullets["Bullet_2023"] = Resources::Load("Bullets/test_2023");
        RegisterBullet("Bullet_2001", false);
        RegisterBullet("Bullet_2006", true);
        Resources::Register("Bullets/test_2004", [](GameObject& root) {
            root.name = "Bullet_2004";
            root.AddComponent<Bullet_2004>();
        });
        res.Bullets["Bullet_2004"] = Resources::Load("Bullets/test_2004");
    }

    // Builds a kinematic trigger flying left at 6 units/s. Whether it stops at its first hero or
    // flies on depends on `passes` alone; the other settings are the same for both kinds. The
    // builder captures the key by value because it outlives this call.
    static void RegisterBullet(const std::string& key, bool passes) {
        Resources::Register("Bullets/test_" + key, [key, passes](GameObject& root) {
            root.name = key;
            root.layer = 12;
            root.AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f}, true);
            root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
            auto* b = root.AddComponent<EnemyBullet>();
            b->velocity_x = -6;
            b->passes = passes;
            b->effect = "vuno0";
        });
        GameResources::Instance().Bullets[key] = Resources::Load("Bullets/test_" + key);
    }

    // Finding the object is not enough, since one returned to the pool can still exist; it must
    // also be marked as spawned.
    static bool Out(const char* name) {
        GameObject* g = Engine::Find(name);
        return g && PoolManager::Pools("Spawn").IsSpawned(g);
    }
};

TEST_F(EnemyAttacksTest, ADirectHitReachesItsTargetWhereverItIsWithAFreshPayloadAndTheKindsEffect) {
    EnemyController* e = Spawn("2000", 5);
    HitCounter* hero = Hero(-20, 3);
    e->HeroTarget = hero->gameObject();
    e->Attack0(0);
    ASSERT_EQ(hero->hits.size(), 1u);
    const DamagePayload& p = hero->hits[0];
    // The record's attack of 10 times 1.7 gives 17, and a critical doubles it to 34. Both are
    // accepted because the type is rolled.
    EXPECT_FLOAT_EQ(p.dmgAtk, p.typeAtk == 1 ? 34 : 17);
    ASSERT_TRUE(Out("vuno0"));
    const Vec3 at = Engine::Find("vuno0")->position();
    EXPECT_NEAR(at.x, -20, 1e-5);
    EXPECT_NEAR(at.y, 3.5f, 1e-5);
    e->Attack1(0);  // 2000 has nothing on its second animation
    EXPECT_EQ(hero->hits.size(), 1u);
}

TEST_F(EnemyAttacksTest, TheBlastLeavesOnTheFirstAttackEventWithoutAwardYetTellsItsDeath) {
    HitCounter* hero = Hero(3);
    EnemyController* e = Spawn("2023", 5);
    int killed = 0;
    e->EnemyKilled.Subscribe([&](GameObject*) { ++killed; });
    Step();
    EXPECT_TRUE(e->isAttack);
    // The clip's attack event comes at 0.2 s, so this passes the blast. The enemy goes without a
    // die clip: listeners hear of its death, but no power is paid.
    RunFor(0.3f);
    EXPECT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(awards, 0);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_TRUE(GameController::Enemies.empty());
    EXPECT_TRUE(Out("Bullet_2023"));
    RunFor(0.6f);
    EXPECT_FALSE(Out("Bullet_2023"));
}

TEST_F(EnemyAttacksTest, OnlyABossSummonsFiveToEightOfTheStagesEnemies) {
    game->mUnitTemps = {{"2000", "2000"}};
    GameResources::Instance().Units["2000"] = Resources::Load("Units/test2000");
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss);
        GameController::Enemies.clear();
        EnemyController* e = Spawn("2009", 5, 0, boss);
        e->HeroTarget = Hero(4)->gameObject();
        e->Attack1(0);
        // Spawn adds the summoner itself to the list, so it is taken off the count. Clearing the
        // list in each round keeps the first summoner out of the second count.
        const auto summoned = GameController::Enemies.size() - 1;
        if (boss) {
            EXPECT_GE(summoned, 5u);
            EXPECT_LE(summoned, 8u);
        } else {
            EXPECT_EQ(summoned, 0u);
        }
    }
}

TEST_F(EnemyAttacksTest, AStoppingShotHitsOnlyTheFirstHeroAPassingOneEveryHeroItCrosses) {
    struct Case {
        const char* enemy;
        std::size_t secondHits;
    };
    for (const Case c : {Case{"2001", 0}, Case{"2006", 1}}) {
        SCOPED_TRACE(c.enemy);
        HitCounter* first = Hero(2);
        HitCounter* second = Hero(1);
        EnemyController* e = Spawn(c.enemy, 4);
        e->isStop = true;  // one shot, fired by the test
        e->HeroTarget = first->gameObject();
        e->Attack0(0);
        // At 6 units/s the shot covers 6.6 units, enough to pass both heroes at 2 and 1 from a
        // shooter at 4.
        RunFor(1.1f);
        EXPECT_EQ(first->hits.size(), 1u);
        EXPECT_EQ(second->hits.size(), c.secondHits);
        if (c.secondHits) {
            // Both heroes must get the same damage and type: the roll belongs to the shot, not to
            // each hero it crosses.
            EXPECT_FLOAT_EQ(first->hits[0].dmgAtk, second->hits[0].dmgAtk);
            EXPECT_EQ(first->hits[0].typeAtk, second->hits[0].typeAtk);
        }
        Engine::Destroy(first->gameObject());
        Engine::Destroy(second->gameObject());
        PoolManager::Pools("Spawn").Despawn(e->gameObject());
        Tick();
    }
}

// A hero over the enemy (dropped onto its tile, or walked into) stands behind its hand: the shot
// must still find that hero, or the two stand there for good.
TEST_F(EnemyAttacksTest, AShotFindsAHeroStandingOverTheShooter) {
    // The hand is at 3.65, so a shot 0.3 wide starting there would reach right only to 3.80. At
    // offset 0.15 the hero's box begins at 3.85, and a shot flying left from the hand would never
    // touch it.
    for (const float offset : {-1.0f, 0.0f, 0.15f, 0.28f}) {
        SCOPED_TRACE(offset);
        HitCounter* over = Hero(4 + offset);
        HitCounter* behind = Hero(2);
        EnemyController* e = Spawn("2001", 4);
        e->isStop = true;  // one shot, fired by the test
        e->HeroTarget = over->gameObject();
        e->Attack0(0);
        RunFor(1.1f);
        EXPECT_EQ(over->hits.size(), 1u);
        EXPECT_TRUE(behind->hits.empty());
        Engine::Destroy(over->gameObject());
        Engine::Destroy(behind->gameObject());
        PoolManager::Pools("Spawn").Despawn(e->gameObject());
        Tick();
    }
}

TEST_F(EnemyAttacksTest, ShotsPassEnemiesAndTheGoddessBy) {
    for (const char* tag : {"Enemy", "Goddess"}) {
        SCOPED_TRACE(tag);
        HitCounter* other = Hero(2);
        // Only the tag differs from a real hero; layer and box stay the same. This shot stops at
        // the first hero it hits, so reaching the one behind also proves it was not used up here.
        other->gameObject()->tag = tag;
        HitCounter* hero = Hero(1);
        EnemyController* e = Spawn("2001", 4);
        e->isStop = true;  // one shot, fired by the test
        e->HeroTarget = hero->gameObject();
        e->Attack0(0);
        RunFor(1.1f);
        EXPECT_TRUE(other->hits.empty());
        EXPECT_EQ(hero->hits.size(), 1u);
        Engine::Destroy(other->gameObject());
        Engine::Destroy(hero->gameObject());
        PoolManager::Pools("Spawn").Despawn(e->gameObject());
        Tick();
    }
}

TEST_F(EnemyAttacksTest, TheLobLandsWhereItsTargetStoodAtLaunchAndHitsItThere) {
    HitCounter* hero = Hero(3);
    EnemyController* e = Spawn("2004", 5);
    e->HeroTarget = hero->gameObject();
    e->Attack0(0);
    GameObject* lob = Engine::Find("Bullet_2004");
    ASSERT_TRUE(lob);
    // Moved after launch, so the landing point and the target part ways: the lob must come down at
    // (3, 0), yet the hit still goes to the hero, now at (0, 2).
    hero->gameObject()->SetPosition({0, 2, 2});
    RunFor(0.3f);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_GT(lob->position().y, 0.5f);  // in the air
    RunFor(0.3f);
    EXPECT_EQ(hero->hits.size(), 1u);
    EXPECT_FALSE(PoolManager::Pools("Spawn").IsSpawned(lob));
    EXPECT_NEAR(lob->position().x, 3, 1e-5);
    EXPECT_NEAR(lob->position().y, 0, 1e-5);
    EXPECT_TRUE(Out("vuno1"));
}

}  // namespace
}  // namespace lw::test
