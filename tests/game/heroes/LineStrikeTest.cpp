// Brand's and Lucian's line strikes: how far each reaches and what stops it.
#include "game/heroes/Brand.h"
#include "game/heroes/Lucian.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// Sight 90 × 0.9 / 9 = 9 units; the skill's reach 24.3 / 8.1 = 3 units.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1131','100','1','1000','60','100','0','90','50','s1,1'), ('1141','100','1','1000','60','100','0','90','50','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','0','a1','24.3');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_2');";

// Both heroes get equal rows and a skill without cooldown, so differences in what they hit come
// from their classes.
class LineStrikeTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        StartWith(kRows);
    }

    // Uses no tile: the hero stands at the origin, so a target's x is its distance.
    template <typename H>
    H* Place() {
        GameObject* obj = GameObject::Create("Hero");
        obj->tag = "Hero";
        obj->layer = 8;
        AddFigure(*obj, {{"stay", 1}, {"atk2", 0.3f, {0.1f}}, {"die", 0.3f}});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
        auto* hero = obj->AddComponent<H>();
        obj->SetPosition({0, 0, 0});
        Tick();
        return hero;
    }
};

// Brand's 3 units cover the enemies at 1 and 2.5; Lucian's 9 also cover those at 5 and 8.5.
TEST_F(LineStrikeTest, BrandBurnsEnemiesInHisSkillsReachAndLucianEnemiesInHisWholeSight) {
    struct Case {
        bool lucian;
        std::vector<bool> hit;  // the enemies at 1, 2.5, 5 and 8.5 units
    };
    for (const Case& c : {Case{false, {true, true, false, false}}, Case{true, {true, true, true, true}}}) {
        SCOPED_TRACE(c.lucian);
        std::vector<Target*> enemies;
        for (float x : {1.0f, 2.5f, 5.0f, 8.5f}) enemies.push_back(MakeTarget({x, 0, 0}));
        // This one and the hero at 2 stand in front of the enemy at 2.5, which must be hit all the
        // same.
        Target* obstacle = MakeTarget({1.5f, 0, 0}, "Obtacle");
        Target* hero = MakeTarget({2, 0, 0}, "Hero");
        // The targets exist before the hero does, since Place already runs a frame.
        Hero* h = c.lucian ? static_cast<Hero*>(Place<Lucian>()) : static_cast<Hero*>(Place<Brand>());
        // Long enough for the event at 0.1 s and shorter than the 1 s interval, so each enemy is
        // hit at most once.
        RunFor(0.2f);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i]->hits.size(), c.hit[i] ? 1u : 0u) << i;
            if (c.hit[i] && !enemies[i]->hits.empty()) {
                const DamagePayload p = enemies[i]->hits[0];
                // The roll is random, so the expected damage follows the reported type: from 60,
                // Brand deals 10 or 20 and Lucian 120 or 240.
                const float normal = c.lucian ? 2 : 1.0f / 6, critical = c.lucian ? 4 : 1.0f / 3;
                EXPECT_FLOAT_EQ(p.dmgAtk, 60 * (p.typeAtk == 0 ? normal : p.typeAtk == 1 ? critical : 1));
            }
        }
        EXPECT_TRUE(obstacle->hits.empty());
        EXPECT_TRUE(hero->hits.empty());
        for (Target* e : enemies) Engine::Destroy(e->gameObject());
        Engine::Destroy(obstacle->gameObject());
        Engine::Destroy(hero->gameObject());
        Engine::Destroy(h->gameObject());
        // One frame lets the destroyed objects go before the second hero's round.
        Tick();
    }
}

}  // namespace
}  // namespace lw::test
