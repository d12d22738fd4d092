/*
 * Checks the win dialog from its grades to the way out of the scene. Most tests start the same
 * small battle, set the game statics or the level's data, and open a dialog directly; creating it
 * is enough to grade, pay and unlock, so the results are read at once without a frame passing. The
 * last test goes through the game state instead, to cover the HUD's own way of opening it. Cases
 * in a loop share one battle and its statics, so each sets what it depends on or compares against
 * what the case before left behind.
 */
#include "game/battle_ui/DialogGameWin.h"

#include <gtest/gtest.h>

#include "engine/ui/TouchCamera.h"
#include "engine/render/Camera.h"
#include "game/services/AdsController.h"
#include "tests/game/battle_ui/BattleUiFixture.h"
#include "tests/game/services/FakeVideoAds.h"

namespace lw::test {
namespace {

using DialogGameWinTest = BattleUiTest;

// The stage lasts 100 s and the Goddess has 100 HP, so time left and health left are percentages.
TEST_F(DialogGameWinTest, TimeAndHealthAreGradedAtTheSeventyFiveFiftyAndTwentyFivePercentMarks) {
    StartWinnableBattle();
    struct Case {
        double left;
        int grade;
        const char* sprite;
    };
    // Every mark belongs to the better grade: 75 still gets 4 and 74.9 gets 3. The lowest grade is
    // 1, even with half a second or half a point left.
    for (const Case c : {Case{100, 4, "s1"}, Case{75, 4, "s1"}, Case{74.9, 3, "a1"}, Case{50, 3, "a1"}, Case{49.9, 2, "b1"},
                         Case{25, 2, "b1"}, Case{24.9, 1, "c1"}, Case{0.5, 1, "c1"}}) {
        SCOPED_TRACE(c.left);
        // One number serves as both seconds and health, so the two grades must agree in each case.
        DialogGameWin* win = OpenWin(c.left, static_cast<float>(c.left));
        EXPECT_EQ(win->_rankTime, c.grade);
        EXPECT_EQ(win->_rankHp, c.grade);
        EXPECT_EQ(win->rankTime->spriteName(), c.sprite);
        EXPECT_EQ(win->rankHp->spriteName(), c.sprite);
        EXPECT_TRUE(win->rankTime->gameObject()->activeSelf());
        Engine::Destroy(win->gameObject());
    }
    // 75 of 100 seconds left means 25 were used. Health is shown as the plain amount that remains.
    DialogGameWin* win = OpenWin(75, 3);
    EXPECT_EQ(Text(win->txtBattleTime), "00:25");  // the time taken, not the time left
    EXPECT_EQ(Text(win->txtGodHealth), "3");
}

TEST_F(DialogGameWinTest, StarsAreTheHalfSumOfTheGradesRoundedUpAndTheBestIsKept) {
    StartWinnableBattle();
    // Worked through: 10 and 10 grade 1 + 1, half of which is 1 star; 60 and 60 grade 3 + 3,
    // giving 3; 80 and 60 grade 4 + 3 = 7, and 3.5 rounds up to 4. The last case wins with 1 star
    // again and must leave the stored 4 alone.
    struct Case {
        double timeLeft;
        float hp;
        int stars;
        const char* total;
        int kept;
    };
    // Played in this order on the same stage: the stored count only ever rises.
    for (const Case c : {Case{10, 10, 1, "a", 1}, Case{60, 60, 3, "a", 3}, Case{80, 60, 4, "s", 4}, Case{10, 10, 1, "a", 4}}) {
        SCOPED_TRACE(c.stars);
        DialogGameWin* win = OpenWin(c.timeLeft, c.hp);
        EXPECT_EQ(win->stars, c.stars);
        EXPECT_EQ(win->rankSum->spriteName(), c.total);
        // The star table counts land and stage from 0, while the event below reports the same
        // stage as land 1, stage 1.
        EXPECT_EQ(GameStatic::mStageStar[0][0], c.kept);
        ASSERT_FALSE(stars.empty());
        // The event carries the best count kept for the stage, not this win's: the last case earns
        // 1 star and reports 4.
        EXPECT_EQ(stars.back().stars, c.kept);
        EXPECT_EQ(stars.back().land, 1);
        EXPECT_EQ(stars.back().stage, 1);
        Engine::Destroy(win->gameObject());
    }
}

TEST_F(DialogGameWinTest, TheRewardPaysItsBonusAndTheVideoDoublesOnlyTheBase) {
    StartWinnableBattle();
    // Known starting totals make the payment readable: 100 + 5 + 3 = 108 gold and 10 + 5 + 1 = 16
    // talent.
    GameStatic::SetTotalGold(100);
    GameStatic::SetTotalTalent(10);
    DialogGameWin* win = OpenWin(50, 50);
    EXPECT_EQ(win->gold, 5);
    EXPECT_EQ(win->goldBonus, 3);  // 5 x 0.6 = 3
    EXPECT_EQ(win->talent, 5);
    EXPECT_EQ(win->talentBonus, 1);  // 5 / 3, rounded down
    EXPECT_EQ(GameStatic::TotalGold(), 108);
    EXPECT_EQ(GameStatic::TotalTalent(), 16);
    EXPECT_EQ(Text(win->txtGoldReward), "5");
    EXPECT_EQ(Text(win->txtGoldBonus), "3");
    EXPECT_EQ(Text(win->txtGeniusReward), "5");
    EXPECT_EQ(Text(win->txtGeniusBonus), "1");
    EXPECT_TRUE(win->_btnAdsX2->activeSelf());
    // Opening the dialog saves once, after which the totals above are already paid.
    EXPECT_EQ(saves, 1);

    // The x2 button asks the video service for a video of the win dialog's kind; the double
    // comes when the video has been watched.
    test::InstalledVideoAds ads;
    GameObject::Create("AdsController")->AddComponent<AdsController>();
    Tick();
    ads.primary->loaded = true;
    // Set to another kind first, so the check after the click proves that X2Reward changed it.
    AdsController::typeDialog = AdsController::kGoldGift;
    win->X2Reward();
    EXPECT_EQ(AdsController::typeDialog, AdsController::kDoubleReward);
    EXPECT_EQ(ads.primary->shows, 1);
    // Showing the video pays nothing yet; the total moves when Watch reports it as seen.
    EXPECT_EQ(GameStatic::TotalGold(), 108);
    ads.primary->Watch();
    // The base is paid a second time and the bonus is not: 108 + 5 = 113 gold and 16 + 5 = 21
    // talent. The labels follow, with 5 becoming 10 and the bonuses staying at 3 and 1.
    EXPECT_EQ(GameStatic::TotalGold(), 113);
    EXPECT_EQ(GameStatic::TotalTalent(), 21);
    EXPECT_EQ(Text(win->txtGoldReward), "10");
    EXPECT_EQ(Text(win->txtGeniusReward), "10");
    EXPECT_EQ(Text(win->txtGoldBonus), "3");
    EXPECT_EQ(Text(win->txtGeniusBonus), "1");
    EXPECT_FALSE(win->_btnAdsX2->activeSelf());
    EXPECT_EQ(saves, 1);  // the doubled amount reaches the store with the next save
}

TEST_F(DialogGameWinTest, AnAwardListWithoutItsTalentEntryPaysTheGoldAndAnEmptyOneNothing) {
    StartWinnableBattle();
    struct Case {
        const char* awardlist;
        int gold, goldBonus, talent, talentBonus;
    };
    // The gold bonus is rounded rather than cut: 48 x 0.6 = 28.8 pays 29. The talent bonus is a
    // whole division, so 3 / 3 gives 1. A missing entry counts as 0 for both the reward and its
    // bonus.
    for (const Case c : {Case{"1,40;2,3", 40, 24, 3, 1}, Case{"1,48", 48, 29, 0, 0}, Case{"", 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.awardlist);
        // Replaces the list of the running level; the dialog reads it when it opens, so no new
        // battle is needed.
        game->currentGameLevel.awardlist = c.awardlist;
        // Totals add up from case to case, so each one is checked against what it started with.
        const int gold = GameStatic::TotalGold(), talent = GameStatic::TotalTalent();
        DialogGameWin* win = OpenWin(50, 50);
        EXPECT_EQ(win->gold, c.gold);
        EXPECT_EQ(win->goldBonus, c.goldBonus);
        EXPECT_EQ(win->talent, c.talent);
        EXPECT_EQ(win->talentBonus, c.talentBonus);
        EXPECT_EQ(GameStatic::TotalGold(), gold + c.gold + c.goldBonus);
        EXPECT_EQ(GameStatic::TotalTalent(), talent + c.talent + c.talentBonus);
        Engine::Destroy(win->gameObject());
    }
}

TEST_F(DialogGameWinTest, OnlyTheNewestStageOpensTheNextAndLandsAreNeverClosed) {
    StartWinnableBattle();
    // lock is the newest open stage of the played land and lands is the number of open lands, both
    // as they stand before the win.
    struct Case {
        const char* what;
        int land, stage, lock, lands;
        int lockAfter, landsAfter;
        int mapLand;  // the land the finish button shows
    };
    // Winning stage 1 with lock 1 opens stage 2, but with lock 5 it changes nothing. A tenth stage
    // leaves its lock at 10 and opens a land instead, and that happens just when the land is the
    // newest and is not the fifth.
    for (const Case c : {Case{"newest stage", 1, 1, 1, 1, 2, 1, 1},
                         Case{"replayed stage", 1, 1, 5, 1, 5, 1, 1},
                         Case{"newest land's tenth", 2, 10, 10, 2, 10, 3, 3},
                         Case{"old land's tenth", 1, 10, 10, 4, 10, 4, 4},
                         Case{"last land's tenth", 5, 10, 10, 5, 10, 5, 5},
                         Case{"any stage of a cleared land", 3, 4, 10, 5, 10, 5, 5}}) {
        SCOPED_TRACE(c.what);
        GameStatic::mLandSelected = c.land;
        GameStatic::mStageSelected = c.stage;
        GameStatic::mStageLock[c.land - 1] = c.lock;
        GameStatic::mLands = c.lands;
        DialogGameWin* win = OpenWin(50, 50);
        EXPECT_EQ(GameStatic::mStageLock[c.land - 1], c.lockAfter);
        EXPECT_EQ(GameStatic::mLands, c.landsAfter);
        // Finishing selects the newest open land, not the one just played: after a win on land 1
        // with four lands open, the map shows land 4.
        win->OnClickFinish();
        EXPECT_EQ(GameStatic::mLandSelected, c.mapLand);
        Engine::Destroy(win->gameObject());
    }
}

TEST_F(DialogGameWinTest, FinishingGoesToTheMapAndAsksForARatingEveryFifthStageUntilRated) {
    StartWinnableBattle();
    struct Case {
        int land, stage, isRate;
        bool asked;
    };
    // Stages 5 and 10 ask and 3 and 7 do not. In the last case the stage is a fifth one, but the
    // stored rating flag keeps the question away.
    for (const Case c : {Case{1, 5, 0, true}, Case{2, 10, 0, true}, Case{1, 3, 0, false}, Case{2, 7, 0, false},
                         Case{3, 5, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.land) + "-" + std::to_string(c.stage));
        GameStatic::mLandSelected = c.land;
        GameStatic::mStageSelected = c.stage;
        GameStatic::m_isRate = c.isRate;
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // case.
        rateAsked = 0;
        DialogGameWin* win = OpenWin(50, 50);
        win->OnClickFinish();
        EXPECT_EQ(rateAsked, c.asked ? 1 : 0);
        Engine::Destroy(win->gameObject());
    }
    RunFor(2.1f);  // the clouds close, stay a second, and the map loads
    EXPECT_EQ(ActiveScene(), "map");
}

TEST_F(DialogGameWinTest, TheWinningStateOpensTheDialogOnceWithTouchesForEveryLayerAndNormalSpeed) {
    StartWinnableBattle();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    auto* touch = camera->AddComponent<TouchCamera>();
    // Starts with a narrow mask, so that finding every layer afterwards shows the HUD widened it.
    touch->eventMask = LayerMask::GetMask({"Tutorial"});
    Time::SetTimeScale(1.5f);
    GameManager::Instance().SetGameState(GameState::GameWiner);
    // The repeated state must not open a second dialog or save again; the single "win" entry and
    // the single save below depend on it.
    GameManager::Instance().SetGameState(GameState::GameWiner);
    ASSERT_TRUE(ui->dialogWin);
    EXPECT_NE(ui->dialogWin->GetComponent<DialogGameWin>(), nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"win"});
    EXPECT_EQ(touch->eventMask, LayerMask::AllLayers);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace lw::test
