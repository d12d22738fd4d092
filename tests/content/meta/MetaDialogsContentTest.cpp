// The hero gallery, the shop and the gift box of the shipped game, played with the finger on the
// map screen: buying heroes and charges with enough and too little gold, the gift's amounts per
// land, the rewarded videos of each kind, and pictures of each dialog for a person to look at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/video/HouseVideo.h"
#include "content/video/HouseVideoPlayer.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchItem.h"
#include "game/meta/DialogGift.h"
#include "game/meta/DialogHero.h"
#include "game/meta/DialogHeroSelect.h"
#include "game/meta/DialogShop.h"
#include "game/services/AdsController.h"
#include "game/state/GameStatic.h"
#include "game/state/SaveGameController.h"
#include "tests/content/meta/MetaContentTest.h"

namespace lw::test {
namespace {

using content::HouseVideo;

// Plays the hero gallery, the shop and the gift box as a player would: a test loads the map, taps
// objects by name, lets frames pass, then compares the static game state with what the dialog
// shows. Gold, heroes, charges and the gift's amounts live in static fields, so a test sets them
// directly and the dialogs read and change the same values. The fixture adds an animation module
// for each test on top of the suite's shared steps and takes it out again afterwards. Time is
// counted in frames, 60 to the second, and many checks sit just before or just after a deadline.
// Drawing stays off until a test asks for it.
class MetaDialogsContentTest : public MetaContentTest {
protected:
    MetaDialogsContentTest() : MetaContentTest("dialogs") {}
    static void SetUpTestSuite() { StartSuite("dialogs"); }
    void SetUp() override {
        MetaContentTest::SetUp();
        // Has to follow the base set-up, which resets the static state. At 100 the tutorial's
        // special rules stay out of the way; the tutorial test sets its own step.
        GameStatic::tutIndex = 100;
        // Figures move; the screen is drawn only for the pictures (drawing every frame is slow).
        mAnim = std::make_shared<AnimModule>();
        Engine::AddModule(mAnim);
    }
    // The animation module is added per test while the others stay for the suite, so it must leave
    // here or the next test would run two. The video hooks are cleared as well, so a mode
    // installed by one test does not reach the next.
    void TearDown() override {
        Engine::RemoveModule(mAnim.get());
        VideoAds::Install(nullptr, nullptr);
        MetaContentTest::TearDown();
    }

    /// The map of `land`, its opening clouds gone.
    void EnterMap(int land) {
        // Set before the load, because the scene is built and the gift drawn for the land selected
        // at that moment.
        GameStatic::mLandSelected = land;
        SceneManager::LoadScene("map");
        Frames(70);
    }
    // The first live component of type T in the active scene, or null. Unlike Named it does not
    // ask whether the object is active, so it also finds a dialog that is still closed; tests that
    // need it open check activeSelf themselves.
    template <typename T>
    static T* Find() {
        T* found = nullptr;
        SceneManager::ActiveScene()->ForEachObject([&](GameObject& o) {
            if (!found && o.IsLive()) found = o.GetComponent<T>();
        });
        return found;
    }
    /// Draws from now on, on a headless display.
    void StartDrawing() {
        // Kept in the fixture's render member because Picture saves its screenshot through it;
        // call this before the first Picture.
        render = std::make_shared<RenderModule>(WindowOptions{.headless = true});
        Engine::AddModule(render);
    }
    static bool IsRed(const TextMesh* text) {
        const Color c = text->GetColor();
        return c.r == 1 && c.g == 0 && c.b == 0;
    }
    // Alpha is compared too, so a price left see-through after blinking does not pass as back to
    // normal.
    static bool IsYellow(const TextMesh* text) {
        const Color c = text->GetColor();
        return c.r == 1 && c.g == 1 && c.b == 0 && c.a == 1;
    }

