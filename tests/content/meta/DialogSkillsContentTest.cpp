// The skill dialog as the home screen opens it, played with the finger: the next-slot rule, the
// pages, buying with talent points, the owned heroes' list, the tutorial's steps, the frozen
// lists, a restart, and pictures of every page in both languages for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchCamera.h"
#include "game/battle_ui/TutController.h"
#include "game/meta/DialogSkills.h"
#include "game/meta/HomeController.h"
#include "game/state/GameStatic.h"
#include "game/widgets/UISnapScrollableArea.h"
#include "tests/content/meta/MetaContentTest.h"
#include "tests/game/services/SoundRecorder.h"

namespace lw::test {
namespace {

// Opens the skill dialog through the home screen and works it with injected touches. Tests prepare
// GameStatic first, then call OpenFromHome, because the dialog takes its heroes, talents and
// points from there.
class DialogSkillsContentTest : public MetaContentTest {
protected:
    DialogSkillsContentTest() : MetaContentTest("skills") {}
    static void SetUpTestSuite() { StartSuite("skills"); }
    void SetUp() override {
        MetaContentTest::SetUp();
        // Lies outside steps 13 to 17, which the tutorial tests set for themselves.
        GameStatic::tutIndex = 100;
        // Puts a recorder in place of each of the two sound players, so a test can read from
        // Heard() which sounds were played and in what order.
        for (const char* sound : {"audioClick", "audioSuccess"})
            Resources::Register(SoundController::Player(sound), [sound](GameObject& root) { root.AddComponent<SoundRecord>(sound); });
        Heard().clear();
    }

