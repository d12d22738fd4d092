/*
 * Counts the next-round icon down and reports its end once, whether time runs out or the player
 * taps. InvokeTimer starts the count and CoolDownTimer reschedules itself each second; both
 * endings return the icon to the pool, cancel the pending tick and raise OnTimerFinished. A tap
 * also sends out a power seed. Constructor and destructor keep the shared list of live icons up to
 * date.
 */
#include "game/battle_ui/UINextTimeRound.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/ui/TouchItem.h"
#include "game/battle/BattleEvents.h"
#include "game/battle_ui/TutController.h"
#include "game/battle_ui/UIController.h"
#include "game/state/GameStatic.h"

namespace lw {

namespace {
// Never destroyed: an icon left in a scene may go after the program's statics.
std::vector<UINextTimeRound*>& timers() {
    static auto* all = new std::vector<UINextTimeRound*>;
    return *all;
}
}  // namespace

const std::vector<UINextTimeRound*>& UINextTimeRound::All() { return timers(); }

UINextTimeRound::~UINextTimeRound() { std::erase(timers(), this); }

UINextTimeRound::UINextTimeRound() {
    timers().push_back(this);
    OnMessage("InvokeTimer", &UINextTimeRound::InvokeTimer);
    OnMessage("CoolDownTimer", &UINextTimeRound::CoolDownTimer);
}

void UINextTimeRound::Awake() {
    // Subscribed here rather than in InvokeTimer, so starting the count again does not add a
    // second handler that would answer one tap twice.
    if (auto* item = gameObject()->GetComponent<TouchItem>())
        item->OnClick.Subscribe([this](TouchItem&) { OnClickNextSpawn(); });
}

void UINextTimeRound::InvokeTimer(float time) {
    mTime = time;
    BattleEvents::NextRoundTimerShown.Raise(static_cast<int>(time));
    CoolDownTimer();
}

void UINextTimeRound::CoolDownTimer() {
    if (mTime >= 0) {
        if (TextMesh* text = txtTimer.get()) {
            char digits[32];
            std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(mTime));
            text->SetText(digits);
            text->Commit();
        }
        mTime -= 1;
        Invoke("CoolDownTimer", 1.0f);
        return;
    }
    PoolManager::Pools("Spawn").Despawn(gameObject());
    CancelInvoke("CoolDownTimer");
    OnTimerFinished.Raise();
}

void UINextTimeRound::OnClickNextSpawn() {
    // Read before the despawn, because the seed must start where the icon stood.
    const Vec3 at = gameObject()->position();
    PoolManager::Pools("Spawn").Despawn(gameObject());
    CancelInvoke("CoolDownTimer");
    OnTimerFinished.Raise();
    // mTime is already one below the number on display; the seed carries twice the award.
    const int award = static_cast<int>(mTime);
    if (GameObject* controller = Engine::FindWithTag("_GameController"))
        if (auto* ui = controller->GetComponent<UIController>()) ui->CreatePowerSeed(at, award);
    BattleEvents::NextRoundTimerTapped.Raise(2 * award);
    if (GameStatic::tutIndex == 8) TutController::SetTutorialEnd();
}

}  // namespace lw
