// The battle's HUD buttons and dialogs in the real "game" scene, tapped through the real pointer
// path: injected input, the touch camera's mask, picking by draw order and the touch items.
#include "content/battle/DialogTemplates.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/anim/AnimModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/TouchPicker.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/GameController.h"
#include "game/battle/GridMap.h"
#include "game/battle_ui/DialogGameWin.h"
#include "game/battle_ui/DialogPause.h"
#include "game/battle_ui/UIController.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

#include "tests/content/ShippedContent.h"

namespace lw::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// Each test starts in a freshly loaded battle with its intro over and the HUD showing. Taps go in
// as injected pointer events and are handled by ticking the engine, so the tests see what a finger
// would reach, including what a dialog covers. Modules are set up once for the suite, while scene,
// input and game state are renewed for each test.
class DialogTemplatesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseShippedGame("dialogs");
        Engine::ClearModules();
        Engine::AddModule(std::make_shared<PhysicsModule>());
        Engine::AddModule(std::make_shared<InputModule>());
        Engine::AddModule(std::make_shared<TweenModule>());
        Engine::AddModule(std::make_shared<AnimModule>());
    }
    static void TearDownTestSuite() { Engine::ClearModules(); }

    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        GameStatic::ResetToInitial();
        GameStatic::tutIndex = 100;
        GameStatic::mLandSelected = 1;
        GameStatic::mStageSelected = 1;
        // The manager is a singleton that outlives a test, so a win or loss set by an earlier one
        // would otherwise still stand here.
        GameManager::Instance().gameState = GameState::NullState;
        Log::SetSink([this](LogLevel level, const std::string& line) {
            // Only errors are kept; lines of lower levels are dropped.
            if (level == LogLevel::Error) errors.push_back(line);
        });
        ultimate = BattleEvents::UltimateFired.Subscribe([this] { ++ultimates; });
        SceneManager::LoadScene("game");
        // 5.3 seconds come to 318 ticks.
        RunFor(5.3f);  // the camera's intro: the HUD shows when it ends
        // The pointer belongs to the scene just loaded. A test that makes the game load the scene
        // again must look it up anew.
        ui = Engine::FindWithTag("_GameController")->GetComponent<UIController>();
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be gone before the fixture is.
        BattleEvents::UltimateFired.Unsubscribe(ultimate);
        Log::SetSink({});
        Engine::Reset();
        Input::Reset();
        // The scale is global, and a test may end paused at 0.
        Time::SetTimeScale(1);
    }

    static void RunFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that lands just under a whole
        // number loses no tick: 0.1 seconds gives 6. The loop counts ticks, not game time, so it
        // ends even when the time scale is 0.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Engine::Tick(kFrame);
    }
    static Vec2 ScreenOf(const GameObject& obj) { return Camera::main()->WorldToScreenPoint(obj.position()); }
    // Press and release get a tick each, so the engine sees them in separate frames, and the
    // release has been handled when the call returns.
    static void Tap(Vec2 screen) {
        Input::InjectPointerDown(screen);
        Engine::Tick(kFrame);
        Input::InjectPointerUp(screen);
        Engine::Tick(kFrame);
    }
    // Looks only at whether the object is active, not whether something lies over it; the tap goes
    // to whatever is on top there. A failed ASSERT leaves this helper alone, and the calling test
    // carries on.
    static void Tap(const char* name) {
        GameObject* obj = Engine::Find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->activeInHierarchy()) << name;
        Tap(ScreenOf(*obj));
    }
    /// The name of what a finger would touch on the tile of the middle lane.
    static std::string PickedOnTheField() {
        // Row 2 of 0 to 4 is the middle lane. Picking sends no input, so asking changes nothing in
        // the battle.
        const PickResult pick = TouchPicker::Pick(ScreenOf(*GridMap::Instance()->TileAt(2, 6)));
        return pick ? pick.object()->name : "nothing";
    }
    int PauseDialogs() const {
        int n = 0;
        // An object marked for destruction can still be among the children, so a dialog that has
        // just been closed is not counted.
        for (const auto& child : ui->Anchor_MiddleCenter->children())
            n += child->GetComponent<DialogPause>() && !child->destroyMarked();
        return n;
    }

    UIController* ui = nullptr;
    std::vector<std::string> errors;
    EventHandle ultimate = 0;
    int ultimates = 0;
};

