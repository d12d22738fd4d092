/*
 * Takes one hero through its whole life on a grid tile: loading a level from unit rows, picking a
 * skill, upgrading, healing, being buffed, dying and reporting to a panel. The set-up loads the
 * rows, a placing helper builds the unit and hands it its tile, and an enemy helper measures from
 * that tile, so a hero must be placed before enemies are. The tests then advance time in frames or
 * seconds and read the hero's fields and current clip. The hero under test logs its attack events
 * and deals no damage, so enemies survive its attacks.
 */
#include "game/heroes/Hero.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/heroes/HeroStatus.h"
#include "tests/game/heroes/HeroFixture.h"

namespace lw::test {
namespace {

// A hero class that only records what its attack events ask of it.
class RecordingHero : public Hero {
public:
    // The prefix and the level together form the unit id, so "103" at level 1 reads row 1031. The
    // first offset is where the hero stands relative to its tile.
    explicit RecordingHero(std::string prefix = "103")
        : Hero(HeroParams{std::move(prefix), 0, false, {-0.05f, -0.3f}, {0, -0.15f}, true}) {}
    // One entry per attack event in firing order, so a clip with two events adds its branch twice.
    std::vector<int> branches;

protected:
    void OnAttackEvent(int branch) override { branches.push_back(branch); }
};

// Skill s1: 2 s cooldown, reach 81 / 8.1 = 10, clip atk0. Skill s2: 3 s, reach 1, clip atk1.
// Warning area 90: the hero watches 9 units. Level L costs 50 + 10 (L - 1).
const char* const kRows =
    "INSERT INTO unit (id, unitKind, level, _as, atk, hp, def, warningAreaX, costPower, skill) VALUES "
    "('1031','100','1','1000','10','100','0','90','50','s1,1;s2,1'),"
    "('1032','100','2','1000','20','200','0','90','60','s1,1;s2,1'),"
    "('1033','100','3','1000','30','300','0','90','70','s1,1;s2,1'),"
    "('1034','100','4','1000','40','400','0','90','80','s1,1;s2,1'),"
    "('1051','100','1','1000','10','100','0','90','50','s1,1;s2,1;s1,1');"
    "INSERT INTO skill (id, cd, animationDetailId, areaX) VALUES ('s1','2000','a1','81'), ('s2','3000','a2','8.1');"
    "INSERT INTO resAnimationsDetail (id, displayName) VALUES ('a1','atk_0'), ('a2','atk_1');";

class SharedHeroTest : public HeroTest {
protected:
    // The rows go in after the base set-up and before any Place, because a hero reads its level
    // from them when it starts.
    void SetUp() override {
        HeroTest::SetUp();
        StartWith(kRows);
    }

    // Builds the figure, the box and both children before adding the hero, which finds SelectArrow
    // by itself. Prefix "105" selects the row that lists s1 twice.
    RecordingHero* Place(int row = 2, int column = 1, const std::string& prefix = "103") {
        GameObject* obj = GameObject::Create("Hero");
        obj->tag = "Hero";
        obj->layer = 8;
        // The inner lists are attack event times: atk0 fires at 0.1 s, atk1 at 0.1 and 0.2 s. The
        // waits in the tests are chosen around these times and the 0.3 s clip length.
        anim = AddFigure(*obj, {{"stay", 1}, {"atk0", 0.3f, {0.1f}}, {"atk1", 0.3f, {0.1f, 0.2f}}, {"die", 0.3f}});
        obj->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}, true)->SetOffset({0, 0.4f});
        // The origin sits at half the height of the 0.8 high boxes, so it is level with the middle
        // of the enemies' boxes, which share the same foot line.
        GameObject::Create("RaycastOrigin", obj)->SetLocalPosition({0, 0.4f, 0});
        GameObject* arrow = GameObject::Create("SelectArrow", obj);
        (void)arrow;
        auto* hero = obj->AddComponent<RecordingHero>(prefix);
        tile = grid->TileAt(row, column);
        // The tile is marked by hand before the hero learns of it; the death test relies on both
        // marks being set so that it can see them cleared.
        tile->GetComponent<Tile>()->isTaken = true;
        tile->GetComponent<Tile>()->Hero = obj;
        obj->SendMessage("SetOnTile", tile);
        Tick();
        return hero;
    }

    // The distance dx counts from the tile's centre, not from the hero, who stands slightly to its
    // left. The layer is 9 whatever the tag, so a test can vary the tag alone.
    GameObject* Enemy(float dx, const char* tag = "Enemy") {
        GameObject* obj = GameObject::Create("Enemy");
        obj->tag = tag;
        obj->layer = 9;
        obj->AddComponent<BoxCollider2D>(Vec2{0.4f, 0.8f}, true)->SetOffset({0, 0.4f});
        const Vec3 at = tile->TransformPoint({0, -0.3f, 0});
        obj->SetPosition({at.x + dx, at.y, 0});
        return obj;
    }

