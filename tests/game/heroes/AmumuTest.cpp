/*
 * Checks a hero whose skill clips act on the enemies in a circle around him: a drain from "atk2"
 * and a wider ultimate from "atk3", neither of which can be repeated while it runs. Targets stand
 * at fixed distances, so who was struck shows how far each circle reaches. Cast plays a clip just
 * past its event at 0.1 s, and the tests then read what the targets recorded.
 */
#include "game/heroes/Amumu.h"

#include "engine/physics/BoxCollider2D.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1071','100','1','1000','10','100','0','90','50','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','99000','a1','7.65');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

// Records drains apart from the hits a Target keeps, so a test can tell that the cry sends the one
// and not the other.
class Drain : public Component {
public:
    Drain() { OnMessage("DesCreaseHp", &Drain::DesCreaseHp); }
    std::vector<DamagePayload> drains;
    void DesCreaseHp(const DamagePayload& p) { drains.push_back(p); }
};

class AmumuTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        StartWith(kRows);
        GameObject* obj = GameObject::Create("Amumu");
        obj->tag = "Hero";
        obj->layer = 8;
        anim = AddFigure(*obj, {{"stay", 1}, {"atk2", 0.3f, {0.1f}}, {"atk3", 0.3f, {0.1f}}, {"die", 0.3f}});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
        amumu = obj->AddComponent<Amumu>();
        Tick();
        // Thin enemies 1, 1.8 and 3 to the right of his chest, tall enough for his probe.
        for (float x : {1.0f, 1.8f, 3.0f}) {
            Target* t = MakeTarget({x, 0.25f, 0});
            // Almost no width, so the collider's own size adds next to nothing to its distance
            // from him.
            t->gameObject()->GetComponent<BoxCollider2D>()->SetSize({0.01f, 1});
            enemies.push_back(t);
            drains.push_back(t->gameObject()->AddComponent<Drain>());
        }
    }

    void Cast(const char* clip) {
        amumu->EnemyTarget = enemies[0]->gameObject();
        anim->SetAnimation(0, clip, false);
        RunFor(0.12f);
    }

    Amumu* amumu = nullptr;
    SkeletonAnimation* anim = nullptr;
    std::vector<Target*> enemies;
    std::vector<Drain*> drains;
};

TEST_F(AmumuTest, CryDrainsTheEnemiesAroundAndACryDuringACrySendsNothing) {
    Cast("atk2");
    EXPECT_TRUE(amumu->isCry);
    EXPECT_EQ(drains[0]->drains.size(), 1u);
    EXPECT_TRUE(drains[1]->drains.empty());
    EXPECT_TRUE(drains[2]->drains.empty());
    const DamagePayload p = drains[0]->drains[0];
    // The test does not fix the damage type, so it derives the amount from it: with an attack of
    // 10, type 0 carries a quarter, type 1 a half, and another type the full 10.
    EXPECT_FLOAT_EQ(p.dmgAtk, p.typeAtk == 0 ? 2.5f : p.typeAtk == 1 ? 5 : 10);
    EXPECT_TRUE(enemies[0]->hits.empty());
    RunFor(2);
    // This falls about 2 s into the first cry and adds no drain. After 3 s more, some 5.1 s from
    // the first event, the cry is over and the third cast drains again.
    Cast("atk2");
    EXPECT_EQ(drains[0]->drains.size(), 1u);
    RunFor(3);
    EXPECT_FALSE(amumu->isCry);
    Cast("atk2");
    EXPECT_EQ(drains[0]->drains.size(), 2u);
}

TEST_F(AmumuTest, HisUltimateHitsEveryEnemyInTheWiderCircleOnlyOnceUntilItEnds) {
    Cast("atk3");
    EXPECT_EQ(enemies[0]->hits.size(), 1u);
    EXPECT_EQ(enemies[1]->hits.size(), 1u);
    EXPECT_TRUE(enemies[2]->hits.empty());
    Cast("atk3");
    EXPECT_EQ(enemies[0]->hits.size(), 1u);
    RunFor(3);
    EXPECT_FALSE(amumu->isUltimate);
}

TEST_F(AmumuTest, HisDeathGivesTheSlotNoPriceBack) {
    // Differs from the costPower of 50 in his record, so writing that price back would show.
    GameStatic::mCostPower[3] = 90;
    amumu->gameObject()->SendMessage("SetIndex", 3);
    amumu->DeathAndDestroy();
    RunFor(0.4f);
    EXPECT_EQ(GameStatic::mCostPower[3], 90);
    EXPECT_EQ(Engine::Find("Amumu"), nullptr);
}

}  // namespace
}  // namespace lw::test
