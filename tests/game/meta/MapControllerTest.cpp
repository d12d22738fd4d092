// The map screen around the land map: the way home, the dialogs, and what it loads and unloads.
#include "game/meta/MapController.h"

#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/battle/GameResources.h"
#include "tests/game/meta/MetaSceneFixture.h"

namespace lw::test {
namespace {

using MapControllerTest = MapSceneTest;

TEST_F(MapControllerTest, EscapeGoesHomeThroughTheCloudsWithoutAClick) {
    EnterMap(1);
    EXPECT_EQ(Transitions(), 1) << "the map opens under clouds";
    Run(1.1f);
    EXPECT_EQ(Transitions(), 0);
    PressEscape();
    EXPECT_EQ(Transitions(), 1);
    // As on the home screen, the clouds take two seconds before the scene changes: still "map" at
    // 1.9 and "home" at 2.1.
    Run(1.9f);
    EXPECT_EQ(Scene(), "map");
    Run(0.2f);
    EXPECT_EQ(Scene(), "home");
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(MapControllerTest, TheMapLaysOutTheSelectedLandAndTheCountersAtOnce) {
    GameStatic::SetTotalGold(300);
    for (int land = 1; land <= 5; ++land) {
        EnterMap(land);
        ASSERT_NE(lands, nullptr) << land;
        // Lands count from 1 but their backgrounds from 0, so land 1 has "map_bg_0" and land 5 has
        // "map_bg_4".
        EXPECT_EQ(lands->gameObject()->name, "map_bg_" + std::to_string(land - 1));
        EXPECT_EQ(lands->gameObject()->parent(), map->Anchor_MiddleCenter.get());
    }
    map->textTotalGolds = GameObject::Create("gold")->AddComponent<TextMesh>();
    // The text was attached after the screen had opened. Switching the object off and on makes it
    // fill its counters again, with no change of the total needed.
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    EXPECT_EQ(map->textTotalGolds->text(), "300");
}

TEST_F(MapControllerTest, ALandOutsideOneToFiveShowsNoMap) {
    // Both ends of the range are passed by one, and a negative number is tried too. The scene
    // still opens, only without a land on it.
    for (int land : {0, 6, -1}) {
        EnterMap(land);
        EXPECT_EQ(lands, nullptr) << land;
        EXPECT_EQ(map->map, nullptr);
        EXPECT_EQ(Scene(), "map");
    }
}

TEST_F(MapControllerTest, WithoutTheHeroSelectionTemplateAStageTapIsLoggedAndNothingOpens) {
    EnterMap(1);
    map->DialogHeroSelect = nullptr;  // as Start leaves it when the template is missing
    Tap(1);
    // The stage is chosen before the dialog is looked for, so the choice stands even when nothing
    // opens.
    EXPECT_EQ(GameStatic::mStageSelected, 1);
    EXPECT_TRUE(Named("DialogHeroSelect").empty());
    EXPECT_TRUE(Logged("UI/DialogHeroSelect"));
}

TEST_F(MapControllerTest, TheDialogButtonsClickAndOpenWhatTheSceneHas) {
    EnterMap(1);
    map->OnClickDialogSkill();
    map->OnClickDialogHero();
    // Both buttons click although their dialogs are missing; the hero button of the home screen
    // stays silent in that case.
    EXPECT_EQ(Clicks(), 2);
    EXPECT_TRUE(Logged("no skill dialog"));
    GameObject* shop = GameObject::Create("Dialog_Shop");
    GameObject* hero = GameObject::Create("Dialog_Hero");
    shop->SetActive(false);
    map->Dialog_Shop = shop;
    map->Dialog_Hero = hero;
    map->OnClickAddCoin();
    EXPECT_TRUE(shop->activeSelf());
    // The hero dialog was active when it was created, so this shows that opening the shop closes
    // it.
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_EQ(Clicks(), 3);
}

TEST_F(MapControllerTest, LeavingTheMapEmptiesTheCacheOfUnitTemplates) {
    EnterMap(1);
    // An entry with a null template is enough, as only the size of the cache is checked after
    // leaving.
    GameResources::Instance().mUnitResources["2000"] = nullptr;
    SceneManager::LoadScene("loading");
    Engine::Tick(kFrame);
    EXPECT_TRUE(GameResources::Instance().mUnitResources.empty());
}

TEST_F(MapControllerTest, TheSkillAndHeroButtonsEndTheirTutorialSteps) {
    struct Case {
        int tutIndex;
        int ended;
    };
    for (const Case& c : {Case{13, 1}, Case{9, 1}, Case{12, 0}}) {
        SCOPED_TRACE(c.tutIndex);
        GameStatic::tutIndex = c.tutIndex;
        EnterMap(1);
        // Cleared after entering, so that only steps ended by the three buttons count.
        tutorialEnded = 0;
        map->OnClickDialogSkill();
        map->OnClickDialogHero();
        map->OnClickShop();
        // All three buttons are pressed in each case. At steps 13 and 9 exactly one of the presses
        // ends the step, and at 12 none does.
        EXPECT_EQ(tutorialEnded, c.ended);
    }
}

}  // namespace
}  // namespace lw::test
