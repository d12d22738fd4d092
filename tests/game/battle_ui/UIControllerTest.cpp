/*
 * Plays the battle HUD's controller through short battles and checks its clock, next-round timer,
 * pause and speed buttons, ultimate bar and stage hint. Most tests write a stage, start the
 * battle, call the controller as a tap would, let frames pass with Tick or RunFor, then compare
 * what the fixture recorded: payments, opened dialogs and timer events. The stage has to be
 * written before the battle starts. The tutorial step, the time scale and the player's settings
 * are reached through statics rather than through the controller, so a test sets the ones it
 * depends on before each tap.
 */
#include "game/battle_ui/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TouchItem.h"
#include "game/battle_ui/TutController.h"
#include "game/services/PlayerSettings.h"
#include "tests/game/battle_ui/BattleUiFixture.h"
#include "tests/game/services/FakeVideoAds.h"

namespace lw::test {
namespace {

using UIControllerTest = BattleUiTest;

TEST_F(UIControllerTest, TheStageTimerPaysAtTwentyTenAndZeroSecondsLeftThenLosesTheStage) {
    // One empty round and a 25 s clock. The clock reads 20 after 4 s, 10 after 14 s and 0 after 24
    // s, one second sooner than a plain subtraction gives.
    WriteStage({{"0", "", "", "", "", "", ""}}, "", "25");
    StartBattle();
    const int start = GameStatic::GamePower();
    const double t0 = Time::time();
    ui->StartCoroutine(ui->TimeCoolDown());
    // Stops between the payment at 24 s and the loss that follows it, so that both sides of that
    // gap can be checked.
    RunFor(24.5f);
    // Has to be an ASSERT: the loop below indexes three entries.
    ASSERT_EQ(awards.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(awards[i].time - t0, 4.0 + 10.0 * static_cast<double>(i), 0.05) << i;  // 20, 10 and 0 s left
        EXPECT_EQ(awards[i].amount, 20);
    }
    EXPECT_EQ(GameStatic::GamePower(), start + 3 * 40);  // each pays 20 and its award text 20 more
    EXPECT_EQ(game->mGoddessPoint, 15);
    // Reaching 0 pays first and does not lose at once; the loss falls within the next second.
    EXPECT_NE(GameManager::Instance().gameState, GameState::GameOver);
    RunFor(1);
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameOver);
    EXPECT_TRUE(game->RoundOrGameFinished);
    EXPECT_EQ(opened, std::vector<std::string>{"lose"});
    // Losing adds no fourth payment.
    EXPECT_EQ(awards.size(), 3u);
}

// The clock runs on after a win, as game time does, but running out no longer loses the stage.
TEST_F(UIControllerTest, AWonStageStaysWonWhenTheClockRunsOut) {
    WriteStage({{"0", "", "", "", "", "", ""}}, "", "5");
    StartBattle();
    ui->StartCoroutine(ui->TimeCoolDown());
    RunFor(2);
    // Won at about 2 s of a 5 s clock; the 5 s that follow carry it well past its end.
    GameManager::Instance().SetGameState(GameState::GameWiner);
    RunFor(5);
    // Shows that the clock really ran out. Had it stopped at the win, the checks below would prove
    // nothing.
    EXPECT_EQ(ui->mCurrentTime, 0);
    EXPECT_EQ(GameManager::Instance().gameState, GameState::GameWiner);
    // Counts only "lose", so whatever else the win opens does not matter here.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "lose"), 0);
}

// The next-round timer of a 10 s round shows 6 from 4 s on; a tap pays out the seconds left,
// less one, twice over: once as the award text, once more when the seed lands.
struct TimerTap {
    // Game seconds to wait before the tap. The timer shows 10 less the whole seconds gone: 4.5
    // gives 6, 9.5 gives 1, 10.5 gives 0.
    float tapAt;
    int shown;
    // Amount of the seed, 2 * (shown - 1): 6 gives 10, 1 gives 0 and 0 gives -2.
    int seed;
};

class TimerTapTest : public BattleUiTest, public ::testing::WithParamInterface<TimerTap> {};

TEST_P(TimerTapTest, ATapOnTheTimerLaunchesASeedWorthTwiceTheSecondsLeftLessOne) {
    const TimerTap c = GetParam();
    // Two rounds, because the tap has to have a next one to move to.
    WriteStage({{"10000", "", "", "", "", "", ""}, {"10000", "", "", "", "", "", ""}});
    StartBattle();
    game->DeSpawnUnitCreater();
    RunFor(c.tapAt);
    ASSERT_NE(Timer(), nullptr);
    // The same single entry in all three cases: the timer is reported when it appears at 6 and not
    // again as it counts down.
    EXPECT_EQ(timerShown, std::vector<int>{6});
    // mTime runs one behind the number shown, which is where the "less one" comes from: with 6 on
    // show it is 5, and the seed is worth 10.
    EXPECT_FLOAT_EQ(Timer()->mTime + 1, static_cast<float>(c.shown));
    const int before = GameStatic::GamePower();
    Timer()->OnClickNextSpawn();
    EXPECT_EQ(game->mRoundIndex, 1);
    EXPECT_EQ(timerTapped, std::vector<int>{c.seed});
    RunFor(2.1f);  // the seed's flight
    // Exactly one payment, even when its amount is 0 or negative.
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].amount, c.seed);
    // The amount counts twice, so the three cases change the power by +20, 0 and -4.
    EXPECT_EQ(GameStatic::GamePower(), before + 2 * c.seed);
}