    std::string Clip() const { return anim->CurrentAnimationName(); }

    // Both pointers are null until Place runs, and each further Place overwrites them.
    SkeletonAnimation* anim = nullptr;
    GameObject* tile = nullptr;
};

TEST_F(SharedHeroTest, LoadsItsLevelFromTheUnitRecordWithThePlayersTalents) {
    // Attack +10 %, HP +20 %, defence +50 %, interval -50 %, range +100 %, upgrade cost -10 %.
    GameStatic::mSkillDetail[0] = {10, 20, 0, 50, 50, 0, 0, 0, 100, 10};
    // The talents are set before placing because they are worked into the values as the level
    // loads.
    RecordingHero* hero = Place();
    EXPECT_FLOAT_EQ(hero->atk, 11);
    EXPECT_FLOAT_EQ(hero->hp, 120);
    EXPECT_FLOAT_EQ(hero->mCurrentHp, 120);
    // The row's defence is 0, and 50 % more of 0 is still 0.
    EXPECT_FLOAT_EQ(hero->def, 0);
    EXPECT_FLOAT_EQ(hero->_as, 0.5f);
    // The warning area of 90 gives 9 units, doubled by the range talent to 18.
    EXPECT_FLOAT_EQ(hero->areaX, 18);
    // The price shown is that of the next level: row 1032 costs 60, less 10 % is 54.
    EXPECT_EQ(hero->nextCostPower, 54);
    EXPECT_EQ(hero->listSkillId, (std::vector<std::string>{"s1", "s2"}));
    // Placing took one frame of the cooldowns already.
    ASSERT_EQ(hero->cdSkill.size(), 2u);
    EXPECT_NEAR(hero->cdSkill[0], 2, 0.02);
    EXPECT_NEAR(hero->cdSkill[1], 3, 0.02);
    const Vec3 at = tile->TransformPoint({-0.05f, -0.3f, 0});
    EXPECT_FLOAT_EQ(hero->gameObject()->position().x, at.x);
    EXPECT_FLOAT_EQ(hero->gameObject()->position().y, at.y);
    EXPECT_EQ(Clip(), "stay");
}

TEST_F(SharedHeroTest, NoAttackWhileEverySkillCoolsDownAndTheIntervalWaitsMeanwhile) {
    RecordingHero* hero = Place();
    hero->cd = 0.5f;
    Enemy(0.6f);
    // At 1.9 s neither s1 (2 s) nor s2 (3 s) is ready, so the interval stands still at 0.5
    // although an enemy is near.
    RunFor(1.9f);
    EXPECT_EQ(Clip(), "stay");
    EXPECT_FLOAT_EQ(hero->cd, 0.5f);
    RunFor(0.3f);  // s1 is ready: now the interval runs down
    EXPECT_LT(hero->cd, 0.5f);
    EXPECT_EQ(Clip(), "stay");
    // About 2.65 s have passed: s1 became ready at 2 s and the 0.5 s interval ran out at about 2.5
    // s.
    RunFor(0.45f);
    EXPECT_EQ(Clip(), "atk0");
    // The attack sets the interval back to 1000 ms = 1 s, and it stands still again because both
    // skills are cooling.
    EXPECT_FLOAT_EQ(hero->cd, 1.0f);
    RunFor(0.15f);
    EXPECT_EQ(hero->branches, std::vector<int>{0});
}

TEST_F(SharedHeroTest, TheSkillThatBecameReadyFirstIsUsedFirst) {
    RecordingHero* hero = Place();
    // With nobody in sight the ready skills wait in the queue, s1 since 2 s and s2 since 3 s.
    RunFor(3.1f);
    EXPECT_EQ(hero->listSkillStack, (std::vector<std::string>{"s1", "s2"}));
    // At 0.6 the enemy is within the reach of both skills, so only the queue order decides.
    Enemy(0.6f);
    Tick();
    Tick();
    EXPECT_EQ(Clip(), "atk0");
    EXPECT_EQ(hero->listSkillStack, std::vector<std::string>{"s2"});
    EXPECT_NEAR(hero->cdSkill[0], 2, 0.02);
    // s2 is still queued, so the 1 s interval runs down at once and atk1 follows; s1 needs its
    // full 2 s again.
    RunFor(1.05f);
    EXPECT_EQ(Clip(), "atk1");
    RunFor(0.3f);
    // atk1 carries two attack events: each is its own delivery.
    EXPECT_EQ(hero->branches, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Clip(), "stay");
}

