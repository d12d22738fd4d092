/*
 * Checks a unit that makes power instead of fighting: after each interval it plays its attack
 * clip, and each attack event launches a seed that pays power. The tests listen to the power
 * awards and count seeds by their amount, while the unit's fields and clip show its timing.
 * Upgrades, the end of a stage and death are checked against the same cycle.
 */
#include "game/heroes/m1011.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/battle/BattleEvents.h"
#include "game/battle_ui/UI_PowerSeed.h"
#include "tests/game/heroes/HeroFixture.h"

namespace lw::test {
namespace {

// Level 1 produces every 2 s, level 2 every 1 s; level 1 seeds carry 7.9 power.
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, costPower) VALUES "
    "('1011','100','1','2000','7.9','100','0','40'),"
    "('1012','100','2','1000','12','300','0','50'),"
    "('1013','100','3','1000','15','400','0','60'),"
    "('1014','100','4','1000','20','500','0','70');";

class TowerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The seed template carries only its component, which is enough for the awards to be paid.
        Resources::Register("UI/UI_PowerSeed", [](GameObject& root) {
            root.tag = "Seed";
            root.AddComponent<UI_PowerSeed>();
        });
        StartWith(kRows);
        awards = BattleEvents::PowerAwarded.Subscribe([this](int n) { awarded.push_back(n); });
    }
    // The handler writes into this fixture, so it is removed before the base class tears down.
    void TearDown() override {
        BattleEvents::PowerAwarded.Unsubscribe(awards);
        HeroTest::TearDown();
    }

    // Runs no frame itself, so a test's own time starts at creation. The slot is set explicitly,
    // which makes slot 0 count as assigned at death.
    m1011* Place(std::vector<float> attackEvents = {0.1f}) {
        GameObject* obj = GameObject::Create("Tower");
        obj->tag = "Hero";
        anim = AddFigure(*obj, {{"stay", 1}, {"atk", 0.5f, std::move(attackEvents)}, {"die", 0.3f}});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true);
        auto* tower = obj->AddComponent<m1011>();
        obj->SendMessage("SetOnTile", grid->TileAt(1, 0));
        obj->SendMessage("SetIndex", 0);
        return tower;
    }

    /// Seeds launched so far: each pays its award as an award text when it lands.
    int Seeds() const { return static_cast<int>(std::count(awarded.begin(), awarded.end(), 7)); }

    SkeletonAnimation* anim = nullptr;
    std::vector<int> awarded;
    EventHandle awards = 0;
};

TEST_F(TowerTest, TheFirstSeedComesOneIntervalAfterCreationAndCarriesTheWholePartOfAtk) {
    m1011* tower = Place();
    EXPECT_FLOAT_EQ(tower->cd, 2);
    // The interval is 2000 ms = 2 s: at 1.95 s the tower still rests, and at 2.2 s the clip is
    // playing.
    RunFor(1.95f);
    EXPECT_EQ(anim->CurrentAnimationName(), "stay");
    RunFor(0.25f);
    EXPECT_EQ(anim->CurrentAnimationName(), "atk");
    RunFor(0.1f);
    // An atk of 7.9 pays 7, the amount by which seeds are counted.
    EXPECT_EQ(Seeds(), 1);
    RunFor(0.4f);
    EXPECT_EQ(anim->CurrentAnimationName(), "stay");
}

TEST_F(TowerTest, EveryAttackEventOfTheClipLaunchesASeed) {
    Place({0.1f, 0.2f, 0.3f});
    // The clip starts at about 2 s and its last event comes 0.3 s later; the next clip is not due
    // before 4 s.
    RunFor(2.5f);
    EXPECT_EQ(Seeds(), 3);
}

TEST_F(TowerTest, AnUpgradeKeepsTheHpFractionAndRestartsTheIntervalAtTheNewLength) {
    m1011* tower = Place();
    EXPECT_EQ(tower->nextCostPower, 50);
    RunFor(1.0f);
    tower->mCurrentHp = 50;
    GameStatic::SetGamePower(50);
    tower->gameObject()->SendMessage("UpgradeLevel");
    EXPECT_EQ(tower->mCurrentLevel, 2);
    EXPECT_EQ(GameStatic::GamePower(), 0);
    EXPECT_FLOAT_EQ(tower->hp, 300);
    // Half of 100 HP becomes half of 300, so 50 turns into 150.
    EXPECT_FLOAT_EQ(tower->mCurrentHp, 150);
    // The upgrade sets the full interval of the new level, 1000 ms = 1 s.
    EXPECT_FLOAT_EQ(tower->cd, 1);
    EXPECT_EQ(anim->skinName(), "skin_2");
}

TEST_F(TowerTest, ProductionStopsForGoodWhenTheStageIsLostButNotWhenItIsWon) {
    struct Case {
        GameState end;
        bool producing;
    };
    for (const Case c : {Case{GameState::GameWiner, true}, Case{GameState::GameOver, false}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        m1011* tower = Place();
        Tick();
        GameManager::Instance().SetGameState(c.end);
        // Read after the state change, so that a stopped tower can be shown to have frozen its
        // countdown.
        const float cd = tower->cd;
        RunFor(2.5f);
        EXPECT_EQ(tower->isStop, !c.producing);
        // At 2.5 s a producing tower is in the clip that began at about 2 s.
        EXPECT_EQ(anim->CurrentAnimationName() == "atk", c.producing);
        if (!c.producing) {
            EXPECT_FLOAT_EQ(tower->cd, cd);
        }
        // Returning to play must not wake the tower of the lost stage.
        GameManager::Instance().SetGameState(GameState::GamePlay);
        RunFor(2.5f);
        EXPECT_EQ(tower->isStop, !c.producing);
        Engine::Destroy(tower->gameObject());
        Tick();
    }
}

TEST_F(TowerTest, ItsDeathLowersItsSlotsPrice) {
    GameStatic::mCostPower[0] = 60;
    m1011* tower = Place();
    Tick();
    tower->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    EXPECT_TRUE(tower->isDeath);
    // The wait covers the 0.3 s death clip, after which the price drops by 10 and the object is
    // gone.
    RunFor(0.4f);
    EXPECT_EQ(GameStatic::mCostPower[0], 50);
    EXPECT_EQ(Engine::Find("Tower"), nullptr);
}

}  // namespace
}  // namespace lw::test
