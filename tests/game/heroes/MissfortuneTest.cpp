/*
 * Checks the two clips that set this hero apart, a fan of five shots and a buff on her own attack
 * interval, and that messages which strengthen other heroes leave her as she is. Small templates
 * registered in the set-up replace the bullet and buff art and carry tags by which the tests count
 * them. The tests start her clips directly and run just past the attack event, so no skill choice
 * is involved.
 */
#include "game/heroes/Missfortune.h"

#include <set>

#include "game/heroes/MissfortuneBullet.h"
#include "tests/game/heroes/HeroFixture.h"
#include "tests/game/heroes/HeroTargets.h"

namespace lw::test {
namespace {

// A cooldown of 99 s keeps her from attacking by herself while a test plays her clips.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1051','100','1','1000','10','100','0','90','50','s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','99000','a1','81');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0');";

class MissfortuneTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        Resources::Register("Test/Fan", [](GameObject& root) {
            root.tag = "Shot";
            root.AddComponent<MissfortuneBullet>();
        });
        Resources::Register("Test/Buff", [](GameObject& root) { root.tag = "Buff"; });
        StartWith(kRows);
    }

    // The templates are assigned after the component is added and before its first frame. No tile
    // is needed here.
    Missfortune* Place() {
        GameObject* obj = GameObject::Create("Missfortune");
        obj->tag = "Hero";
        obj->layer = 8;
        anim = AddFigure(*obj, {{"stay", 1}, {"atk2", 0.3f, {0.1f}}, {"atk3", 0.3f, {0.1f}}, {"die", 0.3f}});
        auto* mf = obj->AddComponent<Missfortune>();
        mf->Bullet_3 = Resources::Load("Test/Fan");
        mf->Buff_2 = Resources::Load("Test/Buff");
        Tick();
        // Something to aim at keeps her target while the test plays her clips.
        target = MakeTarget({3, 0, 0})->gameObject();
        return mf;
    }

    // The target is set again before each clip, and 0.12 s passes the event at 0.1 s but not the
    // clip's end.
    void Play(Missfortune* mf, const char* clip) {
        mf->EnemyTarget = target;
        anim->SetAnimation(0, clip, false);
        RunFor(0.12f);  // past the clip's attack event
    }

    SkeletonAnimation* anim = nullptr;
    GameObject* target = nullptr;
};

TEST_F(MissfortuneTest, HerFanLoosesFiveShotsThatShareOneRollAndSpreadUpward) {
    Missfortune* mf = Place();
    // Ten volleys make it likely that both normal and critical rolls turn up.
    for (int volley = 0; volley < 10; ++volley) {
        Play(mf, "atk3");
        const auto shots = Engine::FindGameObjectsWithTag("Shot");
        ASSERT_EQ(shots.size(), 5u);
        std::set<float> vertical;
        const DamagePayload first = shots[0]->GetComponent<MissfortuneBullet>()->objectValue;
        // With atk 10 a critical shot carries 10 and any other 5; the remaining shots must match
        // the first.
        EXPECT_FLOAT_EQ(first.dmgAtk, first.typeAtk == 1 ? 10 : 5);
        for (GameObject* s : shots) {
            const auto* b = s->GetComponent<MissfortuneBullet>();
            EXPECT_EQ(b->typeAtk, 3);
            EXPECT_EQ(b->objectValue.typeAtk, first.typeAtk);
            EXPECT_FLOAT_EQ(b->objectValue.dmgAtk, first.dmgAtk);
            EXPECT_FLOAT_EQ(b->velocity.x, 12);
            // Rounding to tenths removes float noise, so the set can be compared exactly: five
            // speeds, 0.8 apart.
            vertical.insert(std::round(b->velocity.y * 10) / 10);
            // The shots are removed so that the next volley again counts five.
            Engine::Destroy(s);
        }
        EXPECT_EQ(vertical, (std::set<float>{-2, -1.2f, -0.4f, 0.4f, 1.2f}));
        Tick();
    }
}

TEST_F(MissfortuneTest, HerBuffHalvesTheIntervalForSixSecondsWithoutStacking) {
    Missfortune* mf = Place();
    Play(mf, "atk2");
    EXPECT_TRUE(mf->isBuff);
    EXPECT_FLOAT_EQ(mf->_as, 0.5f);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Buff").size(), 1u);
    RunFor(3);
    Play(mf, "atk2");
    EXPECT_FLOAT_EQ(mf->_as, 0.5f);
    EXPECT_EQ(Engine::FindGameObjectsWithTag("Buff").size(), 1u);
    // About 6.3 s after the first buff it is over; had the second clip restarted the six seconds,
    // it would still be running.
    RunFor(3.1f);
    EXPECT_FALSE(mf->isBuff);
    EXPECT_FLOAT_EQ(mf->_as, 1);
    EXPECT_TRUE(Engine::FindGameObjectsWithTag("Buff").empty());
}

TEST_F(MissfortuneTest, HealsAndAttackBuffsOfOthersLeaveHerUnchanged) {
    Missfortune* mf = Place();
    mf->mCurrentHp = 40;
    mf->gameObject()->SendMessage("IncreaseHp");
    mf->gameObject()->SendMessage("IncreaseAtk");
    // On another hero the heal would lift 40 to 90 and the attack buff 10 to 15.
    EXPECT_FLOAT_EQ(mf->mCurrentHp, 40);
    EXPECT_FLOAT_EQ(mf->atk, 10);
    EXPECT_FALSE(mf->isIncreaseAtk);
}

}  // namespace
}  // namespace lw::test
