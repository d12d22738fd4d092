/*
 * Tests a melee hero whose clips strike, knock back or raise his own defence. Place() builds him
 * with one enemy in reach, and Play() runs a clip just past its "attack" event so that the effect
 * can be read at once. The buff test adds up these short runs to follow one eight-second timer.
 * The last test upgrades him in the middle of the tutorial and expects the tutorial not to move.
 */
#include "game/heroes/Garen.h"

#include "game/battle_ui/TutController.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// Sight 90 / 9 = 10 units; reach 7.65 / 7.65 = 1 unit.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1021','100','1','1000','10','100','20','90','50','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','99000','a1','7.65');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

// Counts the knock-back messages sent to the enemy, which leave no trace in its hits.
class KnockBack : public Component {
public:
    KnockBack() { OnMessage("GarenDemacia", &KnockBack::GarenDemacia); }
    int count = 0;
    void GarenDemacia() { ++count; }
};

class GarenTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/Aura", [](GameObject& root) { root.tag = "Aura"; });
        StartWith(kRows);
    }

    // Must come before Play, which uses the `anim` and `enemy` set here. The enemy stands 0.8
    // units away, inside his reach of 1.
    Garen* Place() {
        GameObject* obj = GameObject::Create("Garen");
        obj->tag = "Hero";
        obj->layer = 8;
        anim = AddFigure(*obj, {{"stay", 1}, {"atk0", 0.3f, {0.1f}}, {"atk2", 0.3f, {0.1f}}, {"atk3", 0.3f, {0.1f}}});
        auto* garen = obj->AddComponent<Garen>();
        garen->Effect_Garen_Buff = Resources::Load("Test/Aura");
        Tick();
        enemy = MakeTarget({0.8f, 0, 0});
        knock = enemy->gameObject()->AddComponent<KnockBack>();
        return garen;
    }

    void Play(Garen* garen, const char* clip) {
        garen->EnemyTarget = enemy->gameObject();
        anim->SetAnimation(0, clip, false);
        // The clips fire at 0.1 s, so the effect has happened but the clip of 0.3 s is still
        // running.
        RunFor(0.12f);
    }

    SkeletonAnimation* anim = nullptr;
    Target* enemy = nullptr;
    KnockBack* knock = nullptr;
};

TEST_F(GarenTest, HisStrikesLandOnTheTargetItselfAndTheLastOneKnocksItBack) {
    Garen* garen = Place();
    EXPECT_FLOAT_EQ(garen->areaX, 10);
    Play(garen, "atk0");
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(knock->count, 0);
    Play(garen, "atk3");
    ASSERT_EQ(enemy->hits.size(), 2u);
    const DamagePayload p = enemy->hits[1];
    // A payload of type 1 carries double his atk of 10, another type the plain value.
    EXPECT_FLOAT_EQ(p.dmgAtk, p.typeAtk == 1 ? 20 : 10);
    EXPECT_EQ(knock->count, 1);
}

TEST_F(GarenTest, DemaciaDoublesDefenceForEightSecondsAndNeitherStacksNorExtends) {
    Garen* garen = Place();
    Play(garen, "atk2");
    EXPECT_TRUE(garen->isDemacia);
    EXPECT_FLOAT_EQ(garen->def, 40);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Aura").size(), 1u);
    RunFor(5);
    // This second cast comes about 5.1 s after the first. If it restarted the timer, the buff
    // would last until about 13 s; if it stacked, def would pass 40.
    Play(garen, "atk2");
    EXPECT_FLOAT_EQ(garen->def, 40);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Aura").size(), 1u);
    // The runs add up to 0.12 + 5 + 0.12 + 2.9 = 8.14 s, and the first event came at 0.1 s, so the
    // buff is 8.04 s old here.
    RunFor(2.9f);  // eight seconds after the first
    EXPECT_FALSE(garen->isDemacia);
    EXPECT_FLOAT_EQ(garen->def, 20);
    EXPECT_TRUE(Engine::FindGameObjectsWithTag("Aura").empty());
}

TEST_F(GarenTest, HisUpgradeLeavesTheTutorialsLevellingStepToAshe) {
    auto* tut = GameObject::Create("Tutorial")->AddComponent<TutController>();
    int ends = 0;
    tut->OnTutorialEnd.Subscribe([&ends] { ++ends; });
    GameStatic::tutIndex = 7;
    Garen* garen = Place();
    // More than the costPower of 50 in his row, so the upgrade cannot fail for lack of power.
    GameStatic::SetGamePower(60);
    garen->UpgradeLevel();
    EXPECT_EQ(garen->mCurrentLevel, 2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(GameStatic::tutIndex, 7);
}

}  // namespace
}  // namespace lw::test