// The first number shown, the last one above zero, and a tap after the count has reached zero.
INSTANTIATE_TEST_SUITE_P(Shown, TimerTapTest,
                         ::testing::Values(TimerTap{4.5f, 6, 10}, TimerTap{9.5f, 1, 0}, TimerTap{10.5f, 0, -2}),
                         [](const auto& info) { return "Shows" + std::to_string(info.param.shown); });

TEST_F(UIControllerTest, TheBackKeyOpensOnePauseDialogAtATimeAndThePauseButtonOneATap) {
    WriteStage({{"0", "", "", "", "", "", ""}});
    StartBattle();
    GameStatic::tutIndex = 5;  // the key is not held back by the tutorial
    // The second press comes while the first dialog is still open and must not add another.
    for (int i = 0; i < 2; ++i) {
        Input::InjectKey(SDL_SCANCODE_ESCAPE);
        Tick();
    }
    ASSERT_EQ(PauseDialogs().size(), 1u);
    EXPECT_EQ(ui->DialogPause.get(), PauseDialogs()[0]->gameObject());
    EXPECT_EQ(Time::timeScale(), 0);
    PauseDialogs()[0]->OnClickResume();
    Tick();
    EXPECT_TRUE(PauseDialogs().empty());
    // The handle reads as empty once its dialog is gone, and the next press of the key opens a new
    // dialog.
    EXPECT_FALSE(ui->DialogPause);
    Input::InjectKey(SDL_SCANCODE_AC_BACK);  // the phone's back key, once the first dialog closed
    Tick();
    EXPECT_EQ(PauseDialogs().size(), 1u);

    GameStatic::tutIndex = 100;
    // Unlike the key, the button does not look for an open dialog: two taps on top of the one the
    // back key opened make three.
    ui->OnClickPause();
    ui->OnClickPause();
    EXPECT_EQ(PauseDialogs().size(), 3u);
    // Every opening so far: one from the two Escape presses, one from the back key and two from
    // the button.
    EXPECT_EQ(opened, (std::vector<std::string>{"pause", "pause", "pause", "pause"}));
}

TEST_F(UIControllerTest, ThePauseAndSpeedButtonsDoNothingDuringTheTutorialsBattleSteps) {
    WriteStage({{"0", "", "", "", "", "", ""}});
    StartBattle();
    // Takes the steps on both sides of each limit: 3 and 4, 9 and 10, then 21, 22 and 23.
    for (int step : {3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 100}) {
        GameStatic::tutIndex = step;
        const bool held = (step >= 4 && step <= 9) || step == 22;
        // Dialogs are not closed between steps, so each pass compares with the count it started
        // from.
        const std::size_t before = PauseDialogs().size();
        ui->OnClickPause();
        EXPECT_EQ(PauseDialogs().size(), before + (held ? 0 : 1)) << "step " << step;
        // A dialog opened just above has stopped time, and the speed button ignores taps while
        // time stands still. Without this line the steps that are not held would fail.
        Time::SetTimeScale(1);
        ui->OnClickX2Speed(nullptr);
        EXPECT_FLOAT_EQ(Time::timeScale(), held ? 1 : 1.5f) << "step " << step;
        // Back to normal speed, so that the next step's tap switches to fast again.
        ui->ShowSpeed(false, nullptr);
    }
    PlayerSettings::Change([](PlayerSettings& s) { s.fastSpeed = false; });
}

