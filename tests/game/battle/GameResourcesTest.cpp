/*
 * Runs battles on small written stages to check which templates GameResources loads, when its
 * tables empty, and how the stage timer pays and ends the game. The stage and the picks are set
 * before StartBattle, because loading depends on both. The tables sit in a singleton, so they can
 * be read after the battle object is gone.
 */
#include "game/battle/GameResources.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/battle/BattleEvents.h"

namespace lw::test {
namespace {

TEST(BackgroundKeyTest, TwoBackgroundsPerLandSplitAtStageSix) {
    struct Case { int land, stage; const char* key; };
    // Each land has two backgrounds, the second from stage 6 on: 3-6 gives 2 * 2 + 2 = 6. Lands 0
    // and 6 are out of range and give an empty key.
    for (const Case c : {Case{1, 5, "bg_1"}, Case{1, 6, "bg_2"}, Case{2, 5, "bg_3"}, Case{2, 6, "bg_4"},
                         Case{3, 6, "bg_6"}, Case{5, 10, "bg_10"}, Case{0, 1, ""}, Case{6, 1, ""}})
        EXPECT_EQ(GameResources::BackgroundKey(c.land, c.stage), c.key) << c.land << "-" << c.stage;
}

TEST_F(BattleTest, ATemplateSharedByPlacedUnitsAndEntriesLoadsOnceAndHeroesBringTheirKeys) {
    WriteStage({{"0", "", "0,2000", "0,2000", "", "", "0,2000"}}, "0,1,2000;1,1,2000");
    GameStatic::mHeroesPicked = {1, -1};
    StartBattle();
    auto& res = GameResources::Instance();
    // The entries and the placed units both name 2000 more than once; comparing the whole list
    // catches a duplicate.
    EXPECT_EQ(res.mResourceTemps, (std::vector<std::string>{"2000"}));
    EXPECT_NE(GameResources::Get(res.Units, "2000"), nullptr);
    for (const char* key : {"1021", "10211", "10212", "1011", "1012", "1013"}) EXPECT_TRUE(res.Units.contains(key)) << key;
    for (const char* key : {"icon_1021", "icon_1021_lock", "bg_1", "Icon_TimeNextRound", "dialog_win"})
        EXPECT_TRUE(res.UI.contains(key)) << key;
    EXPECT_FALSE(res.UI.contains("bg_2"));
    EXPECT_EQ(res.Bullets.size(), 20u);
    EXPECT_EQ(res.Effects.size(), 11u);
}

TEST_F(BattleTest, TheTablesAreEmptyWhenTheNextBattleLoads) {
    WriteStage({{"0", "", "0,2000", "", "", "", ""}});
    StartBattle();
    EXPECT_FALSE(GameResources::Instance().UI.empty());
    Engine::Destroy(game->gameObject());
    Tick();
    auto& res = GameResources::Instance();
    EXPECT_TRUE(res.UI.empty() && res.Units.empty() && res.Effects.empty() && res.Bullets.empty());
    EXPECT_EQ(res.mResourceTemps.size(), 1u);  // remembered for the rest of the process
}

TEST_F(BattleTest, TheStageTimerPaysEveryTenSecondsAndLosesAtZero) {
    WriteStage({{"0", "", "0,2000", "", "", "", ""}}, "", "25");
    StartBattle();
    std::vector<int> awards;
    const EventHandle h = BattleEvents::PowerAwarded.Subscribe([&](int a) { awards.push_back(a); });
    // The times below count from here. The clock reads 20 by 4.1 s and pays at 20, 10 and 0, so
    // three awards precede the loss.
    ui->StartCoroutine(ui->TimeCoolDown());
    EXPECT_EQ(GameStatic::GamePower(), 150);
    RunFor(4.1f);
    EXPECT_EQ(ui->mCurrentTime, 20);
    EXPECT_EQ(GameStatic::GamePower(), 190);  // +20, and +20 more through the award
    EXPECT_EQ(game->mGoddessPoint, 5);
    RunFor(19.8f);
    EXPECT_EQ(GameManager::Instance().gameState, GameState::NullState);  // 0 is shown for its second
    RunFor(1.2f);
    EXPECT_EQ(awards, (std::vector<int>{20, 20, 20}));
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameOver);
    EXPECT_TRUE(game->RoundOrGameFinished);
    // The handler holds a reference to the local list, so it must go before the test returns.
    BattleEvents::PowerAwarded.Unsubscribe(h);
}

}  // namespace
}  // namespace lw::test