TEST_F(SharedHeroTest, ASkillListedTwiceIsQueuedOnceAndAgainAsSoonAsOneOfItsEntriesIsReady) {
    RecordingHero* hero = Place(2, 1, "105");
    ASSERT_EQ(hero->listSkillId, (std::vector<std::string>{"s1", "s2", "s1"}));
    // All three cooldowns have run out by now, but the queue holds ids without repeats, so s1
    // stands in it once.
    RunFor(3.1f);
    EXPECT_EQ(hero->listSkillStack, (std::vector<std::string>{"s1", "s2"}));
    Enemy(0.6f);
    Tick();
    Tick();
    ASSERT_EQ(Clip(), "atk0");
    // The use restarts the first entry's cooldown only; the third entry is ready, so s1 queues
    // again behind s2 at the next frame.
    EXPECT_NEAR(hero->cdSkill[0], 2, 0.02);
    EXPECT_LE(hero->cdSkill[2], 0);
    Tick();
    EXPECT_EQ(hero->listSkillStack, (std::vector<std::string>{"s2", "s1"}));
}

TEST_F(SharedHeroTest, ATargetBeyondTheSkillsReachButInSightIsNotAttackedAndIsCleared) {
    RecordingHero* hero = Place();
    hero->cdSkill = {99, 0};  // only s2, whose reach is 1
    // Four units lie inside the sight of 9 but beyond the reach of s2, 8.1 / 8.1 = 1.
    GameObject* far = Enemy(4);
    hero->EnemyTarget = far;
    Tick();
    Tick();
    EXPECT_EQ(hero->EnemyTarget.get(), nullptr);
    EXPECT_EQ(Clip(), "stay");
    // The skill was not used, so it keeps its place in the queue.
    EXPECT_EQ(hero->listSkillStack, std::vector<std::string>{"s2"});
}

TEST_F(SharedHeroTest, OnlyEnemiesAndObstaclesInSightAreAttacked) {
    RecordingHero* hero = Place();
    hero->cdSkill = {0, 99};
    // The layer is that of an enemy and s1 reaches 10 units, which leaves the tag as the reason
    // for not attacking.
    Enemy(0.6f, "Goddess");
    RunFor(0.5f);
    EXPECT_EQ(Clip(), "stay");
    // An attack would have set the interval to 1, so 0 shows that none began.
    EXPECT_FLOAT_EQ(hero->cd, 0);
}

