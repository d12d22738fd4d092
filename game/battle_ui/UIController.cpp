/*
 * Drives the battle HUD, turning stage data, power changes, timer ticks and button messages into
 * texts, spawned icons and dialogs. Start loads the stage's time and power, which TimeCoolDown
 * then counts down and adds to. Power lives in GameStatic and reaches its counter through the
 * power-changed event of GameEventManager, while ultimate points and Goddess HP live in the
 * GameController on the same object, so the methods that need them first check that it was found.
 * Tutorial steps cut across this: they begin or end from some of these methods, stop game time and
 * hold buttons back.
 */
#include "game/battle_ui/UIController.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/PowerBooking.h"
#include "game/battle/GameController.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle_ui/TutController.h"
#include "game/battle_ui/UI_Icon_Hero.h"
#include "game/battle_ui/UI_PowerSeed.h"
#include "game/data/NumberText.h"
#include "game/enemies/Utility.h"
#include "game/meta/SceneTranstion.h"
#include "game/services/PlayerSettings.h"
#include "game/services/AdsController.h"
#include "game/services/SoundController.h"
#include "game/state/GameEventManager.h"
#include "game/state/GameManager.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {

const Prefab* UiTemplate(const std::string& key) { return GameResources::Get(GameResources::Instance().UI, key); }

}  // namespace

// Messages are matched by these strings, so changing one here without changing its senders cuts
// them off. GM is a reference bound once, and cannot be pointed at another manager later.
UIController::UIController() : GM(GameManager::Instance()) {
    OnMessage("CreateTextAwardPower", &UIController::CreateTextAwardPower);
    OnMessage("OnClickUtilmate", &UIController::OnClickUtilmate);
    OnMessage("OnClickPause", &UIController::OnClickPause);
    OnMessage("OnClickX2Speed", &UIController::OnClickX2Speed);
    OnMessage("OnClickBack", &UIController::OnClickBack);
}

void UIController::Start() {
    scrGameController = gameObject()->GetComponent<GameController>();
    if (scrGameController) {
        const gameLevel& stage = scrGameController->currentGameLevel;
        // Time and power arrive as text, and what cannot be read counts as 0. A time of 0 makes
        // TimeCoolDown skip its loop and go straight to the loss.
        mCurrentTime = NumberText::ToDouble(stage.time).value_or(0);
        // The booking lives until the end of this block, so it must be created before the power
        // change that belongs to it.
        const PowerBooking booking(PowerFlow::Stage);
        GameStatic::SetGamePower(NumberText::ToInt(stage.defaultPower).value_or(0));
    }
    SetTextEnergy();
    SetTextTimes();
    SetTextWaves();
    const int land = GameStatic::mLandSelected, stage = GameStatic::mStageSelected;
    TextMesh::Write(txtNameStage, Localization::Get("tus_stage") + " " + std::to_string(land) + "-" + std::to_string(stage));
    if (GameObject* hint = _textTut.get()) {
        const std::string text = HintText(land, stage, Platform::SystemLanguage());
        if (auto* mesh = hint->GetComponentInChildren<TextMesh>()) {
            mesh->SetText(text);
            mesh->Commit();
        }
        // An empty hint hides the object, so a stage without one shows nothing even if the scene
        // has the object switched on.
        hint->SetActive(!text.empty());
    }
    AdsController::RequestRewardedVideo();
}

// Any language other than exactly "Vietnamese" gets the English line.
std::string UIController::HintText(int land, int stage, const std::string& language) {
    const bool vietnamese = language == "Vietnamese";
    if (land == 1 && stage == 7)
        // The Vietnamese line reads "thiên thần" (angel) as two words; no control character goes
        // into the text, where the font would draw it as a box.
        return vietnamese ? "Xây tháp năng lượng, ấn vào thiên thần để tăng năng lượng. Sau khi năng lượng đầy, ấn vào "
                            "để sử dụng tuyệt chiêu"
                          : "Touch on the angel to fill skill mana. Then touch on skill button, use skill to destroy enemies!";
    if (land == 2 && stage == 5)
        return vietnamese ? "Xây thật nhiều tháp năng lượng để nâng cấp tướng và giành chiến thắng"
                          : "Build more energy tower, upgrade your heroes to victory!";
    if (land == 3 && stage == 3)
        return vietnamese ? "Bảo vệ các tháp năng lượng, nâng cấp tướng để giành chiến thắng!"
                          : "Protect your energy towers, upgrade your heroes to victory!";
    return {};
}