    std::shared_ptr<AnimModule> mAnim;
};

// --- The gallery ------------------------------------------------------------------------------

TEST_F(MetaDialogsContentTest, TooLittleGoldBlinksThePriceAndEnoughBuysTheHeroForTheHeroSelection) {
    EnterMap(1);
    // 250 short of the price, so the first attempt must be refused.
    GameStatic::SetTotalGold(500);
    Tap("btnHeroes");
    auto* gallery = Find<DialogHero>();
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(gallery->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(Unpainted(*gallery->gameObject()).empty()) << ::testing::PrintToString(Unpainted(*gallery->gameObject()));

    // Missfortune costs 750.
    Tap("Avatar_3");
    GameObject* avatar = One("Avatar_3");
    GameObject* buy = gallery->FrameBuy.get();
    ASSERT_TRUE(buy->activeSelf());
    EXPECT_EQ(buy->localPosition(), (avatar->localPosition() + Vec3{0, -0.5f, -0.2f}));
    EXPECT_EQ(gallery->FrameLight->localPosition(), avatar->localPosition());
    EXPECT_EQ(gallery->spriteTileName->spriteName(), "tile1054");
    EXPECT_EQ(gallery->Icon2_Skill->spriteName(), "skill_shangjinlieren_03");
    TextMesh* price = gallery->textCosts[3].get();
    EXPECT_EQ(price->text(), "750");

    Tap("btnBuyHero");
    EXPECT_EQ(GameStatic::mTotalGold, 500);
    EXPECT_EQ(GameStatic::mHeroesUnlock[3], 0);
    // A tap takes two frames, about 0.03 s, so this still falls within the first 0.1 s blink.
    EXPECT_TRUE(IsRed(price));
    EXPECT_TRUE(buy->activeSelf());
    Frames(20);  // three blinks of 0.1 s
    EXPECT_TRUE(IsYellow(price));
    EXPECT_EQ(One("Avatar_3")->GetComponent<SpriteRenderer>()->spriteName(), "icon_shangjinlieren_gray");

    // Exactly the price: having just enough must be accepted, and leaves 0.
    GameStatic::SetTotalGold(750);
    Tap("btnBuyHero");
    EXPECT_EQ(GameStatic::mTotalGold, 0);
    EXPECT_EQ(GameStatic::mHeroesUnlock[3], 1);
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_EQ(avatar->GetComponent<SpriteRenderer>()->spriteName(), "icon_shangjinlieren");
    EXPECT_TRUE(avatar->children().front()->activeSelf()) << "the owned mark";
    EXPECT_EQ(One("textGold")->GetComponent<TextMesh>()->text(), "0") << "the map's counter follows";

    // Closed and opened again: Ashe, the frame on the first avatar, no buy button.
    Tap("btnHeroBack");
    EXPECT_FALSE(gallery->gameObject()->activeSelf());
    Tap("btnHeroes");
    EXPECT_EQ(gallery->mIndex, 0);
    EXPECT_EQ(gallery->spriteTileName->spriteName(), "tile1034");
    EXPECT_EQ(gallery->FrameLight->localPosition(), DialogHero::kFirstAvatar);
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_TRUE(gallery->skeletonDataAssets[0]->gameObject()->activeSelf());
    EXPECT_FALSE(gallery->skeletonDataAssets[3]->gameObject()->activeSelf());
    Tap("btnHeroBack");

    // The new hero is offered before the next stage.
    Tap("btnStage1");
    auto* select = Find<DialogHeroSelect>();
    ASSERT_NE(select, nullptr);
    std::vector<int> offered;
    // The boxes are matched by the hero index on their TouchItem, not by their place in the list.
    // Expected are hero 0, owned from the start, and hero 3, just bought.
    for (const Ref<GameObject>& box : select->HeroesInBox)
        if (box && box->activeSelf()) offered.push_back(box->GetComponent<TouchItem>()->index);
    EXPECT_EQ(offered, (std::vector<int>{0, 3}));
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// At tutorial step 11 the price of 300 is waived down to what the player has: 120 gold buys the
// hero and the total stops at 0 instead of going to -180.
TEST_F(MetaDialogsContentTest, TheTutorialsPurchaseGoesThroughWithAnyGoldAndLeavesNone) {
    EnterMap(1);
    GameStatic::tutIndex = 11;
    GameStatic::SetTotalGold(120);
    Tap("btnHeroes");
    Tap("Avatar_1");  // Garen, 300
    Tap("btnBuyHero");
    EXPECT_EQ(GameStatic::mHeroesUnlock[1], 1);
    EXPECT_EQ(GameStatic::mTotalGold, 0);
}

TEST_F(MetaDialogsContentTest, TheListScrollsToTheLastHeroesUnlessTheTutorialFreezesIt) {
    EnterMap(1);
    Tap("btnHeroes");
    auto* gallery = Find<DialogHero>();
    const auto swipeUp = [] {
        // Each pair is a kind (0 down, 1 move, 2 up) and a screen height. The finger rises 360
        // pixels, from 560 to 200, with a frame after each step so that the input sees every
        // position. At x = 90 it is at world x = (90 - 640) / 100 = -5.5.
        for (const auto& [kind, y] : {std::pair{0, 560.0f}, {1, 480.0f}, {1, 380.0f}, {1, 280.0f}, {2, 200.0f}}) {
            if (kind == 0) Input::InjectPointerDown({90, y});
            if (kind == 1) Input::InjectPointerMove({90, y});
            if (kind == 2) Input::InjectPointerUp({90, y});
            Frames(1);
        }
        Frames(60);
    };
    // The frozen case runs first, while the list is still at 0. The same swipe then moves it once
    // scrolling is enabled, which shows that the freeze held the list and not a swipe that missed.
    gallery->gameObject()->SendMessage("DisableScroll");
    swipeUp();
    EXPECT_EQ(gallery->scrollRoot->Value(), 0);
    gallery->gameObject()->SendMessage("EnableScroll");
    swipeUp();
    EXPECT_GT(gallery->scrollRoot->Value(), 0.9f);
    Tap("Avatar_11");
    EXPECT_EQ(gallery->spriteTileName->spriteName(), "tile1164");
}

TEST_F(MetaDialogsContentTest, TheAttackShowCyclesEveryThreeSecondsAndAShowButtonInterruptsIt) {
    EnterMap(1);
    Tap("btnHeroes");
    auto* gallery = Find<DialogHero>();
    SkeletonAnimation* ashe = gallery->skeletonDataAssets[0].get();
    // 170 frames are about 2.8 s, short of the 3 s step; the 12 after them pass 180 frames.
    Frames(170);
    EXPECT_EQ(ashe->CurrentAnimationName(), "stay");
    Frames(12);  // 3 s after the opening
    EXPECT_EQ(ashe->CurrentAnimationName(), "atk0");
    Tap("btnShow3");
    EXPECT_EQ(ashe->CurrentAnimationName(), "atk3");
    EXPECT_EQ(gallery->mAnimCount, 1) << "a show button leaves the cycle's step";
    // The attack ends, the stance comes back, and the cycle goes on 3 s later.
    int frames = 0;
    while (ashe->CurrentAnimationName() != "stay" && frames < 600) Frames(1), ++frames;
    // The wait above gives up after 600 frames, so an attack that never ends fails here instead of
    // hanging the run.
    ASSERT_EQ(ashe->CurrentAnimationName(), "stay");
    // The 3 s count anew from the return of the stance: 175 frames are still too few, 185 are
    // enough. The attack that follows is the one for step 1, so the cycle went on and did not
    // start over.
    Frames(175);
    EXPECT_EQ(ashe->CurrentAnimationName(), "stay");
    Frames(10);
    EXPECT_EQ(ashe->CurrentAnimationName(), "atk2");
}

TEST_F(MetaDialogsContentTest, StatisticsAreTheGalleryUnitsAndTheIntervalReadsAsAttacksPerSecond) {
    struct Case {
        float interval;
        const char* shown;
    };
    // The text is 1000 / interval to two decimals without trailing zeros: 965 gives 1.036 and
    // reads 1.04, 250 reads 4. Exact halves go to the even digit, so 0.625 reads 0.62 and 0.125
    // reads 0.12. An interval of 0 reads 0 rather than dividing by it.
    for (const Case& c : {Case{800, "1.25"}, Case{1000, "1"}, Case{700, "1.43"}, Case{965, "1.04"}, Case{1600, "0.62"},
                          Case{8000, "0.12"}, Case{250, "4"}, Case{0, "0"}})
        EXPECT_EQ(DialogHero::AttacksPerSecond(c.interval), c.shown) << c.interval;

    EnterMap(1);
    Tap("btnHeroes");
    auto* gallery = Find<DialogHero>();
    // Ashe's gallery unit 1034: hp 439, atk 43.9, def 17, range 66, interval 965 ms.
    EXPECT_EQ(gallery->Text_Hp->text(), "439");
    EXPECT_EQ(gallery->Text_Atk->text(), "43.9");
    EXPECT_EQ(gallery->Text_Def->text(), "17");
    EXPECT_EQ(gallery->Text_Ran->text(), "66");
    EXPECT_EQ(gallery->Text_Ias->text(), "1.04");
}

// --- The shop ---------------------------------------------------------------------------------

TEST_F(MetaDialogsContentTest, AChargeCosts100AndWith99ThePriceBlinks) {
    EnterMap(1);
    GameStatic::SetTotalGold(300);
    Tap("btnAddCoin");  // the plus buttons open the shop too
    auto* shop = Find<DialogShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(Unpainted(*shop->gameObject()).empty());
    EXPECT_EQ(shop->uiIconTips->spriteName(), "shop_skillicon1");
    EXPECT_EQ(shop->textTips->text(), Localization::Get("shop_skill_1dt"));
    // Three charges at 100 use up the 300 exactly. Only the middle count moves, from the initial 3
    // to 6; button 2 belongs to index 1.
    for (int i = 0; i < 3; ++i) Tap("btnBuySkill2");
    EXPECT_EQ(GameStatic::mTotalGold, 0);
    EXPECT_EQ(GameStatic::mSkillOnMap, (std::array<int, 3>{3, 6, 3}));
    EXPECT_EQ(shop->textSkillOnMap[0]->text(), "3");
    EXPECT_EQ(shop->textSkillOnMap[1]->text(), "6");
    EXPECT_EQ(shop->textSkillOnMap[2]->text(), "3");

    // One gold short: neither the gold nor the count may change.
    GameStatic::SetTotalGold(99);
    Tap("btnBuySkill3");
    EXPECT_EQ(GameStatic::mTotalGold, 99);
    EXPECT_EQ(GameStatic::mSkillOnMap[2], 3);
    EXPECT_TRUE(IsRed(shop->textCostSkill[2].get()));
    Frames(20);
    EXPECT_TRUE(IsYellow(shop->textCostSkill[2].get()));
    GameStatic::SetTotalGold(100);
    Tap("btnBuySkill3");
    EXPECT_EQ(GameStatic::mTotalGold, 0);
    EXPECT_EQ(shop->textSkillOnMap[2]->text(), "4");

    Tap("btnSkillTip3");
    EXPECT_EQ(shop->uiIconTips->spriteName(), "shop_skillicon3");
    EXPECT_EQ(shop->textTips->text(), Localization::Get("shop_skill_3dt"));
    Tap("btnShopBack");
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(MetaDialogsContentTest, WhatWasBoughtIsSavedAndComesBackAfterARestart) {
    EnterMap(1);
    // 300 for hero 1 and 100 for one charge, so nothing is left over.
    GameStatic::SetTotalGold(400);
    Tap("btnHeroes");
    Tap("Avatar_1");
    Tap("btnBuyHero");
    Tap("btnHeroBack");
    Tap("btnShop");
    Tap("btnBuySkill1");
    ASSERT_EQ(GameStatic::mTotalGold, 0);
    SaveGameController::Instance()->SaveGame();

    Engine::Reset();  // the run ends
    // The static state outlives the engine's reset. Without this the checks below would read the
    // old values and pass even if nothing had been saved.
    GameStatic::ResetToInitial();
    // Adding the controller loads the saved progress at once; no frame is needed before the
    // checks.
    GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
    EXPECT_EQ(GameStatic::mHeroesUnlock[1], 1);
    EXPECT_EQ(GameStatic::mSkillOnMap, (std::array<int, 3>{4, 3, 3}));
    EXPECT_EQ(GameStatic::mTotalGold, 0);
}

// --- The gift and the videos ------------------------------------------------------------------

TEST_F(MetaDialogsContentTest, TheGiftOfLand3OffersMultiplesOf3InItsRangesDrawnAtEachLoad) {
    std::vector<int> golds;
    for (int load = 0; load < 12; ++load) {
        // Seeded before the load, since the amounts are drawn while the map loads. Fixed seeds 0
        // to 11 make the run repeatable.
        Random::InitState(static_cast<std::uint64_t>(load));
        EnterMap(3);
        auto* gift = Find<DialogGift>();
        ASSERT_NE(gift, nullptr);
        const int gold = AdsController::_goldRewad, talent = AdsController::_goldTalentRewad;
        // For land 3 that is 3 times 50 to 100 gold, and below 3 times 5 to 10 talent.
        EXPECT_TRUE(gold >= 150 && gold <= 300 && gold % 3 == 0) << gold;
        EXPECT_TRUE(talent >= 15 && talent <= 30 && talent % 3 == 0) << talent;
        EXPECT_EQ(gift->TxtGoldReward->text(), std::to_string(gold));
        EXPECT_EQ(gift->TxtTalentReward->text(), std::to_string(talent));
        golds.push_back(gold);
    }
    std::sort(golds.begin(), golds.end());
    // After sorting, the smallest being below the largest means at least two loads drew different
    // amounts.
    EXPECT_LT(golds.front(), golds.back()) << "drawn again at each load";
}

TEST_F(MetaDialogsContentTest, AWatchedVideoPaysOnceAndASkippedOneNothing) {
    HouseVideo::Install(HouseVideo::Mode::House);
    EnterMap(2);
    // Copied after the load that drew them and before any payment, to compare with the totals
    // later.
    const int gold = AdsController::_goldRewad, talent = AdsController::_goldTalentRewad;
    Tap("btnGift");
    EXPECT_EQ(Find<DialogGift>()->SpriteIcon->spriteName(), "gif_icon_open");
    Tap("btnWatch1");
    EXPECT_TRUE(Named("btnWatch1").empty()) << "each watch button serves once";
    Frames(60);
    EXPECT_TRUE(Named("btnCloseVideo").empty()) << "no closing before the reward";
    // With the 60 above, 310 frames have passed by now: the video has run long enough to offer its
    // close button, yet nothing is paid.
    Frames(250);
    EXPECT_EQ(GameStatic::mTotalGold, 0) << "paid when the video is closed";
    Tap("btnCloseVideo");
    EXPECT_EQ(GameStatic::mTotalGold, gold);
    EXPECT_TRUE(Logged("Congratulations"));
    Frames(30);
    EXPECT_EQ(GameStatic::mTotalGold, gold) << "once";

    Tap("btnWatch2");
    Frames(60);
    Tap("btnSkipVideo");
    // Waits about as long as a full video takes, so a reward arriving late would show up too.
    Frames(300);
    EXPECT_EQ(GameStatic::mTotalTalent, 0) << talent << " not paid for a skipped video";
    EXPECT_TRUE(Named("HouseVideo").empty() && !Find<content::HouseVideoPlayer>());

    // The next load of the map brings both buttons back.
    Tap("btnGiftClose");
    EnterMap(2);
    Tap("btnGift");
    EXPECT_EQ(Named("btnWatch1").size(), 1u);
    EXPECT_EQ(Named("btnWatch2").size(), 1u);
}

// Having no video at all raises an alert, while one that fails does not; in both cases the button
// is used up and no gold is paid.
TEST_F(MetaDialogsContentTest, WithoutAVideoOrWithAFailingOneNothingIsPaid) {
    struct Case {
        HouseVideo::Mode mode;
        bool alert;
    };
    for (const Case& c : {Case{HouseVideo::Mode::None, true}, Case{HouseVideo::Mode::Fail, false}}) {
        // Logged searches all lines kept so far, so the first case's alert would otherwise be
        // found in the second.
        lines.clear();
        HouseVideo::Install(c.mode);
        // Loading the map again brings back the watch button that the previous case used up.
        EnterMap(1);
        Tap("btnGift");
        Tap("btnWatch1");
        Frames(400);
        EXPECT_EQ(GameStatic::mTotalGold, 0);
        EXPECT_TRUE(Named("btnWatch1").empty()) << "the button stays hidden";
        EXPECT_EQ(Logged("alert 'Opps': Faild to load ads! Please try again later!"), c.alert);
        EXPECT_FALSE(Logged("Congratulations"));
    }
}

// Each dialog as the player sees it, in both languages, for a person to look at.
TEST_F(MetaDialogsContentTest, PicturesOfEachDialogInBothLanguages) {
    HouseVideo::Install(HouseVideo::Mode::House);
    // Entered before drawing starts, so the 70 opening frames are not drawn.
    EnterMap(2);
    StartDrawing();
    // Two frames drawn first: the one after a tap shows what it opened.
    const auto picture = [this](const std::string& name) {
        Frames(2);
        Picture(name);
    };
    for (const char* language : {"English", "Vietnamese"}) {
        Localization::SetCurrentLanguage(language);
        const std::string suffix = std::string("_") + language + ".png";
        Tap("btnHeroes");
        Tap("Avatar_4");
        picture("dialog_hero" + suffix);
        Tap("btnHeroBack");
        Tap("btnShop");
        Tap("btnSkillTip2");
        picture("dialog_shop" + suffix);
        Tap("btnShopBack");
        Tap("btnGift");
        picture("dialog_gift" + suffix);
        // Called directly because the button hides after one use and the map is not loaded again
        // between languages; a tap would find no button in the second round.
        Find<DialogGift>()->OnClickWatch1(nullptr);
        Frames(20);
        picture("house_video" + suffix);
        // Ends the video before the next language, without a reward.
        Find<content::HouseVideoPlayer>()->OnClickSkip();
        Tap("btnGiftClose");
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace lw::test