TEST_F(DialogTemplatesTest, TheHudButtonsAnswerTapsAndThePauseDialogCoversTheFieldAndTheHud) {
    // Shows that the tile can be reached with no dialog open; without it, the later "Dim" would
    // not prove that the dialog is what covers the field.
    ASSERT_EQ(PickedOnTheField(), "Tile_2_6");
    Tap("btnSpeed");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
    EXPECT_EQ(Engine::Find("btnSpeed")->GetComponent<SpriteRenderer>()->spriteName(), "level_jiasu2");
    Tap("btnSpeed");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    Tap("btnPause");
    ASSERT_EQ(PauseDialogs(), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(PickedOnTheField(), "Dim");
    Tap(ScreenOf(*Engine::Find("btnPause")));  // under the dialog's shade now
    // Had the tap reached the HUD button, a second dialog could have opened.
    EXPECT_EQ(PauseDialogs(), 1);

    GameObject* music = Engine::Find("btnMusic");
    Tap("btnMusic");
    EXPECT_FALSE(GameStatic::mMusicOnOff);
    // The label offers what the next tap does, so with the music off it reads as turning it on.
    EXPECT_EQ(music->FindChild("Label")->GetComponent<TextMesh>()->text(), Localization::Get("pause_music_on"));
    Tap("btnMusic");
    EXPECT_TRUE(GameStatic::mMusicOnOff);
    Tap("btnResume");
    EXPECT_EQ(PauseDialogs(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(PickedOnTheField(), "Tile_2_6");

    Tap("clipBarUtilmate");  // not full: nothing
    EXPECT_EQ(ultimates, 0);
    // Fills the bar directly instead of playing until it is full; the same tap that did nothing
    // above now fires once.
    ui->UpdateClipBarUtilmate(100);
    Tap("clipBarUtilmate");
    EXPECT_EQ(ultimates, 1);
    EXPECT_EQ(ui->scrGameController->mGoddessPoint, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DialogTemplatesTest, AWinDuringTheTutorialStillTakesTapsOnItsButtonsAndNoneOnTheField) {
    // Narrows touch to the tutorial's layer, as it would be if the stage were won mid-tutorial.
    // The win dialog has to be touchable in spite of that.
    Camera::main()->gameObject()->GetComponent<TouchCamera>()->eventMask = LayerMask::GetMask({"Tutorial"});
    GameManager::Instance().SetGameState(GameState::GameWiner);
    ASSERT_NE(Engine::Find("Dialog_GameWin"), nullptr);
    EXPECT_TRUE(Engine::Find("btnAdsX2")->activeInHierarchy());
    EXPECT_EQ(PickedOnTheField(), "Dim");
    // Read after the win, so only gold paid by the tap itself would make a difference.
    const int gold = GameStatic::TotalGold();
    Tap("btnAdsX2");  // no video service: nothing more is paid
    EXPECT_EQ(GameStatic::TotalGold(), gold);

    // The back key still pauses, and the pause dialog lies wholly over the win dialog.
    Input::InjectKey(SDL_SCANCODE_ESCAPE);
    Engine::Tick(kFrame);
    ASSERT_EQ(PauseDialogs(), 1);
    const PickResult under = TouchPicker::Pick(ScreenOf(*Engine::Find("btnFinish")));
    ASSERT_TRUE(under);
    EXPECT_EQ(under.object()->name, "Dim");
    // Both dialogs have a shade named "Dim", so the name alone does not tell which one was hit;
    // the parent does.
    EXPECT_NE(under.object()->parent()->GetComponent<DialogPause>(), nullptr);
    Tap("btnResume");
    EXPECT_EQ(PauseDialogs(), 0);

    Tap("btnFinish");
    EXPECT_NE(Engine::Find("SceneTranstion"), nullptr);
}

TEST_F(DialogTemplatesTest, TheLoseDialogsRetryPlaysTheStageAgainBehindTheClouds) {
    GameManager::Instance().SetGameState(GameState::GameOver);
    ASSERT_NE(Engine::Find("Dialog_GameLose"), nullptr);
    EXPECT_EQ(PickedOnTheField(), "Dim");
    GameObject* before = Engine::FindWithTag("_GameController");
    Tap("btnRestart");
    // 132 ticks, enough for the transition to load the scene again.
    RunFor(2.2f);
    GameObject* after = Engine::FindWithTag("_GameController");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);  // a new battle
    EXPECT_EQ(Engine::Find("Dialog_GameLose"), nullptr);
}

// Each dialog over the battle, drawn headless into the build folder for a person to look at; every
// sprite it shows is painted.
TEST_F(DialogTemplatesTest, EachDialogIsDrawnWithPaintedSprites) {
    // Added for this test alone, after the scene was built; the others run without a renderer.
    auto render = std::make_shared<RenderModule>(WindowOptions{.headless = true});
    Engine::AddModule(render);
    std::filesystem::create_directories(BuiltAssets().parent_path() / "art");
    struct Shot {
        const char* file;
        void (*open)(UIController&);
    };
    const Shot shots[] = {
        {"dialog_pause.png", [](UIController& hud) { hud.OnClickPause(); }},
        {"dialog_win.png", [](UIController& hud) {
             // Set before the dialog opens, so that whatever it reads on opening is fixed.
             hud.mCurrentTime = 80;
             hud.scrGameController->mGoddessHp = 4;
             hud.SetActiveDialogGameWin();
         }},
        {"dialog_lose.png", [](UIController& hud) { hud.SetActiveDialogGameLose(); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        shot.open(*ui);
        // Six ticks give the dialog time to be built and drawn before the picture is taken.
        RunFor(0.1f);
        EXPECT_TRUE(render->SaveScreenshot((BuiltAssets().parent_path() / "art" / shot.file).string()));
        // Names are gathered first, so one failure lists every unpainted sprite of the shot.
        std::vector<std::string> unpainted;
        for (const char* name : {"Dialog_PauseGame", "Dialog_GameWin", "Dialog_GameLose"})
            if (GameObject* dialog = Engine::Find(name))
                for (SpriteRenderer* r : dialog->GetComponentsInChildren<SpriteRenderer>())
                    if (!SpriteRegistry::Instance().IsPainted(r->spriteName())) unpainted.push_back(r->spriteName());
        EXPECT_TRUE(unpainted.empty()) << ::testing::PrintToString(unpainted);
        for (const char* name : {"Dialog_PauseGame", "Dialog_GameWin", "Dialog_GameLose"})
            if (GameObject* dialog = Engine::Find(name)) Engine::Destroy(dialog);
        // Lets the destruction take effect, so the next picture shows one dialog only.
        RunFor(0.1f);
    }
    // The module list is shared by the whole suite, so the renderer must not stay in it.
    Engine::RemoveModule(render.get());
}

}  // namespace
}  // namespace lw::test