    /// The home screen, its clouds gone, with the skill dialog opened by its button.
    DialogSkills* OpenFromHome() {
        SceneManager::LoadScene("home");
        Frames(70);
        Tap("btnSkills");
        Frames(40);  // the talent pages glide to the next talent's page
        auto* home = Engine::FindObjectOfType<HomeController>();
        // Gives null when the home screen or its dialog is absent; callers assert on that before
        // they use the pointer.
        return home && home->Dialog_Skill ? home->Dialog_Skill->GetComponent<DialogSkills>() : nullptr;
    }
    /// A finger swipe across the talent pages by `dx` world units, then the glide.
    static void Swipe(const DialogSkills& dialog, float dx) {
        // The swipe starts at the middle of the talent pages, so the finger goes down on the
        // scroll area itself.
        const Vec2 from = Screen(dialog.scrollSnap->gameObject()->position().xy());
        Input::InjectPointerDown(from);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
            // Eight even steps, one a frame, make a drag and not a jump: at 100 pixels a unit, a
            // dx of -4 moves the finger 50 pixels left each frame, 400 in all.
            Input::InjectPointerMove(from + Vec2{100 * dx * static_cast<float>(i) / 8, 0});
            Frames(1);
        }
        Input::InjectPointerUp(from + Vec2{100 * dx, 0});
        Frames(40);
    }
    // A missing mesh gives a text that matches no expected value, so the check fails with a
    // readable message and does not crash.
    static std::string Text(const Ref<TextMesh>& mesh) { return mesh ? mesh->text() : "(none)"; }
    static std::string IconSprite(const DialogSkills& dialog, int slot) {
        return dialog.icons[static_cast<std::size_t>(slot)]->GetComponent<SpriteRenderer>()->spriteName();
    }
    static bool Marked(const DialogSkills& dialog, int slot) {
        // The bought mark is the first child of the icon, switched on and off; an icon without
        // children would break this call.
        return dialog.icons[static_cast<std::size_t>(slot)]->children().front()->activeSelf();
    }
    static void Bought(int hero, int slots) {
        // Marks slots 0 to slots - 1 as bought and nothing more: no points are taken and
        // mSkillDetail keeps its values. A later check on mSkillDetail therefore sees just what
        // was bought through the button.
        for (int i = 0; i < slots; ++i) GameStatic::mSkillUnlock[static_cast<std::size_t>(hero)][static_cast<std::size_t>(i)] = 1;
    }
};

TEST_F(DialogSkillsContentTest, AHeroWithoutTalentsShowsSlotZeroOnTheFirstPageWithoutAPreviousButton) {
    OpenDisplay({0, 0, 0, 1});
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(dialog->mIndexHero, 0);
    EXPECT_EQ(dialog->mIndexSkill, 0);
    EXPECT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 0);
    EXPECT_FALSE(dialog->btnPrev->activeSelf());
    EXPECT_TRUE(dialog->btnNext->activeSelf());
    EXPECT_EQ(dialog->spriteTileName->spriteName(), "tile1034");
    EXPECT_EQ(Text(dialog->textName), "Attack 1");
    EXPECT_EQ(Text(dialog->textCost), "1");
    EXPECT_EQ(Text(dialog->textValue), "3%");
    EXPECT_EQ(Text(dialog->textDesc), Localization::Get("des_101"));
    // Only x and y are compared, so the light may lie at another depth than the icon.
    EXPECT_EQ(dialog->SkillSelectedLight->position().xy(), dialog->icons[0]->position().xy());
    // No points: even the next talent is gray; nothing is marked bought.
    for (int slot = 0; slot < 60; ++slot) {
        EXPECT_NE(IconSprite(*dialog, slot).find("_gray"), std::string::npos) << slot;
        EXPECT_FALSE(Marked(*dialog, slot)) << slot;
    }
    EXPECT_EQ(IconSprite(*dialog, 3), "talent_105_gray") << "each icon shows its talent's kind";
    const auto unpainted = Unpainted(*dialog->gameObject());
    EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(DialogSkillsContentTest, BuyingSlotFiveMovesTheSelectionToSlotSixOnTheSecondPage) {
    // Slots 0 to 4 are bought, which makes slot 5 the next one.
    Bought(0, 5);
    GameStatic::SetTotalTalent(10);
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mIndexSkill, 5);
    EXPECT_EQ(IconSprite(*dialog, 5), "talent_101") << "the next talent shows in colour once it can be paid";
    // Slot 6 stays gray because it is not the next talent yet.
    EXPECT_EQ(IconSprite(*dialog, 6), "talent_102_gray");
    EXPECT_TRUE(Marked(*dialog, 4));
    // Opening the dialog took a tap of its own, so the list is emptied to leave the sound of the
    // purchase alone.
    Heard().clear();
    Tap("btnSkillBuy");
    EXPECT_EQ(Heard(), std::vector<std::string>{"audioSuccess"});
    EXPECT_EQ(GameStatic::TotalTalent(), 8) << "slot 5 costs 2";
    EXPECT_EQ(GameStatic::mSkillUnlock[0][5], 1);
    EXPECT_EQ(GameStatic::mSkillDetail[0][0], 3) << "attack_2 adds 3 % attack";
    EXPECT_TRUE(Marked(*dialog, 5));
    EXPECT_EQ(IconSprite(*dialog, 5), "talent_101");
    EXPECT_NE(dialog->icons[5]->FindChild("Effect_UnlockSkill"), nullptr);
    EXPECT_EQ(dialog->mIndexSkill, 6);
    EXPECT_EQ(Text(dialog->textName), "Health 2");
    // The selection moves with the purchase, while the page is checked after time for the glide.
    Frames(40);
    EXPECT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 1);
    EXPECT_TRUE(dialog->btnPrev->activeSelf());
    EXPECT_TRUE(dialog->btnNext->activeSelf());
    Frames(30);
    EXPECT_EQ(dialog->icons[5]->FindChild("Effect_UnlockSkill"), nullptr) << "the effect lasts 1 s";
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(DialogSkillsContentTest, TappingSlotTwentyShowsItButTheBuyButtonBuysSlotSevenAtItsCost) {
    Bought(0, 7);
    GameStatic::SetTotalTalent(20);
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens on the page of the next talent, slot 7, so one tap on the next button is
    // enough to reach slot 20.
    ASSERT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 1);
    Tap("btnSkillNext");
    Frames(40);
    ASSERT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 2);
    Tap("Talent_20");
    EXPECT_EQ(Text(dialog->textName), "Attack 5");
    EXPECT_EQ(Text(dialog->textCost), "5");
    EXPECT_EQ(Text(dialog->textValue), "3%");
    EXPECT_EQ(Text(dialog->textDesc), Localization::Get("des_101"));
    EXPECT_EQ(dialog->SkillSelectedLight->position().xy(), dialog->icons[20]->position().xy());
    // Looking at a talent changes the texts and the light, but mIndexSkill still names the slot
    // that the buy button will take.
    EXPECT_EQ(dialog->mIndexSkill, 7);
    Tap("btnSkillBuy");
    EXPECT_EQ(GameStatic::mSkillUnlock[0][7], 1);
    EXPECT_EQ(GameStatic::mSkillUnlock[0][20], 0);
    EXPECT_EQ(GameStatic::TotalTalent(), 18) << "slot 7 costs 2, slot 20 would cost 5";
    EXPECT_EQ(GameStatic::mSkillDetail[0][3], 4);
    EXPECT_EQ(dialog->mIndexSkill, 8);
    Frames(40);
    EXPECT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 1) << "back to the page of the next talent";
}