void UIController::OnEnable() {
    mPowerChanged = GameEventManager::PowerChangedHandler.Subscribe([this] { SetTextEnergy(); });
    // The tutorial ends in a battle: from there it goes on at the speed the player chose last.
    mTutorialOver = TutController::Finished.Subscribe([] {
        if (PlayerSettings::Current().fastSpeed) ShowSpeed(true, nullptr);
    });
    // Fired after subscribing, so the energy text is painted at once instead of waiting for the
    // next change. The other subscribers, such as the hero icons, are refreshed too.
    GameEventManager::FireOnPowerChanged();
}

void UIController::OnDisable() {
    // The power handler captures this, so it must not stay subscribed while the component is
    // disabled; OnEnable subscribes again.
    GameEventManager::PowerChangedHandler.Unsubscribe(mPowerChanged);
    TutController::Finished.Unsubscribe(mTutorialOver);
    mPowerChanged = mTutorialOver = 0;
}

void UIController::Update() {
    // One pause dialog per key: pressing again while it is open does not stack another. The key
    // is the way out on a phone, held back only while the tutorial lets nothing but its element
    // take a touch: the dialog's buttons could not be reached.
    if (!Input::BackPressed() || DialogPause || TutController::HoldsTouches()) return;
    SoundController::Play(&SoundController::audioClick);
    DialogPause = OpenPauseDialog();
}

void UIController::SetTextEnergy() { TextMesh::Write(txtEnergy, std::to_string(GameStatic::GamePower())); }

void UIController::SetTextTimes() { TextMesh::Write(txtTimes, Utility::FormatTimeMinutes(mCurrentTime)); }

void UIController::SetTextWaves() {
    if (!scrGameController) return;
    // mRoundIndex counts from 0: index 0 of 12 waves shows "1/12".
    TextMesh::Write(txtWaves, std::to_string(scrGameController->mRoundIndex + 1) + "/" +
                        std::to_string(scrGameController->GetTotalWaves()));
}

void UIController::SetTextHeart(float heart) {
    if (scrGameController) scrGameController->mGoddessHp = heart;
    char text[32];
    // %.9g keeps enough digits to tell any two floats apart, yet prints whole values without
    // decimals: 20 gives "20" and 12.5 gives "12.5".
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(heart));
    TextMesh::Write(txtHeart, text);
    BattleEvents::GoddessHpShown.Raise(heart);
}

// The tick comes before the wait, so a stage of 60 s shows 59 at once and reaches 50, its first
// payment, 9 s later. Reaching 0 also pays, and the loss follows one more second after that.
Routine UIController::TimeCoolDown() {
    const GameState state = GM.gameState;
    if (state != GameState::GameOver && state != GameState::GameWiner) {
        // The state is not looked at again: after a win the clock runs on while game time does.
        while (mCurrentTime > 0) {
            mCurrentTime -= 1;
            SetTextTimes();
            if (std::fmod(mCurrentTime, 10.0) == 0) {
                const PowerBooking booking(PowerFlow::Timer);
                GameStatic::SetGamePower(GameStatic::GamePower() + 20);
                // This call adds 20 to the power as well as showing it, so together with the line
                // above each payment is worth 40.
                CreateTextAwardPower(20);
                UpdateClipBarUtilmate(5);
            }
            co_await WaitForSeconds(1);
        }
    }
    // A won stage stays won: the clock that runs on after the win never turns it into a loss.
    if (GM.gameState == GameState::GameWiner) co_return;
    if (mCurrentTime <= 0) {
        // The round flag is set before the state changes, so whatever reacts to GameOver already
        // finds the round finished.
        if (scrGameController) scrGameController->RoundOrGameFinished = true;
        GM.SetGameState(GameState::GameOver);
    }
}

// The floating text is optional: when the pool returns no object, the event is still raised and
// the power still added.
void UIController::CreateTextAwardPower(int awardPower) {
    GameObject* anchor = Anchor_UpperLeft.get();
    if (GameObject* text = PoolManager::Pools("Spawn").Spawn(UiTemplate("UI_TextAwardPower"),
                                                             anchor ? anchor->position() : Vec3{}, 0, anchor))
        text->SendMessage("Initialize", awardPower);
    BattleEvents::PowerAwarded.Raise(awardPower);
    GameStatic::SetGamePower(GameStatic::GamePower() + awardPower);
}

