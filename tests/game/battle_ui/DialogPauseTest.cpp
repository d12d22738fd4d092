// The pause dialog and the lose dialog: what they do to the clock, the music and the scene.
#include "game/battle_ui/DialogPause.h"

#include <gtest/gtest.h>

#include "tests/game/battle_ui/BattleUiFixture.h"

namespace lw::test {
namespace {

using DialogPauseTest = BattleUiTest;

TEST_F(DialogPauseTest, ResumingGivesBackTheSpeedThePauseFoundFastModeIncluded) {
    WriteStage({{"0", "", "", "", "", "", ""}});
    StartBattle();
    // 1.5 is the fast mode. Trying both speeds shows that resuming restores the stored value and
    // does not simply set 1.
    for (const float speed : {1.5f, 1.0f}) {
        Time::SetTimeScale(speed);
        ui->OnClickPause();
        ASSERT_EQ(PauseDialogs().size(), 1u);
        DialogPause* pause = PauseDialogs()[0];
        // The dialog has to note the speed before it stops the clock; read later, it would be 0
        // and resuming would leave the game frozen.
        EXPECT_FLOAT_EQ(pause->timeScale, speed);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0);
        const double before = Time::time();
        Tick();  // game time stands still
        EXPECT_DOUBLE_EQ(Time::time(), before);
        pause->OnClickResume();
        EXPECT_FLOAT_EQ(Time::timeScale(), speed);
        Tick();
        EXPECT_TRUE(PauseDialogs().empty());
    }
}

TEST_F(DialogPauseTest, TheMusicButtonNamesWhatItWillDoAndSwitchesTheMusic) {
    WriteStage({{"0", "", "", "", "", "", ""}});
    StartBattle();
    ui->OnClickPause();
    DialogPause* pause = PauseDialogs().at(0);
    // The music starts switched on, so the button offers to turn it off.
    EXPECT_EQ(Text(pause->txtMusicOnOff), "pause_music_off");  // the term: no table is loaded here
    pause->OnClickMusicOnOff();
    EXPECT_FALSE(GameStatic::mMusicOnOff);
    EXPECT_EQ(Text(pause->txtMusicOnOff), "pause_music_on");
    pause->OnClickMusicOnOff();
    EXPECT_TRUE(GameStatic::mMusicOnOff);
    EXPECT_EQ(Text(pause->txtMusicOnOff), "pause_music_off");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);  // still paused

    // The first dialog is still open, so the new one is at index 1. Its label must come from the
    // stored setting at opening, without a click.
    GameStatic::mMusicOnOff = false;
    ui->OnClickPause();
    EXPECT_EQ(Text(PauseDialogs().at(1)->txtMusicOnOff), "pause_music_on");
}

TEST_F(DialogPauseTest, RestartAndExitLeaveAtOnceAtNormalSpeed) {
    // A pointer to the button's handler lets both exits run through the same steps.
    struct Case {
        void (DialogPause::*button)();
        const char* scene;
    };
    WriteStage({{"0", "", "", "", "", "", ""}});
    for (const Case c : {Case{&DialogPause::OnClickRestart, "loading"}, Case{&DialogPause::OnClickExit, "map"}}) {
        SCOPED_TRACE(c.scene);
        // Starts each case in a scene that is neither target, so the name checked at the end has
        // to come from the button.
        SceneManager::LoadScene("game");
        Tick();
        StartBattle();
        Time::SetTimeScale(1.5f);
        ui->OnClickPause();
        (PauseDialogs().at(0)->*c.button)();
        // Checked before any frame runs: the speed goes straight to 1, not back to the 1.5 the
        // pause found.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        // One frame is enough here, since these exits do not wait for the clouds as the lose
        // dialog does.
        Tick();
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

TEST_F(DialogPauseTest, TheLoseDialogRunsAtNormalSpeedAndLeadsBackOrAgainThroughTheClouds) {
    struct Case {
        const char* message;
        const char* scene;
    };
    WriteStage({{"0", "", "", "", "", "", ""}});
    for (const Case c : {Case{"OnClickBack", "map"}, Case{"OnClickRestart", "game"}}) {
        SCOPED_TRACE(c.scene);
        // "home" is the target of neither button, so any change of scene is visible.
        SceneManager::LoadScene("home");
        Tick();
        // The record spans both cases; without this the second would find two "lose" entries.
        opened.clear();
        StartBattle();
        Time::SetTimeScale(1.5f);
        GameManager::Instance().SetGameState(GameState::GameOver);
        ASSERT_TRUE(ui->dialogLose);
        EXPECT_EQ(opened, std::vector<std::string>{"lose"});
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        // Sent by name, so the handler must be registered under exactly this text.
        ui->dialogLose->SendMessage(c.message);
        // The scene has to change between 1.9 and 2.1 seconds after the click.
        RunFor(1.9f);
        EXPECT_EQ(ActiveScene(), "home");  // the clouds close and stay closed first
        RunFor(0.2f);
        EXPECT_EQ(ActiveScene(), c.scene);
    }
}

}  // namespace
}  // namespace lw::test