TEST_F(DialogSkillsContentTest, TooFewPointsBlinkTheCostAndExactPointsBuyAndLeaveNone) {
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    Heard().clear();
    Tap("btnSkillBuy");
    EXPECT_EQ(GameStatic::mSkillUnlock[0][0], 0);
    EXPECT_TRUE(Heard().empty()) << "no sound at all";
    // Green is what blinks: the settled colour is yellow (1, 1, 0), and without green it is red.
    EXPECT_EQ(dialog->textCost->GetColor().r, 1);
    EXPECT_EQ(dialog->textCost->GetColor().g, 0);
    Frames(25);  // three blinks of 0.1 s
    const Color settled = dialog->textCost->GetColor();
    EXPECT_EQ(settled.r, 1);
    EXPECT_EQ(settled.g, 1);
    EXPECT_EQ(settled.b, 0);
    EXPECT_EQ(settled.a, 1);
    // Closed in the middle of a blink, the cost shows in full at the next opening.
    Tap("btnSkillBuy");
    // The scene is not loaded again here, so the same dialog object is closed and reopened and the
    // pointer stays good. A blink cut short must not leave its red behind.
    Tap("btnSkillsClose");
    Tap("btnSkills");
    EXPECT_EQ(dialog->textCost->GetColor().g, 1);
    EXPECT_EQ(dialog->textCost->GetColor().a, 1);

    // Slot 0 costs 1, so this is the smallest sum that buys it: 1 - 1 leaves 0.
    GameStatic::SetTotalTalent(1);
    Tap("btnSkillBuy");
    EXPECT_EQ(GameStatic::TotalTalent(), 0);
    EXPECT_EQ(GameStatic::mSkillUnlock[0][0], 1);
    EXPECT_EQ(Text(dialog->textCost), "1");
    EXPECT_EQ(IconSprite(*dialog, 1), "talent_102_gray") << "slot 1 cannot be paid with no points left";
    EXPECT_EQ(One("TalentPoints")->FindChild("Total")->GetComponent<TextMesh>()->text(), "0");
}

TEST_F(DialogSkillsContentTest, ThreeOwnedHeroesMakeAListOfThreeAndATapShowsTheTappedHero) {
    // Heroes 0, 1 and 3 are owned. The gap at 2 makes the place in the list differ from the hero's
    // number.
    GameStatic::mHeroesUnlock = {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    Bought(3, 2);
    GameStatic::SetTotalTalent(1);
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->listStorage.size(), 3u);
    EXPECT_FLOAT_EQ(dialog->scroll->ContentLength(), 3.06f);
    const std::vector<std::string> names{"HeroRed_0", "HeroRed_1", "HeroRed_3"};
    for (std::size_t n = 0; n < names.size(); ++n) {
        EXPECT_EQ(dialog->listStorage[n]->name, names[n]);
        // Items lie one unit apart downwards, by place and not by hero number: y is -0.6, -1.6 and
        // -2.6, so hero 3 sits at -2.6.
        EXPECT_EQ(dialog->listStorage[n]->localPosition(), (Vec3{0.6f, -static_cast<float>(n) - 0.6f, -0.1f}));
    }
    Tap("HeroRed_3");
    EXPECT_EQ(dialog->mIndexHero, 3);
    EXPECT_EQ(dialog->spriteTileName->spriteName(), "tile1054");
    // A tap gives the light the item's whole position, z -0.1 included, whereas a fresh opening
    // puts it at z 0, as checked further down.
    EXPECT_EQ(dialog->SelectedLight->localPosition(), dialog->listStorage[2]->localPosition());
    EXPECT_TRUE(Marked(*dialog, 1));
    EXPECT_EQ(IconSprite(*dialog, 1), "talent_102");
    EXPECT_EQ(IconSprite(*dialog, 2), "talent_104") << "hero 3's next talent, paid for";
    EXPECT_EQ(dialog->mIndexSkill, 2);

    // Closed and opened again: Ashe first, the list made anew.
    Tap("btnSkillsClose");
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    Frames(1);
    Tap("btnSkills");
    EXPECT_EQ(dialog->mIndexHero, 0);
    EXPECT_EQ(dialog->SelectedLight->localPosition(), (Vec3{0.6f, -0.6f, 0}));
    EXPECT_FALSE(Marked(*dialog, 1));
    int items = 0;
    // Counts live objects in the whole scene. Had the first list been left behind, the sum would
    // be 6.
    SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) { items += o.IsLive() && o.name.starts_with("HeroRed_"); });
    EXPECT_EQ(items, 3);
}

