#pragma once
// The battle HUD on the "_GameController" object: the texts the battle refreshes, the stage
// timer and its power income, power awards, the ultimate bar's points, the next-round timer icon
// and the end dialogs.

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

    /// Takes the stage's time and starting power, then paints the power, time and wave texts.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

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
    /// A new next-round timer icon under the right anchor.
    GameObject* CreateUITimeNextRound();
    /// Create the end dialogs, each at most once.
    void SetActiveDialogGameWin();
    void SetActiveDialogGameLose();

private:
    EventHandle mPowerChanged = 0;
};

}  // namespace lw
