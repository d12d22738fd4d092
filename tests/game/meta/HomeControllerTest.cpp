// The home screen: land buttons held and released, the counters, the dialogs, rating and the
// maker's page, and the ways out to "map" and "menu".
#include "game/meta/HomeController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/Index.h"
#include "tests/game/meta/MetaSceneFixture.h"

namespace lw::test {
namespace {

// EnterHome builds the screen and fills home and landButtons, and the other helpers use them. A
// test sets game state and settings before entering, then drives the screen with Press, Release
// and Run.
class HomeControllerTest : public MetaSceneTest {
protected:
    /// A home screen with its five land buttons (a highlight as first child, a name after it),
    /// the counters and, when asked, the three dialogs.
    void EnterHome(bool withDialogs = false) {
        // The scene is built inside the callback, and each entry overwrites home and landButtons.
        // A test may thus enter several times, but pointers kept from an earlier entry are stale.
        Enter("home", [this, withDialogs] {
            AddTutorial();
            GameObject* obj = GameObject::Create("HomeController");
            home = obj->AddComponent<HomeController>();
            for (int land = 1; land <= 5; ++land) {
                GameObject* button = GameObject::Create("btnLand" + std::to_string(land));
                // The controller gets the pressed item in the message and can tell the lands apart
                // by this number, which starts at 1.
                button->AddComponent<Index>()->m_Index = land;
                auto* item = button->AddComponent<TouchItem>();
                item->messageTarget = obj;
                // Press and release go to the controller as messages found by name, so these
                // strings must match its handlers. There is no separate click message: choosing a
                // land hangs on the release.
                item->pressMessage = "OnDownLand";
                item->releaseMessage = "OnUpLand";
                GameObject* highlight = GameObject::Create("highlight", button);
                highlight->AddComponent<SpriteRenderer>("");
                highlight->SetActive(false);
                GameObject::Create("Name", button);
                landButtons[land - 1] = item;
            }
            home->textTotalGolds = GameObject::Create("gold")->AddComponent<TextMesh>();
            home->textTotalTalents = GameObject::Create("talent")->AddComponent<TextMesh>();
            // Without this the three dialog fields stay null, which is the case that the test of
            // missing dialogs needs.
            if (withDialogs) {
                home->Dialog_Skill = Dialog("Dialog_Skill");
                home->Dialog_Hero = Dialog("Dialog_Hero");
                home->Dialog_Shop = Dialog("Dialog_Shop");
            }
        });
    }
    /// The clouds that opened over the screen are gone.
    static void WaitForTheClouds() { Run(1.1f); }
    static GameObject* Dialog(const std::string& name) {
        GameObject* dialog = GameObject::Create(name);
        dialog->SetActive(false);
        return dialog;
    }
    // Lands count from 1 and the array from 0, here and in the two helpers below.
    void Press(int land) { landButtons[land - 1]->Press(); }
    // An ordinary release on the button. The test of all five lands passes the flags the other way
    // round, for a finger that slid away.
    void Release(int land) { landButtons[land - 1]->Release(false, true); }
    GameObject* Highlight(int land) const { return landButtons[land - 1]->gameObject()->FindChild("highlight"); }
    std::string HighlightSprite(int land) const { return Highlight(land)->GetComponent<SpriteRenderer>()->spriteName(); }

