/*
 * Checks how the controller plays out a stage: when and where entries spawn, when the next round's
 * timer shows, and what decides the battle. The tests start round 0 with DeSpawnUnitCreater, step
 * time, and read the enemies, the counters and the game state. A win needs two things together,
 * every entry carried out and every enemy dead, so several tests meet one before the other and
 * expect the state to stay NullState until both hold.
 */
#include "game/battle/GameController.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"

namespace lw::test {
namespace {

TEST_F(BattleTest, ARoundWhoseEntriesAllHaveDelayZeroSpawnsThemTogetherAtTheRightEndOfTheirLanes) {
    WriteStage({{"10000", "", "0,2000", "", "0,2000;0,2000", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    EXPECT_TRUE(LiveEnemies().empty());  // a wait of 0 s ends in the next frame
    Tick();
    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(game->mEnemyCounter, 3);
    const Vec3 lane0 = enemies[0]->gameObject()->position();
    EXPECT_FLOAT_EQ(lane0.x, 12);
    EXPECT_FLOAT_EQ(lane0.y, 1.4f);
    EXPECT_FLOAT_EQ(lane0.z, 1.4f);  // depth from height
    // Enemies come in lane order: way1's entry is first, then the two from way3, which is row 2 at
    // 1.4 - 1.8 = -0.4.
    EXPECT_FLOAT_EQ(enemies[1]->gameObject()->position().y, 1.4f - 0.9f * 2);
    EXPECT_EQ(enemies[0]->id, (std::pair<std::string, std::string>{"2000", "2000"}));
    EXPECT_EQ(enemies[0]->scrGameController, game);
}

TEST_F(BattleTest, TheTimerAppearsAfterFortyPercentCountsTheRestAndTheLastRoundShowsNone) {
    WriteStage({{"10000", "", "0,2000", "", "", "", ""}, {"10000", "", "0,2000", "", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(3.95f);
    EXPECT_EQ(Timer(), nullptr);
    RunFor(0.1f);
    ASSERT_NE(Timer(), nullptr);  // after round(10 * 0.4) = 4 s
    EXPECT_FLOAT_EQ(Timer()->mTime, 5);  // showed 6 and counts on
    // This brings the clock to 3.95 + 0.1 + 6.9 = 10.95 s. Counting 6 down to 0 takes seven steps
    // of a second after the 4 s wait, so the round changes at 11 s, not at 10.
    RunFor(6.9f);
    EXPECT_EQ(game->mRoundIndex, 0);
    RunFor(0.2f);  // 6, 5, ..., 0 and done 7 s after the start
    EXPECT_EQ(game->mRoundIndex, 1);
    EXPECT_TRUE(game->RoundOrGameFinished);
    // Far longer than the 4 s after which a round with this delay would show its timer.
    RunFor(20);
    EXPECT_EQ(Timer(), nullptr);
}

TEST_F(BattleTest, TappingTheTimerStartsTheNextRoundWhileTheEarlierRoundStillSpawnsItsOwnEntries) {
    WriteStage({{"1000", "", "0,2000", "", "", "", "5000,2006"}, {"1000", "", "", "0,2000", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(0.6f);  // round(0.4) = 0 s wait, so the timer is there at once
    ASSERT_NE(Timer(), nullptr);
    Timer()->OnClickNextSpawn();
    EXPECT_EQ(game->mRoundIndex, 1);
    RunFor(0.1f);
    ASSERT_EQ(LiveEnemies().size(), 2u);
    EXPECT_FLOAT_EQ(LiveEnemies()[1]->gameObject()->position().y, 1.4f - 0.9f);  // round 1, lane 1
    // Takes the clock to 5.7 s, past the 5 s entry of round 0. That entry must still come from
    // round 0's lists although mRoundIndex is already 1.
    RunFor(5);
    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[2]->id.first, "2006");  // round 0's late entry, on its own lane 4
    EXPECT_FLOAT_EQ(enemies[2]->gameObject()->position().y, 1.4f - 0.9f * 4);
}

TEST_F(BattleTest, ABossRoundMarksItsEnemies) {
    WriteStage({{"0", "", "0,2000", "", "", "", ""}, {"0", "", "0,2006", "", "", "", "", "1"}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    ASSERT_NE(Timer(), nullptr);
    Timer()->OnClickNextSpawn();
    RunFor(0.1f);
    const auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    // The first enemy is still alive when the boss round starts, and must not be marked by it.
    EXPECT_FALSE(enemies[0]->isTurnBoss);
    EXPECT_TRUE(enemies[1]->isTurnBoss);
}

TEST_F(BattleTest, TheBattleIsWonOnlyAfterEveryEntryAndEveryEnemySummonsIncluded) {
    WriteStage({{"0", "", "0,2000;3000,2000", "", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    game->SpawnUnitRandom(2);
    KillAll();
    EXPECT_EQ(GameManager::Instance().gameState, GameState::NullState);  // an entry is still waiting
    // The entry and two summons are dead by now. Three deaths against a stage of two entries must
    // not pass for a finished stage, since the entry due at 3 s has yet to come.
    RunFor(3);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    LiveEnemies()[0]->Die();
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameWiner);
    EXPECT_EQ(Dialogs("win"), 1);
}

TEST_F(BattleTest, ASummonKeepsTheBattleGoingUntilItDies) {
    WriteStage({{"0", "", "0,2000", "", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    game->SpawnUnitRandom(1);
    auto enemies = LiveEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    const Vec3 at = enemies[1]->gameObject()->position();
    // x equals the column on this grid, so the summon lands within columns 4 to 7.
    EXPECT_GE(at.x, 4);
    EXPECT_LE(at.x, 7);
    enemies[0]->Die();
    EXPECT_EQ(GameManager::Instance().gameState, GameState::NullState);
    enemies[1]->Die();
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameWiner);
}

TEST_F(BattleTest, AGivenUpSpecialUnitCountsAsCarriedOutAndItsEntryEndsTheBattle) {
    WriteStage({{"0", "2000,20031", "0,2000", "", "", "", ""}});
    StartBattle();
    // Fills columns 3 to 7 in all five rows, which leaves the special unit no tile to take, so it
    // is given up.
    for (auto& row : grid->gridMap)
        for (int c = 3; c <= 7; ++c) row.tileMap[static_cast<std::size_t>(c)]->GetComponent<Tile>()->isTaken = true;
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    KillAll();  // every enemy is dead before the special entry is due
    EXPECT_EQ(GameManager::Instance().gameState, GameState::NullState);
    // The special entry falls due at 2 s, with no enemy left to die after it. The win therefore
    // has to be decided when the entry is given up, not on a death.
    RunFor(2.1f);
    EXPECT_EQ(game->mEnemyCounter, game->mTotalNumberEnemy);
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameWiner);
}

TEST_F(BattleTest, ASpecialUnitTakesAFreeTileAndGetsItsIdLevelAndTile) {
    WriteStage({{"0", "0,20031", "", "", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    const auto placed = Engine::Find("e2003");
    ASSERT_NE(placed, nullptr);
    auto* unit = placed->GetComponent<TestPlacedUnit>();
    EXPECT_EQ(unit->id, "20031");
    EXPECT_EQ(unit->level, 2);
    ASSERT_NE(unit->tile, nullptr);
    EXPECT_TRUE(unit->tile->GetComponent<Tile>()->isTaken);
    EXPECT_EQ(unit->tile->GetComponent<Tile>()->Hero.get(), placed);
    // A placed unit is reached through its tile and does not join the enemies, so it cannot hold
    // up the win as one of them.
    EXPECT_TRUE(GameController::Enemies.empty());
}

TEST_F(BattleTest, AGoddessDeathEndsTheBattleWithOneDialogAndALaterWinOpensNoOther) {
    WriteStage({{"0", "", "0,2000;0,2000", "", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    game->mGoddessHp = 0;
    GameManager::Instance().SetGameState(GameState::GameOver);
    GameManager::Instance().SetGameState(GameState::GameOver);
    // Hp is above zero again before the last enemies die, so it is the earlier game over that has
    // to keep the win dialog closed.
    game->mGoddessHp = 10;
    KillAll();
    EXPECT_EQ(Dialogs("lose"), 1);
    EXPECT_EQ(ui->dialogWin.get(), nullptr);
}

TEST_F(BattleTest, APooledEnemySpawnedAgainTellsItsDeathOnce) {
    WriteStage({{"0", "", "0,2000;1000,2000", "", "", "", ""}});
    StartBattle();
    int decided = 0;
    const EventHandle h = GameManager::Instance().OnStateChange.Subscribe([&] { ++decided; });
    game->DeSpawnUnitCreater();
    RunFor(0.1f);
    TestEnemy* first = LiveEnemies().at(0);
    first->Die();
    RunFor(1);
    TestEnemy* second = LiveEnemies().at(0);
    // If the controller's listener from the first spawn stayed on next to a new one, the second
    // death would be told twice and decide the battle twice.
    ASSERT_EQ(second, first);  // the same pooled object
    int heard = 0;
    second->EnemyKilled.Subscribe([&](GameObject*) { ++heard; });
    second->Die();
    EXPECT_EQ(decided, 1);  // one GameWiner, not two
    // GameManager outlives this test, and the listener holds a reference to the local counter, so
    // it must be removed before the test returns.
    GameManager::Instance().OnStateChange.Unsubscribe(h);
}

}  // namespace
}  // namespace lw::test
