/*
 * Exercises the Goddess from her first frame to her death: stats from the database, taps, damage,
 * the ultimates chosen by her id, and enemy shots flying at her. Spawn() builds her figure,
 * collider and blood bar and passes her id by message. Ultimates are mostly fired by calling
 * EventAttack directly, after which the strikes are collected by tag. Power, tutorial step, game
 * state and points are shared by the whole battle, so tests that loop over cases set them again
 * and destroy the old Goddess first.
 */
#include "game/heroes/Goddess.h"

#include <algorithm>
#include <set>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ClippedSprite.h"
#include "game/heroes/Bullet_Atk_Goddess.h"
#include "game/heroes/Bullet_Goddess.h"
#include "tests/game/heroes/HeroFixture.h"

namespace lw::test {
namespace {

class GoddessTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The ultimates load their strikes by these names; one common tag lets the tests count
        // them whichever prefab was used.
        for (int i = 1; i <= 5; ++i)
            Resources::Register("Goddess/Bullet_Goddess_" + std::to_string(i), [](GameObject& root) {
                root.tag = "Strike";
                root.AddComponent<Bullet_Goddess>();
            });
        // All have 3 hp, so one point of damage takes a third of the bar. The differing atk values
        // show that the right record was read.
        StartWith("INSERT INTO unit (id, unitKind, atk, hp) VALUES ('3001','300','7','3'), ('3002','300','8','3'),"
                  "('3003','300','9','3'), ('3004','300','9','3'), ('3005','300','9','3'), ('3006','300','70','3');");
    }

    // Her figure, collider and hidden blood bar are in place before the component is added, and
    // the id is sent before the Tick, because she reads her record on her first frame.
    Goddess* Spawn(const std::string& id) {
        GameObject* obj = GameObject::Create("Goddess");
        obj->tag = "Goddess";
        obj->SetPosition({-7.15f, -1, 0});
        anim = AddFigure(*obj, {{"born", 0.2f}, {"stay", 1}, {"hurt", 0.2f}, {"atk0", 1, {0.1f}}, {"die", 0.5f}});
        obj->AddComponent<BoxCollider2D>(Vec2{1.2f, 2.0f}, true);
        GameObject* bar = GameObject::Create("BloodBar", obj);
        bar->AddComponent<ClippedSprite>("bar_fill");
        bar->SetActive(false);
        Goddess* g = obj->AddComponent<Goddess>();
        obj->SendMessage("SetId", id);
        Tick();
        return g;
    }

    static std::vector<GameObject*> Strikes() { return Engine::FindGameObjectsWithTag("Strike"); }

    SkeletonAnimation* anim = nullptr;
};

TEST_F(GoddessTest, TakesHerStatsFromHerRecordAndShowsHerHeartOnHerFirstFrame) {
    Goddess* g = Spawn("3006");
    EXPECT_FLOAT_EQ(g->atk, 70);
    EXPECT_FLOAT_EQ(g->hp, 3);
    EXPECT_FLOAT_EQ(g->storageValue.dmgAtk, 70);
    EXPECT_EQ(g->storageValue.typeAtk, 0);
    EXPECT_FLOAT_EQ(game->mGoddessHp, 3);
    EXPECT_EQ(anim->CurrentAnimationName(), "born");
    // The born clip lasts 0.2 s, after which she falls back to her idle clip by herself.
    RunFor(0.3f);
    EXPECT_EQ(anim->CurrentAnimationName(), "stay");
}

TEST_F(GoddessTest, AnUnknownIdLogsAndLeavesHerAliveAtOneHp) {
    Goddess* g = Spawn("3999");
    EXPECT_FLOAT_EQ(g->mCurrentHp, 1);
    // The message must name the missing id, so that a bad record can be found from the log.
    EXPECT_TRUE(std::any_of(mErrors.begin(), mErrors.end(), [](const std::string& e) { return e.find("3999") != std::string::npos; }));
}

TEST_F(GoddessTest, ATapCostsTwentyPowerForFivePointsUnlessTheTutorialOrThePowerSaysNo) {
    struct Case {
        int power, tutIndex;
        int powerAfter, points;
        bool hurt;
    };
    // In order: one power short of the price; exactly the price, which leaves 0; tutorial step 5,
    // which blocks the tap although 50 power is there; and step 22, which gives 100 points for
    // nothing and without the hurt clip.
    for (const Case c : {Case{19, 100, 19, 0, false}, Case{20, 100, 0, 5, true}, Case{50, 5, 50, 0, false},
                         Case{0, 22, 0, 100, false}}) {
        SCOPED_TRACE(c.power * 1000 + c.tutIndex);
        Goddess* g = Spawn("3001");
        // Points are added to a running total, so each case starts again from zero.
        game->mGoddessPoint = 0;
        GameStatic::tutIndex = c.tutIndex;
        GameStatic::SetGamePower(c.power);
        g->OnTouch();
        EXPECT_EQ(GameStatic::GamePower(), c.powerAfter);
        EXPECT_EQ(game->mGoddessPoint, c.points);
        EXPECT_EQ(anim->CurrentAnimationName() == "hurt", c.hurt);
        Engine::Destroy(g->gameObject());
        // Lets the destroyed Goddess leave the scene before the next case spawns another.
        Tick();
    }
}

