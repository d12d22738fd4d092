/*
 * Follows an enemy through its life: stats read from its record, walking, closing in, attacking,
 * being slowed or knocked back, dying and coming back from the pool. Enemies are spawned as the
 * game controller does it, and time moves in steps of 1/50 s or in longer runs, so expected
 * positions and timers follow from counting steps. Most effects arrive as messages sent to the
 * enemy's object, the way other units reach it. Kind 2009 has a record speed of 0 and serves where
 * walking would blur the result.
 */
#include "game/enemies/EnemyController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "game/heroes/Bullet_Atk_Goddess.h"
#include "game/heroes/Goddess.h"
#include "game/battle_ui/TutController.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace lw::test {
namespace {

class EnemyControllerTest : public EnemyTest {};

TEST_F(EnemyControllerTest, TakesItsStatsFromItsRecordWithTheEnemyMultipliersAndSinksByItsKindsOffset) {
    // Record values are scaled on loading: speed 10 becomes 1, interval 1000 becomes 1 s, probe 9
    // becomes 0.9. Attack 10 times 1.7 is 17 and HP 100 times 1.35 is 135. Spawned at y 1, this
    // kind sinks by 0.25.
    EnemyController* e = Spawn("2000", 5, 1);
    EXPECT_FLOAT_EQ(e->vt, 1);
    EXPECT_FLOAT_EQ(e->_as, 1);
    EXPECT_FLOAT_EQ(e->areaX, 0.9f);
    EXPECT_FLOAT_EQ(e->atk, 17);
    EXPECT_FLOAT_EQ(e->def, 3);
    EXPECT_FLOAT_EQ(e->hp, 135);
    EXPECT_FLOAT_EQ(e->mCurrentHp, 135);
    EXPECT_EQ(e->awardPower, 7);
    EXPECT_NEAR(e->gameObject()->position().y, 0.75f, 1e-5);
    EXPECT_FALSE(e->isBoss);
}

// The record's own probe value of 9 would give 0.9, as for kind 2000; the skill in the record
// overrides it.
TEST_F(EnemyControllerTest, ASkillReplacesTheProbeLength) { EXPECT_FLOAT_EQ(Spawn("2004", 5)->areaX, 10); }

TEST_F(EnemyControllerTest, OnlyBossKindsOfABossRoundBecomeBosses) {
    EXPECT_FALSE(Spawn("2000", 5, 0, true)->isBoss);
    EXPECT_FALSE(Spawn("2006", 5, 0, false)->isBoss);
    EXPECT_TRUE(Spawn("2006", 5, 0, true)->isBoss);
}

TEST_F(EnemyControllerTest, WalksLeftForEverWithNothingInRange) {
    EnemyController* e = Spawn("2000", 5);
    // 200 steps of 0.02 s are 4 s, which at 1 unit/s lead from 5 to 1. The tolerance allows about
    // two steps.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_NEAR(e->gameObject()->position().x, 1, 0.05f);
    EXPECT_FALSE(e->HeroTarget);
    EXPECT_EQ(e->animator->CurrentAnimationName(), "run");
}

TEST_F(EnemyControllerTest, KeepsClosingInBeyondTheCloseRangeWhileCountingDownThenStands) {
    HitCounter* hero = Hero(0);
    EnemyController* e = Spawn("2001", 3);  // probe 9: sees the hero at once
    // A new enemy attacks on first contact, so the countdown is raised before the first step to
    // watch the approach alone. After 50 steps it has walked one unit and counted down one second.
    e->cd = 10;
    for (int i = 0; i < 50; ++i) Step();
    EXPECT_EQ(e->HeroTarget.get(), hero->gameObject());
    EXPECT_NEAR(e->gameObject()->position().x, 2, 0.05f);
    EXPECT_NEAR(e->cd, 9, 0.03f);
    for (int i = 0; i < 150; ++i) Step();
    // 0.9 apart counts from its sunk position: sqrt(0.9^2 - 0.25^2) along the lane.
    EXPECT_NEAR(e->gameObject()->position().x, 0.8646f, 0.021f);
    EXPECT_FLOAT_EQ(e->rigid2D->velocity().x, 0);
    EXPECT_FALSE(e->isAttack);
}

TEST_F(EnemyControllerTest, TheFirstContactAttacksAtOnceAndTheHitLandsAtTheAttackEvent) {
    HitCounter* hero = Hero(4.5f);
    EnemyController* e = Spawn("2000", 5);
    Step();
    EXPECT_TRUE(e->isAttack);
    EXPECT_EQ(e->animator->CurrentAnimationName(), "atk0");
    EXPECT_FLOAT_EQ(e->cd, 1);
    // The attack event comes 0.2 s into a clip of 0.5 s: the hit has landed by 0.3 s, and by 0.6 s
    // the clip is over while the countdown of 1 s still holds back the next attack.
    RunFor(0.3f);
    ASSERT_EQ(hero->hits.size(), 1u);
    RunFor(0.3f);
    EXPECT_FALSE(e->isAttack);
    EXPECT_EQ(e->animator->CurrentAnimationName(), "run");
    EXPECT_EQ(e->mAttackCouter, 0);  // counted for bosses only
}

TEST_F(EnemyControllerTest, AnAttackCountOutsideOneToThreeStartsNothingAndStaysAttacking) {
    for (int count : {0, 4}) {
        SCOPED_TRACE(count);
        Hero(4.5f);
        EnemyController* e = Spawn("2000", 5, 0, false, count);
        Step();
        EXPECT_TRUE(e->isAttack);
        EXPECT_EQ(e->animator->CurrentAnimationName(), "");
    }
}

TEST_F(EnemyControllerTest, ABossChangesRowAfterFourAttacksAndDoesNotAttackOnThatExpiry) {
    Random::InitState(11);
    HitCounter* hero = Hero(1.5f, grid->TileAt(0, 6)->position().y);
    EnemyController* e = Spawn("2009", 2.2f, grid->TileAt(0, 6)->position().y, true);
    ASSERT_TRUE(e->isBoss);
    // Four attacks of one second each; the fifth expiry changes the row instead.
    while (e->mAttackCouter < 4) Step();
    EXPECT_EQ(hero->hits.size(), 4u);
    const float x = e->gameObject()->position().x;
    while (e->mAttackCouter == 4) Step();
    EXPECT_EQ(e->mAttackCouter, 0);
    EXPECT_FALSE(e->isAttack);
    RunFor(0.5f);
    EXPECT_EQ(hero->hits.size(), 4u);
    const Vec3 p = e->gameObject()->position();
    EXPECT_NEAR(p.x, x, 1e-4);
    bool onARow = false;
    // This kind sits 0.35 below its row, and the row is chosen at random, so any of the five is
    // accepted. Depth keeps the row's own y, which is why z is y plus 0.35.
    for (int row = 0; row < 5; ++row) onARow |= std::abs(p.y - (grid->TileAt(row, 6)->position().y - 0.35f)) < 1e-4;
    EXPECT_TRUE(onARow) << p.y;
    EXPECT_FLOAT_EQ(p.z, p.y + 0.35f);
}

TEST_F(EnemyControllerTest, FreezeAndSlowStackAreEachIgnoredWhileRunningAndEndAtTheOwnSpeed) {
    EnemyController* e = Spawn("2009", 5);
    // The record speed is 0, which would hide the factors. From 1, a freeze halves it to 0.5 and a
    // slow then quarters that to 0.125. When the freeze ends the slow alone leaves 0.25, so each
    // factor is undone separately.
    e->vt = 1;
    e->gameObject()->SendMessage("Freeze");
    e->gameObject()->SendMessage("Freeze");
    EXPECT_FLOAT_EQ(e->vt, 0.5f);
    RunFor(1);
    e->gameObject()->SendMessage("Gangplank_Slow");
    e->gameObject()->SendMessage("Gangplank_Slow");
    EXPECT_FLOAT_EQ(e->vt, 0.125f);
    RunFor(4.1f);  // the freeze ends first: still slowed
    EXPECT_FALSE(e->isFreeze);
    EXPECT_FLOAT_EQ(e->vt, 0.25f);
    RunFor(1);
    EXPECT_FALSE(e->isSlow);
    EXPECT_FLOAT_EQ(e->vt, 1);
}

// A life cut short under a freeze and a slow must not leave them marked as running: the next
// life would shrug both off.
TEST_F(EnemyControllerTest, BackFromThePoolAfterDyingFrozenAndSlowedItIsFrozenAndSlowedAgain) {
    EnemyController* e = Spawn("2009", 5);
    e->gameObject()->SendMessage("Freeze");
    e->gameObject()->SendMessage("Gangplank_Slow");
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    RunFor(0.5f);
    ASSERT_FALSE(e->gameObject()->activeSelf());
    EnemyController* again = Spawn("2009", 5);
    // The pool must hand back the same object, or the checks below would look at a fresh enemy
    // that never carried the flags.
    ASSERT_EQ(again, e);
    EXPECT_FALSE(again->isFreeze);
    EXPECT_FALSE(again->isSlow);
    again->vt = 1;
    again->gameObject()->SendMessage("Freeze");
    again->gameObject()->SendMessage("Gangplank_Slow");
    EXPECT_FLOAT_EQ(again->vt, 0.125f);
}

TEST_F(EnemyControllerTest, ASecondKnockBackWhileOneRunsIsIgnored) {
    EnemyController* e = Spawn("2009", 5);
    e->gameObject()->SendMessage("GarenDemacia");
    RunFor(0.1f);
    e->gameObject()->SendMessage("GarenDemacia");
    RunFor(0.6f);
    // One knock-back moves it 0.8 to the right, so 5.8 shows that the second message added
    // nothing. The finished sequence is cleared, which lets the third one through to 6.6.
    EXPECT_NEAR(e->gameObject()->position().x, 5.8f, 1e-3);
    EXPECT_FALSE(e->sequence);
    e->gameObject()->SendMessage("GarenDemacia");
    RunFor(0.6f);
    EXPECT_NEAR(e->gameObject()->position().x, 6.6f, 1e-3);
}

TEST_F(EnemyControllerTest, DamageOverTimeHitsFiveTimesHalfASecondApart) {
    EnemyController* e = Spawn("2009", 5);
    e->def = 0;
    e->gameObject()->SendMessage("DesCreaseHp", DamagePayload{10, 0});
    EXPECT_LT(e->mCurrentHp, 135);
    // The first hit falls at once and four more follow by 2.0 s. Without defence each takes 8 to
    // 10 of an attack of 10, hence 40 to 50 in all.
    RunFor(2.1f);
    const float after = e->mCurrentHp;
    EXPECT_GE(after, 135 - 50);
    EXPECT_LE(after, 135 - 40);
    RunFor(1);
    EXPECT_FLOAT_EQ(e->mCurrentHp, after);
}

TEST_F(EnemyControllerTest, ADeathPaysOnceEvenWhenLateHitsComeBeforeTheDieClipEnds) {
    EnemyController* e = Spawn("2009", 5);
    int killed = 0;
    e->EnemyKilled.Subscribe([&](GameObject*) { ++killed; });
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    // Death has two stages. The killing hit sets the flag, switches the collider off and pays the
    // award; the kill event and the return to the pool wait for the end of the 0.4 s die clip. The
    // second hit lands between them and must not pay again.
    EXPECT_TRUE(e->isDeath);
    EXPECT_FALSE(e->gameObject()->GetComponent<BoxCollider2D>()->enabled());
    Tick();
    e->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    EXPECT_EQ(e->animator->CurrentAnimationName(), "die");
    EXPECT_EQ(awards, 1);
    EXPECT_EQ(killed, 0);
    RunFor(0.5f);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_TRUE(GameController::Enemies.empty());
    // Back from the pool it lives again, collider on, and pays again at its next death.
    EnemyController* again = Spawn("2009", 5);
    ASSERT_EQ(again, e);
    EXPECT_FALSE(again->isDeath);
    again->gameObject()->SendMessage("HitDamage", DamagePayload{1000, 0});
    EXPECT_EQ(awards, 2);
}

TEST_F(EnemyControllerTest, ReachingTheGoddessPaysNothingPlaysNoDieAndHerHpDropsByOneOnArrival) {
    Resources::Register("Bullets/Bullet_Atk_Goddess", [](GameObject& root) { root.AddComponent<Bullet_Atk_Goddess>(); });
    GameResources::Instance().Bullets["Bullet_Atk_Goddess"] = Resources::Load("Bullets/Bullet_Atk_Goddess");
    GameObject* obj = GameObject::Create("Goddess");
    obj->tag = "Goddess";
    obj->layer = 11;
    obj->SetPosition({-3, 0, 0});
    AddFigure(*obj, {{"born", 0.2f}, {"stay", 1}, {"hurt", 0.2f}, {"die", 0.5f}});
    obj->AddComponent<BoxCollider2D>(Vec2{1.2f, 2.0f}, true);
    auto* goddess = obj->AddComponent<Goddess>();
    goddess->mCurrentHp = 3;
    EnemyController* e = Spawn("2000", -1.5f);
    int killed = 0;
    e->EnemyKilled.Subscribe([&](GameObject*) { ++killed; });
    bool died = false;
    // Listens to clip starts, because a die clip could begin and end between two checks of the
    // current name.
    e->animator->state().Start.Subscribe([&](AnimationState& s, int) { died |= s.CurrentAnimationName() == "die"; });
    // Stops at the kill itself, so the next HP check comes before the goddess's loss arrives. Only
    // the later run of 3 s takes her from 3 to 2.
    for (int i = 0; i < 60 && killed == 0; ++i) Step();
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(died);
    EXPECT_EQ(awards, 0);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(goddess->mCurrentHp, 3);
    RunFor(3);
    EXPECT_FLOAT_EQ(goddess->mCurrentHp, 2);
}

TEST_F(EnemyControllerTest, TheTutorialAndTheEndOfTheGameStopItAndPlayLetsItGo) {
    EnemyController* e = Spawn("2000", 5);
    Step();
    GameManager& gm = GameManager::Instance();
    gm.SetGameState(GameState::Tutorial);
    EXPECT_TRUE(e->isStop);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    // Restored by hand: at scale 0 the steps at the end would move nothing, whether or not the
    // stopped enemy held its place.
    Time::SetTimeScale(1);
    gm.SetGameState(GameState::GamePlay);
    EXPECT_FALSE(e->isStop);
    gm.SetGameState(GameState::GameOver);
    EXPECT_TRUE(e->isStop);
    gm.SetGameState(GameState::GamePlay);  // no longer listening
    EXPECT_TRUE(e->isStop);
    const float x = e->gameObject()->position().x;
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_FLOAT_EQ(e->gameObject()->position().x, x);
}

// At the tutorial's two battle steps the first walkers of the lesson stop the game after 5 s so
// the hint can show; other kinds, and other steps, walk on.
TEST_F(EnemyControllerTest, TheTutorialsWalkersPauseTheGameFiveSecondsIn) {
    struct Case {
        int tutIndex;
        const char* kind;
        bool pauses;
    };
    for (const Case c : {Case{5, "2000", true}, Case{22, "2000", true}, Case{5, "2001", false}, Case{6, "2000", false}}) {
        SCOPED_TRACE(std::to_string(c.tutIndex) + "/" + c.kind);
        // Set before the spawn, so that the walker begins its life at this tutorial step.
        GameStatic::tutIndex = c.tutIndex;
        auto* tut = GameObject::Create("Tut")->AddComponent<TutController>();
        int begun = 0;
        const EventHandle h = tut->OnTutorialBegin.Subscribe([&] { ++begun; });
        Spawn(c.kind, 30);
        for (int i = 0; i < 240; ++i) Step();  // 4.8 s
        EXPECT_EQ(begun, 0);
        // Up to 15 more steps reach 5.1 s, just past the pause. The loop ends as soon as the scale
        // is 0, since game time then stands still.
        for (int i = 0; i < 15 && Time::timeScale() > 0; ++i) Step();
        EXPECT_EQ(begun, c.pauses ? 1 : 0);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.pauses ? 0.0f : 1.0f);
        // The handler refers to this round's counter, so it must go before the counter does.
        tut->OnTutorialBegin.Unsubscribe(h);
        Time::SetTimeScale(1);
        Engine::Destroy(tut->gameObject());
        // Destroyed, not parked: the pause belongs to a walker's first life only.
        for (const Ref<GameObject>& e : GameController::Enemies)
            if (e) Engine::Destroy(e.get());
        GameController::Enemies.clear();
        Step();
    }
    // The index is static and outlives the test; left at a battle step, it could make walkers
    // pause the game in later tests.
    GameStatic::tutIndex = 100;
}

}  // namespace
}  // namespace lw::test