TEST_F(UIControllerTest, TheHudAsksForARewardedVideoAsItStarts) {
    // Must be in place before the battle starts, since the HUD asks for its video while starting.
    test::InstalledVideoAds ads;
    StartWinnableBattle();
    EXPECT_EQ(ads.primary->loads, 1);
}

TEST_F(UIControllerTest, TheSpeedButtonSwitchesBetweenNormalAndOneAndAHalfTimes) {
    WriteStage({{"0", "", "", "", "", "", ""}});
    StartBattle();
    // The sprite and the touch item share one object: the controller is handed only the item and
    // changes the picture beside it.
    GameObject* button = GameObject::Create("btnSpeed");
    auto* look = button->AddComponent<SpriteRenderer>("level_jiasu");
    auto* item = button->AddComponent<TouchItem>();
    ui->OnClickX2Speed(item);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
    EXPECT_EQ(look->spriteName(), "level_jiasu2");
    ui->OnClickX2Speed(item);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(look->spriteName(), "level_jiasu");
    Time::SetTimeScale(0);  // time stopped (a tutorial step, the pause dialog): nothing switches
    // Kept to show that a tap while time stands still does not alter the stored choice either.
    const bool chosen = PlayerSettings::Current().fastSpeed;
    ui->OnClickX2Speed(item);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(look->spriteName(), "level_jiasu");
    EXPECT_EQ(PlayerSettings::Current().fastSpeed, chosen);

    // The tutorial ending in a battle gives it the speed the player chose last.
    Time::SetTimeScale(1);
    // Changes the setting without a tap, so the speed and picture checked below can come only from
    // the tutorial's end.
    PlayerSettings::Change([](PlayerSettings& s) { s.fastSpeed = true; });
    TutController::Finished.Raise();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
    EXPECT_EQ(look->spriteName(), "level_jiasu2");
    PlayerSettings::Change([](PlayerSettings& s) { s.fastSpeed = false; });
}

TEST_F(UIControllerTest, TheFullUltimateBarFlashesUntilTappedAndFiresOnce) {
    WriteStage({{"0", "", "", "", "", "", ""}});
    StartBattle();
    GameObject* tut = GameObject::Create("TutController");
    int tutorialEnds = 0;
    tut->AddComponent<TutController>()->OnTutorialEnd.Subscribe([&] { ++tutorialEnds; });
    auto* bar = GameObject::Create("clipBarUtilmate")->AddComponent<ClippedSprite>("bar_ultimate_fill");
    ui->clipBarUtilmate = bar;
    GameObject* goddess = GameObject::Create("Goddess");
    auto* probe = goddess->AddComponent<GoddessProbe>();
    game->currentGoddess = goddess;

    // The bar's offset is points / 100 - 1: 95 points give -0.05, a full bar gives 0 and an empty
    // one -1.
    ui->UpdateClipBarUtilmate(95);
    EXPECT_NEAR(bar->clipRect.y, -0.05f, 1e-6f);
    ui->OnClickUtilmate();  // not full: nothing
    EXPECT_EQ(game->mGoddessPoint, 95);
    EXPECT_EQ(probe->attacks, 0);
    EXPECT_FALSE(ui->tw);

    // 95 + 10 would be 105; the points stop at 100.
    ui->UpdateClipBarUtilmate(10);
    EXPECT_EQ(game->mGoddessPoint, 100);
    EXPECT_FLOAT_EQ(bar->clipRect.y, 0);
    ASSERT_TRUE(ui->tw && ui->tw->IsActive());
    // A handle of the test's own, needed to see that the tween itself was stopped after the
    // controller has let go of it.
    const TweenPtr flash = ui->tw;
    ui->UpdateClipBarUtilmate(5);
    EXPECT_EQ(ui->tw, flash);  // one flash, however often the full bar is topped up
    RunFor(0.5f);
    EXPECT_LT(bar->color.g, 0.9f);  // on its way to red

    // At this step, firing the ultimate also ends the tutorial, which the subscriber above counts.
    GameStatic::tutIndex = 23;
    ui->OnClickUtilmate();
    EXPECT_EQ(probe->attacks, 1);
    EXPECT_EQ(ultimates, 1);
    EXPECT_EQ(tutorialEnds, 1);
    EXPECT_EQ(game->mGoddessPoint, 0);
    EXPECT_FLOAT_EQ(bar->clipRect.y, -1);
    EXPECT_FALSE(ui->tw);
    EXPECT_FALSE(flash->IsActive());
    // Time for a leftover flash to tint the bar again; green staying at 1 shows that none is
    // running.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(bar->color.g, 1);
    // The points are back at 0, so this tap must not fire.
    ui->OnClickUtilmate();
    EXPECT_EQ(probe->attacks, 1);
    EXPECT_EQ(ultimates, 1);
}