    HomeController* home = nullptr;
    TouchItem* landButtons[5] = {};
};

TEST_F(HomeControllerTest, TheHomeScreenOpensUnderCloudsThatLeaveAfterOneSecond) {
    EnterHome();
    EXPECT_EQ(Transitions(), 1);
    // The checks at 0.9 and 1.1 seconds close in on the one second the clouds stay.
    Run(0.9f);
    EXPECT_EQ(Transitions(), 1);
    Run(0.2f);
    EXPECT_EQ(Transitions(), 0);
    EXPECT_EQ(Scene(), "home");
}

TEST_F(HomeControllerTest, AClosedLandOnlyShowsItsLockedHighlightWhileHeld) {
    EnterHome();  // a fresh install: land 1 open
    WaitForTheClouds();
    Press(2);
    EXPECT_TRUE(Highlight(2)->activeSelf());
    EXPECT_EQ(HighlightSprite(2), "homepage_off2");
    // The sound comes with the press, also for a closed land; the count is read again at the end
    // to show that the release adds none.
    EXPECT_EQ(Clicks(), 1);
    Release(2);
    EXPECT_FALSE(Highlight(2)->activeSelf());
    EXPECT_EQ(GameStatic::mLandSelected, 0);
    Run(0.1f);
    EXPECT_EQ(Transitions(), 0);
    // An opened land takes about two seconds to change scene, so three seconds are enough to catch
    // a change that should not have started.
    Run(3);
    EXPECT_EQ(Scene(), "home");
    EXPECT_EQ(Clicks(), 1) << "the release of a land button makes no sound";
}

TEST_F(HomeControllerTest, AnOpenLandLightsUpAndOpensItsMapThroughTheClouds) {
    EnterHome();
    Press(1);
    EXPECT_EQ(HighlightSprite(1), "homepage_on1");
    Release(1);
    EXPECT_FALSE(Highlight(1)->activeSelf());
    EXPECT_EQ(GameStatic::mLandSelected, 1);
    // The clouds need two seconds before the new scene is loaded, so the screen is still "home" at
    // 1.9 and is "map" at 2.1.
    Run(1.9f);
    EXPECT_EQ(Scene(), "home");
    Run(0.2f);
    EXPECT_EQ(Scene(), "map");
}

TEST_F(HomeControllerTest, EachLandLightsUpWhenOpenAndLocksWhenNot) {
    // Lands 1 to 3 are open. The same number decides the highlight and whether a release selects
    // the land.
    GameStatic::mLands = 3;
    EnterHome();
    const char* expected[] = {"homepage_on1", "homepage_on2", "homepage_on3", "homepage_off4", "homepage_off5"};
    for (int land = 1; land <= 5; ++land) {
        Press(land);
        EXPECT_EQ(HighlightSprite(land), expected[land - 1]);
        landButtons[land - 1]->Release(true, false);  // slid away: no click, but a release
        // Closed lands leave the selection as it was, so after lands 4 and 5 it is still 3. No
        // time passes in this loop, so the screen and its buttons last through all five lands.
        EXPECT_EQ(GameStatic::mLandSelected, land <= 3 ? land : 3);
    }
}

TEST_F(HomeControllerTest, TheCountersShowTheTotalsAtOnceAndFollowThem) {
    GameStatic::SetTotalGold(1234567);
    GameStatic::SetTotalTalent(89);
    EnterHome();
    EXPECT_EQ(home->textTotalGolds->text(), "1234567");
    EXPECT_EQ(home->textTotalTalents->text(), "89");
    // No frame runs between the change and the check, so the text must follow the change itself
    // and not wait for an update. The negative total is shown as it is.
    GameStatic::SetTotalGold(-5);
    EXPECT_EQ(home->textTotalGolds->text(), "-5");
    home->gameObject()->SetActive(false);
    GameStatic::SetTotalTalent(1);
    EXPECT_EQ(home->textTotalTalents->text(), "89") << "a hidden screen stops listening";
}

TEST_F(HomeControllerTest, EscapeGoesBackToTheMenuWithAClickAndTwiceStartsTwoTransitions) {
    EnterHome();
    // Once the opening clouds are gone, the count of transitions below covers only those started
    // by Escape.
    WaitForTheClouds();
    PressEscape();
    EXPECT_EQ(Clicks(), 1);
    Run(0.5f);
    PressEscape();
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(Transitions(), 2);
    // Two seconds after the first press, but only one and a half after the second, so it is the
    // first transition that has loaded the menu.
    Run(1.5f);
    EXPECT_EQ(Scene(), "menu") << "the first transition to complete loads the menu";
}

TEST_F(HomeControllerTest, DialogButtonsOpenTheirDialogsAndThePlusButtonsTheShopAlone) {
    EnterHome(true);
    // The argument has to be a typed null. A bare nullptr would be stored in the std::any as
    // another type, and a handler asking for a TouchItem pointer would not get one.
    home->gameObject()->SendMessage("OnClickDialogSkill", std::any(static_cast<TouchItem*>(nullptr)));
    home->gameObject()->SendMessage("OnClickDialogHero", std::any(static_cast<TouchItem*>(nullptr)));
    EXPECT_TRUE(home->Dialog_Skill->activeSelf());
    EXPECT_TRUE(home->Dialog_Hero->activeSelf());
    EXPECT_FALSE(home->Dialog_Shop->activeSelf());
    // The skill and hero dialogs may be open side by side, but the shop closes both.
    home->OnClickAddTalent();
    EXPECT_TRUE(home->Dialog_Shop->activeSelf());
    EXPECT_FALSE(home->Dialog_Hero->activeSelf());
    EXPECT_FALSE(home->Dialog_Skill->activeSelf());
    // The shop is hidden again so that the next press has to open it by itself.
    home->Dialog_Shop->SetActive(false);
    home->OnClickShop();
    EXPECT_TRUE(home->Dialog_Shop->activeSelf());
    EXPECT_EQ(Clicks(), 4);
}

TEST_F(HomeControllerTest, WithoutItsDialogsTheButtonsOpenNothingAndTheHeroButtonStaysSilent) {
    EnterHome();
    home->OnClickDialogHero();
    // The hero button finds out that its dialog is missing before it plays the click. The other
    // three click first, which makes the count 3 below.
    EXPECT_EQ(Clicks(), 0);
    home->OnClickDialogSkill();
    home->OnClickShop();
    home->OnClickAddCoin();
    EXPECT_EQ(Clicks(), 3);
    EXPECT_TRUE(Logged("no hero dialog"));
    EXPECT_TRUE(Logged("no skill dialog"));
    EXPECT_TRUE(Logged("no shop dialog"));
    EXPECT_EQ(Scene(), "home");
}

TEST_F(HomeControllerTest, RateAsksWithTheStorePageOfTheSettingsAndCountsAsAskedEitherWay) {
    WriteSettings(R"({"storeUrl": "https://store.example/lanewatch"})");
    EnterHome();
    int asked = 0;
    // The asker refers to the local counter; the one set further down captures nothing and takes
    // its place before the test ends.
    RatePrompt::SetAsker([&] {
        ++asked;
        return false;
    });
    home->OnclickRate();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(GameStatic::m_isRate, 1);
    EXPECT_FALSE(Logged("store.example")) << "declined: no page opens";
    // Set back by hand, since the first answer already marked the game as rated and the second
    // must be seen to do so too.
    GameStatic::m_isRate = 0;
    RatePrompt::SetAsker([] { return true; });
    home->OnclickRate();
    EXPECT_TRUE(Logged("would open https://store.example/lanewatch"));
    EXPECT_EQ(GameStatic::m_isRate, 1);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(HomeControllerTest, TheSocialButtonOpensTheMakersPageOfTheSettings) {
    WriteSettings(R"({"socialPageUrl": "https://social.example/lanewatch"})");
    EnterHome();
    home->OnclickSocialPage();
    // The page that would be opened is read from the log, so the test needs no browser.
    EXPECT_TRUE(Logged("would open https://social.example/lanewatch"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(HomeControllerTest, APageAddressThatIsNoWebAddressIsRefusedNotOpened) {
    // A file address is well formed but has no web scheme, so it shows that the kind of address is
    // checked and not just its presence.
    WriteSettings(R"({"socialPageUrl": "file:///etc/passwd"})");
    EnterHome();
    home->OnclickSocialPage();
    EXPECT_TRUE(Logged("refused to open"));
    EXPECT_FALSE(Logged("would open"));
}

TEST_F(HomeControllerTest, TheTutorialHearsTheHomeScreenOpenAndTheFirstLandChosen) {
    struct Case {
        int tutIndex;
        int begun, ended;
    };
    // At step 0 opening the screen begins a step and choosing the land ends it. At step 5 the
    // screen begins one, but the land does not end it. At 100 neither is heard.
    for (const Case& c : {Case{0, 1, 1}, Case{5, 1, 0}, Case{100, 0, 0}}) {
        SCOPED_TRACE(c.tutIndex);
        tutorialBegun = tutorialEnded = 0;
        // The step is set before the screen is entered, because the beginning is reported while it
        // opens.
        GameStatic::tutIndex = c.tutIndex;
        EnterHome();
        Press(1);
        Release(1);
        EXPECT_EQ(tutorialBegun, c.begun);
        EXPECT_EQ(tutorialEnded, c.ended);
    }
}

}  // namespace
}  // namespace lw::test