TEST_F(DialogSkillsContentTest, AfterTheLastTalentTheBuyButtonBuysNothing) {
    Bought(0, 60);
    GameStatic::SetTotalTalent(100);
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    // With all 60 bought there is no next slot, and the index stays on the last one, 59, not 60,
    // so it remains a valid slot.
    EXPECT_EQ(dialog->mIndexSkill, 59);
    EXPECT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 3);
    EXPECT_FALSE(dialog->btnNext->activeSelf());
    EXPECT_TRUE(dialog->btnPrev->activeSelf());
    // A copy taken before the tap, to show that a refused purchase adds to no value of any hero.
    const auto detail = GameStatic::mSkillDetail;
    Tap("btnSkillBuy");
    EXPECT_TRUE(Logged("no buy"));
    EXPECT_EQ(GameStatic::TotalTalent(), 100);
    EXPECT_EQ(GameStatic::mSkillDetail, detail);
    EXPECT_EQ(Text(dialog->textName), "Dodge 2");
}

// One tutorial step and the object whose tap ends it. An empty name stands for a step that none of
// the taps may end.
struct TutorialCase {
    int step;
    const char* tap;
};

class DialogSkillsTutorialTest : public DialogSkillsContentTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(DialogSkillsTutorialTest, EachStepEndsOnItsOwnTapAndNoOther) {
    const TutorialCase c = GetParam();
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    // The scene's own tutorial controller: an end moves it on and begins the next step at once,
    // so each tap starts again from the step under test with every touch let through.
    ASSERT_NE(TutController::Instance(), nullptr);
    int ended = 0;
    // Counts the ends of the step under test and ignores others. The handler holds references to
    // locals, so it has to be unsubscribed before the test returns.
    const EventHandle done = TutController::StepDone.Subscribe([&ended, &c](int step) { ended += step == c.step; });
    Frames(1);
    // The close button comes last, because it hides the dialog that the other three taps need.
    for (const char* tap : {"HeroRed_0", "Talent_1", "btnSkillBuy", "btnSkillsClose"}) {
        SCOPED_TRACE(tap);
        GameStatic::tutIndex = c.step;
        Camera::main()->gameObject()->GetComponent<TouchCamera>()->eventMask = LayerMask::AllLayers;
        const int before = ended;
        Tap(tap);
        // The difference is taken for each tap, so an end is credited to the tap that caused it.
        EXPECT_EQ(ended - before, std::string(tap) == c.tap ? 1 : 0);
    }
    TutController::StepDone.Unsubscribe(done);
}

// Steps 14 to 17 each pair with one of the four taps; step 13 is the counter-check, where all four
// must end nothing.
INSTANTIATE_TEST_SUITE_P(Steps, DialogSkillsTutorialTest,
                         ::testing::Values(TutorialCase{14, "HeroRed_0"}, TutorialCase{15, "Talent_1"},
                                           TutorialCase{16, "btnSkillBuy"}, TutorialCase{17, "btnSkillsClose"},
                                           TutorialCase{13, ""}));