TEST_F(GoddessTest, TapsAndHitsDuringTheUltimateNeitherCostNorInterruptIt) {
    Goddess* g = Spawn("3001");
    GameStatic::SetGamePower(100);
    // Starts the ultimate through her message, as opposed to EventAttack, so that the atk0 clip
    // and the isUltimate flag are set too.
    g->gameObject()->SendMessage("Attack");
    EXPECT_TRUE(g->isUltimate);
    g->OnTouch();
    g->HitDamage(1);
    EXPECT_EQ(GameStatic::GamePower(), 100);
    EXPECT_EQ(anim->CurrentAnimationName(), "atk0");
    // The atk0 clip lasts 1 s, and its end clears the flag and brings back the idle clip.
    RunFor(1.1f);
    EXPECT_FALSE(g->isUltimate);
    EXPECT_EQ(anim->CurrentAnimationName(), "stay");
}

TEST_F(GoddessTest, TheShownHeartNeverGoesBelowZeroAndExactlyZeroLosesTheStage) {
    // She has 2 hp left before the last hit: 2 brings her to exactly 0, while 7 would bring her to
    // -5 and the shown heart must still read 0.
    for (float lastHit : {2.0f, 7.0f}) {
        SCOPED_TRACE(lastHit);
        // The first pass ends in GameOver with the lose dialog open, so both are put back before
        // the second.
        GameManager::Instance().gameState = GameState::GamePlay;
        ui->dialogLose = nullptr;
        Goddess* g = Spawn("3001");
        g->HitDamage(1);
        EXPECT_FLOAT_EQ(game->mGoddessHp, 2);
        EXPECT_EQ(anim->CurrentAnimationName(), "hurt");
        ASSERT_TRUE(g->BloodBar.get());
        EXPECT_TRUE(g->BloodBar->activeSelf());
        // The bar is slid out of its clip by the missing share: 2 of 3 hp gives 2/3 - 1, about
        // -0.33, and a full bar would give 0.
        EXPECT_NEAR(g->BloodBar->GetComponent<ClippedSprite>()->clipRect.x, 2.0f / 3 - 1, 1e-5);
        EXPECT_EQ(GameManager::Instance().gameState, GameState::GamePlay);
        g->HitDamage(lastHit);
        EXPECT_FLOAT_EQ(game->mGoddessHp, 0);
        EXPECT_EQ(GameManager::Instance().gameState, GameState::GameOver);
        EXPECT_EQ(anim->CurrentAnimationName(), "die");
        EXPECT_FALSE(g->gameObject()->GetComponent<BoxCollider2D>()->enabled());
        EXPECT_EQ(Dialogs("lose"), 1);
        // The die clip lasts 0.5 s, and she is removed once it is over.
        RunFor(0.6f);
        EXPECT_EQ(Engine::FindWithTag("Goddess"), nullptr);
    }
}

TEST_F(GoddessTest, TheSweepingUltimatesLineUpFiveStrikesOnTheLeftOfEveryRow) {
    struct Case {
        const char* id;
        float top;
    };
    // The rows of 3002 start 0.1 lower than those of the other two ids.
    for (const Case c : {Case{"3001", 1.4f}, Case{"3006", 1.4f}, Case{"3002", 1.3f}}) {
        SCOPED_TRACE(c.id);
        Goddess* g = Spawn(c.id);
        g->EventAttack();
        const auto strikes = Strikes();
        ASSERT_EQ(strikes.size(), 5u);
        std::set<float> ys;
        for (GameObject* s : strikes) {
            EXPECT_FLOAT_EQ(s->position().x, -5.05f);
            EXPECT_FLOAT_EQ(s->GetComponent<Bullet_Goddess>()->objectValue.dmgAtk, g->atk);
            ys.insert(s->position().y);
        }
        // A set is sorted, so its last element is the top strike and its first the bottom one.
        // Five rows 0.9 apart span 4 * 0.9 = 3.6: from 1.4 down to -2.2.
        EXPECT_NEAR(*ys.rbegin(), c.top, 1e-5);
        EXPECT_NEAR(*ys.begin(), c.top - 3.6f, 1e-5);
        EXPECT_EQ(ys.size(), 5u);
        for (GameObject* s : strikes) Engine::Destroy(s);
        Engine::Destroy(g->gameObject());
        Tick();
    }
}

