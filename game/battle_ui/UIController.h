#pragma once
// The battle HUD on the "_GameController" object: the texts the battle refreshes, the stage
// timer and its power income, power awards, the ultimate bar's points, the next-round timer icon,
// the pause and speed buttons, the back key and the end dialogs.
//
// Buttons reach it as messages from their touch items: "OnClickUtilmate", "OnClickPause",
// "OnClickX2Speed" (the item, to show the speed on its sprite) and "OnClickBack".

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace lw {

class GameController;
class GameManager;
class TouchItem;

class UIController : public Component {
public:
    UIController();

    Ref<GameObject> GridMap;
    Ref<GameObject> Anchor_MiddleCenter, Anchor_UpperLeft, Anchor_LowerLeft, Anchor_MiddleRight;
    Ref<GameObject> Trans_PowerTarget;
    Ref<TextMesh> txtEnergy, txtWaves, txtTimes, txtHeart, txtNameStage;
    Ref<ClippedSprite> clipBarUtilmate;
    Ref<GameObject> dialogLose, dialogWin;
    /// Remaining stage time in seconds.
    double mCurrentTime = 0;
    GameController* scrGameController = nullptr;
    TweenPtr tw;
    GameManager& GM;
    /// The pause dialog the back key opened; empty again once it closes.
    Ref<GameObject> DialogPause;
    /// The hint shown on the three stages that teach something new (its text mesh is on it or
    /// below it).
    Ref<GameObject> _textTut;

    /// Takes the stage's time and starting power, paints the power, time, wave and stage-name
    /// texts and shows the hint where the stage has one.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Reads the back key, every frame and whatever the time scale.
    void Update() override;

    void SetTextEnergy();
    void SetTextTimes();
    void SetTextWaves();
    /// Stores `heart` as the battle's Goddess HP and shows it.
    void SetTextHeart(float heart);

    /// The stage timer (scaled game time): one tick a second; every multiple of 10 pays power and
    /// ultimate points; at 0 the stage is lost.
    Routine TimeCoolDown();
    /// Shows `awardPower` as floating text and adds it to the power (also the message
    /// "CreateTextAwardPower").
    void CreateTextAwardPower(int awardPower);
    /// Launches a power seed from `position` to the power counter worth twice `awardPower`.
    void CreatePowerSeed(Vec3 position, int awardPower);
    /// Adds ultimate points, capped at 100; a full bar flashes until used.
    void UpdateClipBarUtilmate(int value);
    void InvokeWarningUtilmate();
    /// The hero bar along the bottom left, laid out by the stage's modeId: the energy tower, then
    /// the picked heroes in pick order ("Icon_Hero_0" .. "Icon_Hero_6"); "1" locks the tower,
    /// "2" the heroes; a mode other than "0" .. "4" builds no bar.
    void UIInstantiate();
    /// Fires the Goddess's ultimate when the bar is full; a tap on a bar not yet full does nothing.
    void OnClickUtilmate();
    /// A new next-round timer icon under the right anchor.
    GameObject* CreateUITimeNextRound();
    /// Create the end dialogs, each at most once.
    void SetActiveDialogGameWin();
    void SetActiveDialogGameLose();

    /// The tutorial steps that must not be interrupted: the pause and speed buttons do nothing.
    static bool HudHeldBack();
    /// Opens a pause dialog, except while the HUD is held back.
    void OnClickPause();
    /// Switches between normal speed and the 1.5 times fast mode, shown on the item's sprite;
    /// nothing while the HUD is held back or time stands still.
    void OnClickX2Speed(TouchItem* item);
    /// The game at 1.5 x (or 1 x) and the speed button showing it (found by name when null).
    static void ShowSpeed(bool fast, GameObject* button);
    /// Leaves the battle for the home scene behind the clouds.
    void OnClickBack();

    /// The hint of a stage, in English or Vietnamese; empty for stages without one.
    static std::string HintText(int land, int stage, const std::string& language);

private:
    GameObject* OpenPauseDialog();

    EventHandle mPowerChanged = 0;
    EventHandle mTutorialOver = 0;
};

}  // namespace lw