// Adds nothing to the power itself; the doubled amount travels with the seed. An award of 5
// launches a seed worth 10.
void UIController::CreatePowerSeed(Vec3 position, int awardPower) {
    GameObject* seed = PoolManager::Pools("Spawn").Spawn(UiTemplate("UI_PowerSeed"), position);
    if (!seed) return;
    if (auto* flight = seed->GetComponent<UI_PowerSeed>()) flight->Initialize(Trans_PowerTarget.get(), awardPower * 2);
}

void UIController::UpdateClipBarUtilmate(int value) {
    if (!scrGameController) return;
    // A reference into the GameController, so the additions and the cap below change the battle's
    // own points.
    int& points = scrGameController->mGoddessPoint;
    points += value;
    ClippedSprite* bar = clipBarUtilmate.get();
    if (points >= 100) {
        points = 100;
        if (bar) bar->clipRect = {0, 0, 1, 1};
        // Points keep coming in while the bar is full, so a flash that is already running is kept
        // rather than stacking a second tween on it.
        if (!tw || !tw->IsActive()) InvokeWarningUtilmate();
    } else if (bar) {
        // The second value runs from -1 at no points to 0 at 100, where it meets the full-bar case
        // above. With 40 points it is -0.6.
        bar->clipRect = {0, static_cast<float>(points) / 100.0f - 1, 1, 1};
    }
}

void UIController::InvokeWarningUtilmate() {
    ClippedSprite* bar = clipBarUtilmate.get();
    if (!bar) return;
    tw = DOColor(ColorTarget{bar, [bar] { return bar->color; }, [bar](Color c) { bar->color = c; }}, {1, 0, 0, 1}, 1.0f);
    // Endless loops: each pass fades to red and jumps back to the starting colour, until
    // OnClickUtilmate kills the tween.
    tw->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

void UIController::UIInstantiate() {
    if (!scrGameController) return;
    const std::string& mode = scrGameController->currentGameLevel.modeId;
    if (mode != "0" && mode != "1" && mode != "2" && mode != "3" && mode != "4") return;
    const auto icon = [this](const std::string& key, int slot, const std::string& id) {
        // Icons sit one unit apart with their centres at half units: slot 0 at x 0.5, slot 3 at
        // 3.5.
        GameObject* obj = GameSpawner::Instance().Spawner(UiTemplate(key), {static_cast<float>(slot) + 0.5f, 0.5f, 0},
                                                          Anchor_LowerLeft.get());
        if (!obj) return;
        // Scripted input finds the slots by these names.
        obj->name = "Icon_Hero_" + std::to_string(slot);
        if (auto* ui = obj->GetComponent<UI_Icon_Hero>()) {
            // UI_Icon_Hero::Start reads both fields, to find its price and its place in
            // GameStatic::mCostPower, so they must be set before it runs.
            ui->_index = slot;
            ui->Id = id;
        }
    };
    icon(mode == "1" ? "icon_1011_lock" : "icon_1011", 0, "1011");
    const std::vector<int>& picked = GameStatic::mHeroesPicked;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        const int hero = picked[i];
        // An empty pick leaves a gap instead of moving later heroes forward. Picks {2, -1, 0} fill
        // slots 1 and 3, since slot 0 belongs to the tower.
        if (hero == -1) continue;
        // Both indexes are checked here: the slot must have an entry in mCostPower, where the icon
        // writes its price, and the hero an entry in mHeroesId.
        if (i + 1 >= GameStatic::mCostPower.size() || hero < 0 || hero >= static_cast<int>(GameStatic::mHeroesId.size())) {
            Log::Error("UIController", "pick " + std::to_string(i) + " (hero " + std::to_string(hero) + ") has no place on the hero bar");
            continue;
        }
        const std::string& id = GameStatic::mHeroesId[static_cast<std::size_t>(hero)];
        icon("icon_" + id + (mode == "2" ? "_lock" : ""), static_cast<int>(i) + 1, id);
    }
    // The battle starts at the speed the player chose last; the tutorial keeps its own pace.
    if (PlayerSettings::Current().fastSpeed && GameStatic::tutIndex == 100 && Time::timeScale() == 1) ShowSpeed(true, nullptr);
}