TEST_F(GoddessTest, TheFieldUltimateStrikesEveryTileOfColumnsTwoToElevenAtOnce) {
    Goddess* g = Spawn("3005");
    g->EventAttack();
    const auto strikes = Strikes();
    // Ten columns, 2 to 11, times five rows.
    ASSERT_EQ(strikes.size(), 50u);
    std::set<std::pair<int, int>> tiles;
    for (GameObject* s : strikes) {
        // The test grid puts column c at x = c and row r at y = 1.4 - 0.9 r.
        const Vec3 p = s->position();
        const int column = static_cast<int>(std::lround(p.x));
        // A strike sits 0.2 below its tile's centre. One at y = -0.6 gives (1.4 - (-0.4)) / 0.9 =
        // 2, which is row 2.
        const int row = static_cast<int>(std::lround((1.4f - (p.y + 0.2f)) / 0.9f));
        EXPECT_GE(column, 2);
        EXPECT_LE(column, 11);
        tiles.insert({row, column});
    }
    // Fifty strikes on fifty different tiles means that no tile is struck twice and none is left
    // out.
    EXPECT_EQ(tiles.size(), 50u);
}

TEST_F(GoddessTest, TheTimedUltimatesStrikeTwentyTimesWithinSixSeconds) {
    for (const char* id : {"3003", "3004"}) {
        SCOPED_TRACE(id);
        Goddess* g = Spawn(id);
        g->EventAttack();
        // The first strike falls at once; the other nineteen follow on a timer.
        EXPECT_EQ(Strikes().size(), 1u);
        RunFor(6.1f);
        const auto strikes = Strikes();
        EXPECT_EQ(strikes.size(), 20u);
        for (GameObject* s : strikes) {
            EXPECT_GE(s->position().x, 0.0f);
            EXPECT_LE(s->position().x, 11.0f);
            if (std::string(id) == "3004") {
                EXPECT_GE(s->position().x, 2.0f);
                // The strikes of 3004 keep to heights that are whole multiples of 0.9: y = -0.9
                // gives k = -1, while y = -0.5 would give about -0.56 and fail.
                const float k = s->position().y / 0.9f;
                EXPECT_NEAR(k, std::round(k), 1e-4);
            }
            Engine::Destroy(s);
        }
        Engine::Destroy(g->gameObject());
        Tick();
    }
}

TEST_F(GoddessTest, AnEnemysShotTakesOneHpWhenItArrivesAtTwoUnitsASecond) {
    Goddess* g = Spawn("3001");
    GameObject* shot = GameObject::Create("shot");
    // Her chest is at (-7.15, 0); four units to the right of it.
    shot->SetPosition({-3.15f, 0, 0});
    shot->AddComponent<Bullet_Atk_Goddess>()->target = g->gameObject();
    // Four units at 2 units a second take 2 s, so the shot is still in the air at 1.9 s and has
    // landed by 2.1 s.
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(g->mCurrentHp, 3);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(g->mCurrentHp, 2);
    EXPECT_EQ(Engine::Find("shot"), nullptr);
}

// The last enemy's shot can still be in the air when the battle is won: a won battle stays won.
TEST_F(GoddessTest, AShotThatArrivesAfterTheWinTakesNothingAndOpensNoLoseDialog) {
    Goddess* g = Spawn("3001");
    // Leaves her at 1 hp while the battle is still on, so that one more point of damage would lose
    // the stage.
    g->HitDamage(2);
    GameManager::Instance().SetGameState(GameState::GameWiner);
    GameObject* shot = GameObject::Create("shot");
    shot->SetPosition({-6.15f, 0, 0});
    shot->AddComponent<Bullet_Atk_Goddess>()->target = g->gameObject();
    // The shot has one unit to fly and arrives after about 0.5 s, well within this second.
    RunFor(1);
    EXPECT_EQ(Engine::Find("shot"), nullptr);
    EXPECT_FLOAT_EQ(g->mCurrentHp, 1);
    EXPECT_FLOAT_EQ(game->mGoddessHp, 1);
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameWiner);
    EXPECT_EQ(Dialogs("lose"), 0);
}

TEST_F(GoddessTest, AShotWhoseGoddessIsGoneVanishesWithoutHarm) {
    GameObject* shot = GameObject::Create("shot");
    // Its target stays unset, as it would be once the Goddess is gone.
    shot->AddComponent<Bullet_Atk_Goddess>();
    Tick();
    Tick();
    EXPECT_EQ(Engine::Find("shot"), nullptr);
}

}  // namespace
}  // namespace lw::test