// A stage, the id of its gameLevel row and whether it shows a hint. The ids here follow 1000 + 10
// * land + stage - 1: stage 2-5 is 1024.
struct StageHint {
    int land, stage;
    const char* id;
    bool hint;
};

class StageHintTest : public BattleUiTest, public ::testing::WithParamInterface<StageHint> {};

TEST_P(StageHintTest, TheStageNameAndTheHintOfTheThreeTeachingStages) {
    const StageHint c = GetParam();
    Localization::AddTerm("tus_stage", "English", "Stage");
    WriteStage({{"0", "", "", "", "", "", ""}});
    AddRows(std::string("INSERT INTO gameLevel (id, defaultPower, goddessId, time, modeId) VALUES ('") + c.id +
            "','150','3001','300','0');");
    // The selection has to be made before the HUD starts, because the name and the hint are worked
    // out from it then.
    GameStatic::mLandSelected = c.land;
    GameStatic::mStageSelected = c.stage;
    // The HUD gets its pieces before it starts, as the scene gives them.
    GameObject* obj = GameObject::Create("GameController");
    obj->tag = "_GameController";
    obj->AddComponent<GameController>();
    ui = obj->AddComponent<UIController>();
    GameObject* hint = GameObject::Create("textTut");
    auto* text = hint->AddComponent<TextMesh>();
    // Hidden beforehand, so that a visible hint can only be the HUD's doing.
    hint->SetActive(false);
    ui->_textTut = hint;
    auto* name = GameObject::Create("txtNameStage")->AddComponent<TextMesh>();
    ui->txtNameStage = name;
    Tick();
    EXPECT_EQ(name->text(), "Stage " + std::to_string(c.land) + "-" + std::to_string(c.stage));
    EXPECT_EQ(hint->activeSelf(), c.hint);
    // Asks for the system's language as the HUD does, so the result does not depend on the
    // machine's language.
    EXPECT_EQ(text->text(), UIController::HintText(c.land, c.stage, Platform::SystemLanguage()));
    EXPECT_EQ(text->text().empty(), !c.hint);
}

// Stage 2-7 has the same stage number as 1-7 but no hint, which shows that the land counts too.
INSTANTIATE_TEST_SUITE_P(Stages, StageHintTest,
                         ::testing::Values(StageHint{1, 7, "1016", true}, StageHint{2, 5, "1024", true},
                                           StageHint{3, 3, "1032", true}, StageHint{1, 1, "1010", false},
                                           StageHint{2, 7, "1026", false}),
                         [](const auto& info) { return std::string("Stage") + info.param.id; });

// The check of each byte goes through unsigned char because the Vietnamese letters are UTF-8 bytes
// above 0x7F; where char is signed they would be negative and look smaller than 0x20.
TEST(UIControllerHintTest, TheHintsReadInBothLanguagesWithNoControlCharacter) {
    EXPECT_EQ(UIController::HintText(2, 5, "English"), "Build more energy tower, upgrade your heroes to victory!");
    EXPECT_EQ(UIController::HintText(3, 3, "Vietnamese"), "Bảo vệ các tháp năng lượng, nâng cấp tướng để giành chiến thắng!");
    // A control character would reach the font, which draws it as a box.
    for (const char* language : {"English", "Vietnamese"})
        for (const std::string& text : {UIController::HintText(1, 7, language), UIController::HintText(2, 5, language)})
            for (const char ch : text) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << language;
    EXPECT_NE(UIController::HintText(1, 7, "Vietnamese").find("thiên thần"), std::string::npos);
}

}  // namespace
}  // namespace lw::test
