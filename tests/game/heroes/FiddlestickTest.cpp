/*
 * Runs a hero's channelled attack and a splashing projectile against the same row of four enemies,
 * whose Target components record each payload in `hits`. The hero is driven through his animation:
 * the "attack" event of the clip starts the channel, and simulated time does the rest. The
 * projectile is built by hand and simply flies into the row. The fourth enemy stands apart and
 * must stay unhurt in both tests.
 */
#include "game/heroes/Fiddlestick.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/heroes/FiddlestickBullet.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1091','100','1','1000','10','100','0','90','50','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','99000','a1','81');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

class FiddlestickTest : public HeroTest {
protected:
    // The battle has to be started by StartWith before the targets are placed in it.
    void SetUp() override {
        HeroTest::SetUp();
        StartWith(kRows);
        // Three enemies close together, and one far from them.
        for (float x : {3.0f, 3.5f, 4.0f, 7.0f}) enemies.push_back(MakeTarget({x, 0, 0}));
    }
    std::vector<Target*> enemies;
};

TEST_F(FiddlestickTest, HisUltimateOnThreeEnemiesHitsEachFiveTimesInTurnOverAboutFourAndAHalfSeconds) {
    GameObject* obj = GameObject::Create("Fiddlestick");
    obj->tag = "Hero";
    obj->layer = 8;
    SkeletonAnimation* anim = AddFigure(*obj, {{"stay", 1}, {"atk3", 0.3f, {0.1f}}});
    auto* fs = obj->AddComponent<Fiddlestick>();
    Tick();
    fs->EnemyTarget = enemies[1]->gameObject();
    anim->SetAnimation(0, "atk3", false);
    // The event sits at 0.1 s, so 0.12 s is just enough for the first hit and no more.
    RunFor(0.12f);
    auto total = [this](int n) {
        std::size_t sum = 0;
        for (int i = 0; i < n; ++i) sum += enemies[static_cast<std::size_t>(i)]->hits.size();
        return sum;
    };
    EXPECT_EQ(total(3), 1u);
    RunFor(1.6f);
    EXPECT_EQ(total(3), 6u);  // the first enemy has had its five, the second has begun
    RunFor(2.8f);
    EXPECT_EQ(total(3), 15u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enemies[static_cast<std::size_t>(i)]->hits.size(), 5u) << i;
        const DamagePayload p = enemies[static_cast<std::size_t>(i)]->hits[0];
        // The row gives him an atk of 10: a payload of type 0 carries half of it, another type the
        // whole.
        EXPECT_FLOAT_EQ(p.dmgAtk, p.typeAtk == 0 ? 5 : 10);
    }
    EXPECT_TRUE(enemies[3]->hits.empty());
    // One more second shows that the channel ends at fifteen hits.
    RunFor(1);
    EXPECT_EQ(total(3), 15u);
}

TEST_F(FiddlestickTest, HisSplashingBoltHitsItsTargetTwiceAndEveryEnemyAroundOnce) {
    GameObject* obj = GameObject::Create("Shot");
    obj->layer = 12;
    obj->AddComponent<BoxCollider2D>(Vec2{0.3f, 0.2f}, true);
    obj->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* bolt = obj->AddComponent<FiddlestickBullet>();
    obj->SetPosition({2, 0, 0});
    bolt->velocity = {6, 0};
    bolt->typeAtk = 2;
    // At speed 6 the bolt could get no further than x = 5, so a hit on the enemy at 7 could come
    // only from too wide a splash.
    RunFor(0.5f);
    EXPECT_EQ(enemies[0]->hits.size(), 2u);
    EXPECT_EQ(enemies[1]->hits.size(), 1u);
    EXPECT_EQ(enemies[2]->hits.size(), 1u);
    EXPECT_TRUE(enemies[3]->hits.empty());
}

}  // namespace
}  // namespace lw::test