TEST_F(DialogSkillsContentTest, DisableScrollFreezesBothListsButLeavesTheirButtonsToTheFinger) {
    GameStatic::mHeroesUnlock.fill(1);
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    dialog->gameObject()->SendMessage("DisableScroll");
    EXPECT_FALSE(dialog->scrollSnap->allowSwipeScrolling);
    EXPECT_FALSE(dialog->scroll->allowSwipeScrolling);
    EXPECT_FALSE(dialog->scrollSnap->gameObject()->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(dialog->scroll->gameObject()->GetComponent<Collider2D>()->enabled());
    // With scrolling off the page must stay at 0. The same swipe turns to page 1 after
    // EnableScroll, which shows that it is long enough to turn a page.
    Swipe(*dialog, -4);
    EXPECT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 0);
    // The list's own collider is off by now, so this tap has to reach the button through the
    // button's collider.
    Tap("Talent_1");
    EXPECT_EQ(Text(dialog->textName), "Health 1");

    dialog->gameObject()->SendMessage("EnableScroll");
    EXPECT_TRUE(dialog->scroll->allowSwipeScrolling);
    EXPECT_TRUE(dialog->scroll->gameObject()->GetComponent<Collider2D>()->enabled());
    Swipe(*dialog, -4);
    EXPECT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, 1);
    EXPECT_TRUE(dialog->btnPrev->activeSelf());
}

TEST_F(DialogSkillsContentTest, BoughtTalentsSurviveARestart) {
    GameStatic::SetTotalTalent(5);
    GameStatic::mHeroesUnlock[1] = 1;
    DialogSkills* dialog = OpenFromHome();
    ASSERT_NE(dialog, nullptr);
    Tap("HeroRed_1");
    Tap("btnSkillBuy");
    Tap("btnSkillBuy");
    // Slots 0 and 1 of hero 1 cost 1 each: 5 - 1 - 1 = 3.
    ASSERT_EQ(GameStatic::TotalTalent(), 3);
    const auto unlock = GameStatic::mSkillUnlock;
    const auto detail = GameStatic::mSkillDetail;
    // The quit has to come before both resets, while the progress is still in memory to be
    // written.
    Engine::SendApplicationQuit();  // the progress is written as the game closes
    Engine::Reset();
    // Wipes the values in memory, so the comparisons below can hold only if the new run loaded
    // them. The copies above were taken for this reason.
    GameStatic::ResetToInitial();
    dialog = OpenFromHome();  // a new run loads it
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GameStatic::TotalTalent(), 3);
    EXPECT_EQ(GameStatic::mSkillUnlock, unlock);
    EXPECT_EQ(GameStatic::mSkillDetail, detail);
    // One purchase each: slot 0 added 3 to the first value, slot 1 added 4 to the second.
    EXPECT_EQ(GameStatic::mSkillDetail[1][0], 3);
    EXPECT_EQ(GameStatic::mSkillDetail[1][1], 4);
    Tap("HeroRed_1");
    EXPECT_EQ(dialog->mIndexSkill, 2);
}

TEST_F(DialogSkillsContentTest, EveryPageInBothLanguages) {
    OpenDisplay({0, 0, 0, 1});
    GameStatic::mHeroesUnlock = {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1};
    Bought(0, 9);
    GameStatic::SetTotalTalent(42);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        // The language is set before the home scene loads, so the dialog is built with it from the
        // start.
        Localization::SetCurrentLanguage(language);
        DialogSkills* dialog = OpenFromHome();
        ASSERT_NE(dialog, nullptr);
        if (std::string(language) == "Vietnamese") EXPECT_EQ(Text(dialog->textName), "Chí mạng 1");
        // Nine bought talents open the dialog past the first page; one step back brings it to page
        // 0, where the loop starts.
        Tap("btnSkillPrev");
        for (int page = 0; page < 4; ++page) {
            Frames(40);
            ASSERT_EQ(dialog->scrollSnap->snappedUILayoutItemIndex, page);
            Picture(std::string("skills_") + language + "_page" + std::to_string(page) + ".png");
            // The last page has no next button to tap.
            if (page < 3) Tap("btnSkillNext");
        }
    }
}

}  // namespace
}  // namespace lw::test
