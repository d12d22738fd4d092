/*
 * Sets up a battle with its HUD, so that a test can open dialogs and check what they did. SetUp
 * subscribes to the battle's events, and the callbacks fill plain vectors and counters that the
 * tests read afterwards. The templates must be registered before a dialog is loaded, and a stage
 * must be written before rows are added or the battle starts. TearDown undoes the subscriptions
 * and the shared state, because events, input and game statics outlive a single test.
 */
#pragma once
// The battle fixture with what the HUD and its dialogs need around them: the input step (for the
// back key), the dialogs, power seeds, award texts and the cloud transition as small templates,
// scenes to leave for, the save controller, and a record of the battle events they raise.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/BattleEvents.h"
#include "game/battle_ui/DialogGameLose.h"
#include "game/battle_ui/DialogGameWin.h"
#include "game/battle_ui/DialogPause.h"
#include "game/battle_ui/UI_PowerSeed.h"
#include "game/battle_ui/UI_Text_AwardPower.h"
#include "game/meta/SceneTranstion.h"
#include "game/state/SaveGameController.h"
#include "tests/game/battle/BattleFixture.h"

namespace lw::test {

/// Counts the "Attack" messages the Goddess gets.
class GoddessProbe : public Component {
public:
    GoddessProbe() { OnMessage("Attack", &GoddessProbe::Attack); }
    int attacks = 0;
    void Attack() { ++attacks; }
};

// Base for the HUD and dialog tests. The record fields start empty for each test, since gtest
// builds a new fixture object every time, but they keep growing across the cases a test loops
// over.
class BattleUiTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // TearDown leaves the input module in the engine, so the check keeps a later test from
        // adding a second one.
        if (!Engine::FindModule<InputModule>()) Engine::AddModule(std::make_shared<InputModule>());
        Input::Reset();
        // 100 is the value that stands for a finished tutorial, so no tutorial step points at
        // anything or narrows the touches during these tests.
        GameStatic::tutIndex = 100;
        RegisterTemplates();
        // The builders are empty because the tests look no further than the name of the active
        // scene. A dialog can then leave for any of these four names.
        for (const char* scene : {"map", "loading", "game", "home"})
            SceneManager::Register(scene, [](SceneBuild&) {});
        GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
        // Counts the request in place of a real prompt. The lambda holds this fixture, which is
        // why TearDown replaces it with an empty one.
        RatePrompt::SetAsker([this] {
            ++rateAsked;
            return false;
        });
        // The order matters: TearDown unsubscribes by index, so a handle added or moved here needs
        // the same change there.
        mHandles = {BattleEvents::DialogOpened.Subscribe([this](const std::string& name) { opened.push_back(name); }),
                    BattleEvents::PowerAwarded.Subscribe([this](int amount) { awards.push_back({Time::time(), amount}); }),
                    BattleEvents::NextRoundTimerShown.Subscribe([this](int s) { timerShown.push_back(s); }),
                    BattleEvents::NextRoundTimerTapped.Subscribe([this](int a) { timerTapped.push_back(a); }),
                    BattleEvents::UltimateFired.Subscribe([this] { ++ultimates; }),
                    SaveGameController::Saved.Subscribe([this] { ++saves; })};
        mStars = BattleEvents::StarsEarned.Subscribe([this](int l, int s, int n) { stars.push_back({l, s, n}); });
    }
    // Unsubscribing comes first, since the callbacks capture this fixture and the base teardown
    // could still raise events. The statics are reset last, after the battle that uses them has
    // been taken down.
    void TearDown() override {
        BattleEvents::DialogOpened.Unsubscribe(mHandles[0]);
        BattleEvents::PowerAwarded.Unsubscribe(mHandles[1]);
        BattleEvents::NextRoundTimerShown.Unsubscribe(mHandles[2]);
        BattleEvents::NextRoundTimerTapped.Unsubscribe(mHandles[3]);
        BattleEvents::UltimateFired.Unsubscribe(mHandles[4]);
        SaveGameController::Saved.Unsubscribe(mHandles[5]);
        BattleEvents::StarsEarned.Unsubscribe(mStars);
        RatePrompt::SetAsker({});
        BattleTest::TearDown();
        Input::Reset();
        GameStatic::ResetToInitial();
    }

    /// Runs SQL on the packaged database written by WriteStage.
    void AddRows(const std::string& sql) {
        sqlite3* db = nullptr;
        // A failed ASSERT returns from this helper alone; the calling test carries on without its
        // rows.
        ASSERT_EQ(sqlite3_open((mPackaged / "gamedb_00.db").string().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        // sqlite3_exec runs every statement in the string, so one call can insert and update. On
        // failure the error text is printed, and sqlite3_free accepts the null left by a success.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    /// Stage 1010 of 100 s with one round, a Goddess of 100 HP and a reward of 5 gold and 5
    /// talent; the battle started.
    void StartWinnableBattle() {
        WriteStage({{"0", "", "", "", "", "", ""}}, "", "100");
        // The rows go in after WriteStage has made the file and before StartBattle, so the battle
        // starts with them in place. In the award list kind 1 is gold and kind 2 is talent.
        AddRows("INSERT INTO unit (id, unitKind, level, hp) VALUES ('3001','300','1','100');"
                "UPDATE gameLevel SET awardlist = '1,5;2,5' WHERE id = '1010';");
        StartBattle();
    }

    /// A win dialog made as the HUD makes it, with `timeLeft` seconds left and the Goddess at `hp`.
    DialogGameWin* OpenWin(double timeLeft, float hp) {
        // Time and health are set before the dialog is instantiated, because it grades them and
        // pays out while it is being created. Changing them afterwards would not alter the result.
        // Each call makes another dialog, which the caller destroys if it wants the next one
        // alone.
        ui->mCurrentTime = timeLeft;
        game->mGoddessHp = hp;
        GameObject* dialog = Resources::Load("UI/Dialog_GameWin")->InstantiateLocal(ui->Anchor_MiddleCenter.get(), {0, 0, -2});
        return dialog->GetComponent<DialogGameWin>();
    }

    std::vector<DialogPause*> PauseDialogs() const {
        std::vector<DialogPause*> out;
        // Dialogs already marked for destruction are left out even if they still hang under the
        // anchor. The rest come in child order, so a second pause dialog is at index 1.
        for (const auto& child : ui->Anchor_MiddleCenter->children())
            if (auto* pause = child->GetComponent<DialogPause>(); pause && !child->destroyMarked()) out.push_back(pause);
        return out;
    }

    // A mesh that is unset or gone gives a marker text, which a comparison can tell apart from an
    // empty label.
    static std::string Text(const Ref<TextMesh>& mesh) { return mesh ? mesh->text() : "<none>"; }
    static std::string ActiveScene() { return SceneManager::ActiveScene() ? SceneManager::ActiveScene()->name() : ""; }

    struct Award {
        double time;
        int amount;
    };
    struct Stars {
        int land, stage, stars;
    };
    std::vector<std::string> opened;
    std::vector<Award> awards;
    std::vector<int> timerShown, timerTapped;
    std::vector<Stars> stars;
    int ultimates = 0, saves = 0, rateAsked = 0;

private:
    static TextMesh* MakeText(GameObject& root, const char* name) {
        return GameObject::Create(name, &root)->AddComponent<TextMesh>();
    }
    // The sprite starts inactive, so a test that finds it active knows that the dialog switched it
    // on.
    static SpriteRenderer* HiddenSprite(GameObject& root, const char* name) {
        GameObject* obj = GameObject::Create(name, &root);
        obj->SetActive(false);
        return obj->AddComponent<SpriteRenderer>();
    }

    // Each path must match the one the game code loads. The templates carry just the components
    // and references the dialogs use, without any artwork.
    void RegisterTemplates() {
        Resources::Register("UI/UI_PowerSeed", [](GameObject& root) { root.AddComponent<UI_PowerSeed>(); });
        Resources::Register("UI/UI_TextAwardPower", [](GameObject& root) {
            root.AddComponent<TextMesh>();
            root.AddComponent<UI_Text_AwardPower>();
        });
        Resources::Register("SceneTranstion", [](GameObject& root) {
            auto* clouds = root.AddComponent<SceneTranstion>();
            clouds->cloud_1 = GameObject::Create("cloud_1", &root);
            clouds->cloud_2 = GameObject::Create("cloud_2", &root);
        });
        Resources::Register("UI/Dialog_PauseGame", [](GameObject& root) {
            root.AddComponent<DialogPause>()->txtMusicOnOff = MakeText(root, "txtMusicOnOff");
        });
        Resources::Register("UI/Dialog_GameLose", [](GameObject& root) { root.AddComponent<DialogGameLose>(); });
        Resources::Register("UI/Dialog_GameWin", [](GameObject& root) {
            auto* win = root.AddComponent<DialogGameWin>();
            win->txtBattleTime = MakeText(root, "txtBattleTime");
            win->txtGodHealth = MakeText(root, "txtGodHealth");
            win->txtGoldReward = MakeText(root, "txtGoldReward");
            win->txtGeniusReward = MakeText(root, "txtGeniusReward");
            win->txtGoldBonus = MakeText(root, "txtGoldBonus");
            win->txtGeniusBonus = MakeText(root, "txtGeniusBonus");
            win->rankTime = HiddenSprite(root, "rankTime");
            win->rankHp = HiddenSprite(root, "rankHp");
            win->rankSum = HiddenSprite(root, "rankSum");
            // Starts hidden for the same reason as the rank sprites: the dialog has to show it
            // when there is a reward to double.
            GameObject* x2 = GameObject::Create("btnAdsX2", &root);
            x2->SetActive(false);
            win->_btnAdsX2 = x2;
        });
    }

    std::vector<EventHandle> mHandles;
    EventHandle mStars = 0;
};

}  // namespace lw::test