void UIController::OnClickUtilmate() {
    if (!scrGameController || scrGameController->mGoddessPoint < 100) return;
    if (GameStatic::tutIndex == 23) TutController::SetTutorialEnd();
    // The points are cleared first, so the update by 0 merely redraws an empty bar. With 100
    // points still stored it would take the full-bar branch instead.
    scrGameController->mGoddessPoint = 0;
    UpdateClipBarUtilmate(0);
    if (GameObject* goddess = scrGameController->currentGoddess.get()) goddess->SendMessage("Attack");
    BattleEvents::UltimateFired.Raise();
    if (tw) {
        // The tween must die before the colour is reset below, or it would go on painting the bar
        // red. Killing it can leave the bar halfway to red, hence the reset to white.
        tw->Kill();
        tw.reset();
    }
    if (ClippedSprite* bar = clipBarUtilmate.get()) bar->color = {1, 1, 1, 1};
}

GameObject* UIController::CreateUITimeNextRound() {
    GameObject* anchor = Anchor_MiddleRight.get();
    GameObject* timer = PoolManager::Pools("Spawn").Spawn(UiTemplate("Icon_TimeNextRound"), {}, 0, anchor);
    if (timer) timer->SetLocalPosition({-0.55f, 0, -3});
    // Stopping time also freezes the icon's countdown, which runs on game time, so step 8 waits
    // for the tap that OnClickNextSpawn turns into the step's end.
    if (GameStatic::tutIndex == 8) {
        TutController::SetTutorialBegin();
        Time::SetTimeScale(0);
    }
    return timer;
}

void UIController::SetActiveDialogGameWin() {
    if (!dialogWin) dialogWin = GameSpawner::Instance().Spawner(UiTemplate("dialog_win"), {0, 0, -2}, Anchor_MiddleCenter.get());
}

void UIController::SetActiveDialogGameLose() {
    if (!dialogLose)
        dialogLose = GameSpawner::Instance().Spawner(UiTemplate("dialog_lose"), {0, 0, -2}, Anchor_MiddleCenter.get());
}

bool UIController::HudHeldBack() {
    // In the tutorial's battle steps the player is to do the one thing the pointer shows; a pause
    // dialog would cover it, and a change of speed would set going the time the step stopped.
    const int step = GameStatic::tutIndex;
    return (step >= 4 && step <= 9) || step == 22;
}

void UIController::OnClickPause() {
    if (HudHeldBack()) return;
    SoundController::Play(&SoundController::audioClick);
    OpenPauseDialog();
}

void UIController::OnClickX2Speed(TouchItem* item) {
    // With time stopped (a tutorial step, the pause dialog) there is no speed to switch.
    if (HudHeldBack() || Time::timeScale() == 0) return;
    SoundController::Play(&SoundController::audioClick);
    // Any running speed other than 1 counts as fast: 1 goes to 1.5, and 1.5 goes back to 1.
    const bool toFast = Time::timeScale() == 1;
    ShowSpeed(toFast, item ? item->gameObject() : nullptr);
    // The next battle starts at the speed chosen last.
    if (PlayerSettings::Current().fastSpeed != toFast)
        PlayerSettings::Change(toFast ? +[](PlayerSettings& s) { s.fastSpeed = true; } : +[](PlayerSettings& s) { s.fastSpeed = false; });
}

void UIController::ShowSpeed(bool fast, GameObject* button) {
    // The scale is set before the button is looked up, so the speed changes even in a scene
    // without that button.
    Time::SetTimeScale(fast ? 1.5f : 1.0f);
    if (!button) button = Engine::Find("btnSpeed");
    if (auto* look = button ? button->GetComponent<SpriteRenderer>() : nullptr) look->SetSprite(fast ? "level_jiasu2" : "level_jiasu");
}

void UIController::OnClickBack() {
    if (SceneTranstion* transition = SceneTranstion::Create()) transition->DoLoadIn("home");
}

GameObject* UIController::OpenPauseDialog() {
    return GameSpawner::Instance().Spawner(UiTemplate("dialog_pause"), {0, 0, -2}, Anchor_MiddleCenter.get());
}

}  // namespace lw