TEST_F(SharedHeroTest, AnUpgradeWithExactlyTheCostRestartsCooldownsAndKeepsQueuedSkills) {
    RecordingHero* hero = Place();
    RunFor(3.1f);
    // Level 2 costs 60, so the payment leaves exactly 0.
    GameStatic::SetGamePower(60);
    hero->gameObject()->SendMessage("UpgradeLevel");
    EXPECT_EQ(hero->mCurrentLevel, 2);
    EXPECT_EQ(GameStatic::GamePower(), 0);
    EXPECT_EQ(anim->skinName(), "skin_2");
    EXPECT_FLOAT_EQ(hero->atk, 20);
    EXPECT_FLOAT_EQ(hero->mCurrentHp, 200);
    EXPECT_EQ(hero->nextCostPower, 70);
    // No frame has passed since the upgrade, so the cooldowns are exactly the full 2 and 3 s.
    EXPECT_EQ(hero->cdSkill, (std::vector<float>{2, 3}));
    EXPECT_EQ(hero->listSkillStack, (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(SharedHeroTest, UpgradesStopAtLevelFourAndTheArrowShowsOnlyWhileOneIsPossible) {
    RecordingHero* hero = Place();
    GameObject* arrow = hero->SelectArrow.get();
    ASSERT_NE(arrow, nullptr);
    GameStatic::SetGamePower(59);
    // The arrow follows the power inside the SetGamePower call; no frame runs between the change
    // and the check.
    EXPECT_FALSE(arrow->activeSelf());
    GameStatic::SetGamePower(60);
    EXPECT_TRUE(arrow->activeSelf());
    GameStatic::SetGamePower(59);
    hero->UpgradeLevel();
    EXPECT_EQ(hero->mCurrentLevel, 1);
    // SetLevel changes the level without payment. Level 4 wears the skin "default", while level 2
    // wears "skin_2".
    hero->SetLevel(4);
    EXPECT_EQ(anim->skinName(), "default");
    // There is no fifth row, so the price stays at level 4's own 80.
    EXPECT_EQ(hero->nextCostPower, 80);
    GameStatic::SetGamePower(1000);
    hero->UpgradeLevel();
    EXPECT_EQ(hero->mCurrentLevel, 4);
    EXPECT_EQ(GameStatic::GamePower(), 1000);
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(SharedHeroTest, AHealGivesHalfTheMaximumButNeverLiftsAboveIt) {
    RecordingHero* hero = Place();
    // Half of 100 is 50: 30 becomes 80, while 80 would become 130 and is held at 100.
    for (const auto& [before, after] : {std::pair{100.0f, 100.0f}, {30.0f, 80.0f}, {80.0f, 100.0f}}) {
        hero->mCurrentHp = before;
        hero->gameObject()->SendMessage("IncreaseHp");
        EXPECT_FLOAT_EQ(hero->mCurrentHp, after) << before;
    }
}

TEST_F(SharedHeroTest, ABuffDoesNotStackAndItsEndRestoresTheAttackOfItsStartAcrossALevelUp) {
    RecordingHero* hero = Place();
    hero->gameObject()->SendMessage("IncreaseAtk");
    EXPECT_FLOAT_EQ(hero->atk, 15);
    RunFor(2);
    // The buff multiplies by 1.5, so 10 becomes 15; a second one on top would give 22.5.
    hero->gameObject()->SendMessage("IncreaseAtk");
    EXPECT_FLOAT_EQ(hero->atk, 15);
    GameStatic::SetGamePower(60);
    hero->UpgradeLevel();
    EXPECT_FLOAT_EQ(hero->atk, 20);
    // This is 5.1 s after the first buff; the repeat at 2 s has not prolonged it.
    RunFor(3.1f);
    EXPECT_FALSE(hero->isIncreaseAtk);
    EXPECT_FLOAT_EQ(hero->atk, 10);
}

TEST_F(SharedHeroTest, DeathFreesTheTileAtOnceAndLowersTheSlotPriceOnlyForAHeroOfTheBar) {
    for (const bool fromBar : {true, false}) {
        SCOPED_TRACE(fromBar);
        GameStatic::mCostPower = {50, 70, 80, 0, 0, 0, 0};
        RecordingHero* hero = Place();
        if (fromBar) hero->gameObject()->SendMessage("SetIndex", 2);
        hero->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
        EXPECT_TRUE(hero->isDeath);
        EXPECT_EQ(Clip(), "die");
        EXPECT_FALSE(hero->gameObject()->GetComponent<BoxCollider2D>()->enabled());
        EXPECT_FALSE(tile->GetComponent<Tile>()->isTaken);
        EXPECT_EQ(tile->GetComponent<Tile>()->Hero.get(), nullptr);
        // The price is still untouched here: it changes only once the 0.3 s death clip is over.
        EXPECT_EQ(GameStatic::mCostPower[2], 80);
        RunFor(0.2f);
        // A hit on the dying hero must neither restart the clip nor lower the price twice, so 80
        // ends at 70 and not at 60.
        hero->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
        RunFor(0.15f);
        EXPECT_EQ(GameStatic::mCostPower[2], fromBar ? 70 : 80);
        // A hero that never got a slot still has Index 0, so the first slot's price is checked
        // too.
        EXPECT_EQ(GameStatic::mCostPower[0], 50);
        Tick();
        // The object must be gone before the next round places a new hero on the same tile.
        EXPECT_EQ(Engine::Find("Hero"), nullptr);
    }
}

TEST_F(SharedHeroTest, ASlotOutsideTheHeroBarIsRefusedAndItsDeathThenPricesNothing) {
    GameStatic::mCostPower = {50, 70, 80, 0, 0, 0, 0};
    RecordingHero* hero = Place();
    // Valid slots are 0 to 6, so these are the nearest values outside on either side; each refusal
    // logs one error.
    for (int bad : {-1, 7}) hero->gameObject()->SendMessage("SetIndex", bad);
    EXPECT_EQ(hero->Index, 0);
    EXPECT_EQ(mErrors.size(), 2u);
    hero->DeathAndDestroy();
    RunFor(0.35f);
    EXPECT_EQ(GameStatic::mCostPower, (std::array<int, 7>{50, 70, 80, 0, 0, 0, 0}));
}

TEST_F(SharedHeroTest, ThePanelLearnsPriceLevelAndHp) {
    // Keeps the last status received, so the test can read what the hero sent.
    struct Panel : Component {
        Panel() { OnMessage("UpdateUI", &Panel::UpdateUI); }
        HeroStatus got;
        void UpdateUI(const HeroStatus& s) { got = s; }
    };
    RecordingHero* hero = Place();
    hero->mCurrentHp = 57;
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    // The message carries the object that wants the data, and the hero answers it with UpdateUI.
    hero->gameObject()->SendMessage("HeroPickedHandler", panel->gameObject());
    EXPECT_EQ(panel->got.nextCostPower, 60);
    EXPECT_EQ(panel->got.mCurrentLevel, 1);
    EXPECT_FLOAT_EQ(panel->got.mCurrentHp, 57);
    EXPECT_FLOAT_EQ(panel->got.hp, 100);
}

}  // namespace
}  // namespace lw::test
