// A land's map: open, closed and newly opened stages, the unlock effect, ranks, and a tap on a stage.
#include "game/meta/LandController.h"

#include <gtest/gtest.h>

#include "tests/game/meta/MetaSceneFixture.h"

namespace lw::test {
namespace {

using LandControllerTest = MapSceneTest;

// The map brings mStageUnlock of the shown land to 1 here without an effect, unlike the first
// visit to land 2 tested below.
TEST_F(LandControllerTest, AFreshInstallRunsStageOneAndGraysTheRestWithoutAnEffect) {
    EnterMap(1);
    ASSERT_NE(lands, nullptr);
    EXPECT_EQ(lands->scrMapController.get(), map);
    EXPECT_EQ(Clip(1), "run");
    EXPECT_TRUE(Tappable(1));
    for (int s = 2; s <= 10; ++s) {
        EXPECT_EQ(Clip(s), "gray") << s;
        EXPECT_FALSE(Tappable(s)) << s;
        EXPECT_FALSE(Rank(s)->activeSelf()) << s;
    }
    EXPECT_FALSE(Rank(1)->activeSelf());
    EXPECT_TRUE(Named("Effect_Unlock").empty());
    EXPECT_EQ(GameStatic::mStageUnlock, (std::array<int, 5>{1, 0, 0, 0, 0}));
}

TEST_F(LandControllerTest, ANewlyOpenedStagePlaysTheEffectOnceAndCanBeTappedAtOnce) {
    // In the code mStageLock holds the highest open stage and mStageUnlock the highest one the map
    // has already shown as open. The effect plays when the first is ahead: 4 against 3 here, after
    // which both are 4.
    GameStatic::mStageLock[0] = 4;  // stage 3 won for the first time
    GameStatic::mStageUnlock[0] = 3;
    EnterMap(1);
    EXPECT_EQ(GameStatic::mStageUnlock[0], 4);
    const auto effects = Named("Effect_Unlock");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->position(), Stage(4)->position());
    // The effect is a root object placed at the stage, not a child of it, so it has to remove
    // itself when its clip is over.
    EXPECT_EQ(effects[0]->parent(), nullptr);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(Clip(s), "run") << s;
        EXPECT_TRUE(Tappable(s)) << s;
    }
    EXPECT_FALSE(Tappable(5));
    Run(1.1f);
    EXPECT_TRUE(Named("Effect_Unlock").empty()) << "the effect goes when its clip ends";
    EXPECT_EQ(Clip(4), "run");
    EXPECT_TRUE(Tappable(4));
    EXPECT_FALSE(Tappable(5));
}

TEST_F(LandControllerTest, TheFirstVisitOfANewLandUnlocksItsFirstStageOnlyOnce) {
    GameStatic::mLands = 2;
    EnterMap(2);
    const auto effects = Named("Effect_Unlock");
    // Land 2 uses entry 1 of the arrays. Its shown count goes from 0 to 1 on the first entry, and
    // that stored value is what keeps the second entry quiet.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->position(), Stage(1)->position());
    EXPECT_EQ(Clip(1), "run");
    EXPECT_EQ(GameStatic::mStageUnlock[1], 1);
    EnterMap(2);
    EXPECT_TRUE(Named("Effect_Unlock").empty()) << "the map already showed it";
}

TEST_F(LandControllerTest, EachWonStageShowsItsBestRank) {
    GameStatic::mStageLock[0] = 6;
    GameStatic::mStageUnlock[0] = 6;
    // Stages 1 to 4 carry the ranks 1 to 4. The 7 of stage 5 has no picture, so its sprite stays
    // the template's, and the 0 of stage 6 means not won and hides the rank.
    GameStatic::mStageStar[0] = {1, 2, 3, 4, 7, 0};
    EnterMap(1);
    const char* expected[] = {"select_map_1", "select_map_2", "select_map_3", "select_map_4", "template_rank"};
    for (int s = 1; s <= 5; ++s) {
        ASSERT_TRUE(Rank(s)->activeSelf()) << s;
        EXPECT_EQ(Rank(s)->GetComponent<SpriteRenderer>()->spriteName(), expected[s - 1]) << s;
    }
    EXPECT_FALSE(Rank(6)->activeSelf());
}

TEST_F(LandControllerTest, AStageWonWithRankTwoAndLaterFourShowsFour) {
    GameStatic::mStageLock[0] = 2;
    GameStatic::mStageUnlock[0] = 2;
    GameStatic::mStageStar[0][0] = 2;
    EnterMap(1);
    EXPECT_EQ(Rank(1)->GetComponent<SpriteRenderer>()->spriteName(), "select_map_2");
    GameStatic::mStageStar[0][0] = 4;
    // The map is entered again because the new entry builds its rank signs afresh from the stored
    // values.
    EnterMap(1);
    EXPECT_EQ(Rank(1)->GetComponent<SpriteRenderer>()->spriteName(), "select_map_4");
}

TEST_F(LandControllerTest, TappingAStageChoosesItAndOpensOneHeroSelectionInFrontOfTheMap) {
    GameStatic::mStageLock[0] = 5;
    GameStatic::mStageUnlock[0] = 5;
    EnterMap(1);
    Tap(5);
    EXPECT_EQ(GameStatic::mStageSelected, 5);
    const auto dialogs = Named("DialogHeroSelect");
    ASSERT_EQ(dialogs.size(), 1u);
    // The dialog hangs on the map's centre anchor, and its local z of -3 is what puts it in front.
    EXPECT_EQ(dialogs[0]->parent(), map->Anchor_MiddleCenter.get());
    EXPECT_EQ(dialogs[0]->localPosition(), (Vec3{0, 0, -3}));
    EXPECT_EQ(Clicks(), 0) << "the stage button has no sound of its own";
}

TEST_F(LandControllerTest, ADamagedProgressBeyondTheTenStagesBreaksNothing) {
    // Stage 12 would be the newly opened one, but there are only ten. All ten are open and no
    // effect is placed, since there is no stage to place it on.
    GameStatic::mStageLock[0] = 12;
    GameStatic::mStageUnlock[0] = 1;
    EnterMap(1);
    EXPECT_TRUE(Named("Effect_Unlock").empty());
    for (int s = 1; s <= 10; ++s) EXPECT_TRUE(Tappable(s)) << s;
}

TEST_F(LandControllerTest, TheTutorialHearsTheMapOpenAndAStageChosen) {
    struct Case {
        int tutIndex;
        int begun, ended;
    };
    // Step 18's end begins step 19 at once, on the hero selection the tap opened.
    for (const Case& c : {Case{1, 1, 1}, Case{18, 1, 1}, Case{9, 1, 0}, Case{100, 0, 0}}) {
        SCOPED_TRACE(c.tutIndex);
        // Cleared before entering, because opening the map already begins steps that have to be
        // counted.
        tutorialBegun = tutorialEnded = 0;
        GameStatic::tutIndex = c.tutIndex;
        EnterMap(1);  // step 9 begins with the map, step 1 with the land on it
        Tap(1);
        EXPECT_EQ(tutorialBegun, c.begun);
        EXPECT_EQ(tutorialEnded, c.ended);
    }
}

}  // namespace
}  // namespace lw::test
