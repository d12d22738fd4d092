/*
 * Flies a pooled seed from where it stands to a target and pays its power on landing. Either
 * initializer picks the flow the award is booked to and starts a tween whose end calls
 * OnMoveComplete, which despawns the seed and then pays.
 */
#include "game/battle_ui/UI_PowerSeed.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/DOTween.h"
#include "game/battle/CameraController.h"
#include "game/state/GameStatic.h"

namespace lw {

void UI_PowerSeed::Initialize(GameObject* target, int awardPower) {
    mFlow = PowerFlow::TimerTaps;
    GameObject* self = gameObject();
    const Vec3 here = self->position();
    const Vec3 end = target ? target->position() : here;
    DOPath(self, {{here.x - 3, -0.5f, 0}, end}, 2.0f, 10)
        ->SetEase(Ease::InQuad)
        .OnComplete([ref = Ref<UI_PowerSeed>(this), awardPower] {
            // The component may be gone by the time the tween ends, so the callback holds a Ref
            // and tests it.
            if (ref) ref->OnMoveComplete(awardPower);
        });
}

void UI_PowerSeed::InitializeByHero(GameObject* target, int awardPower) {
    mFlow = PowerFlow::Towers;
    GameObject* self = gameObject();
    const Vec3 here = self->position();
    const Vec3 end = target ? target->position() : here;
    // Timed by the flight a 16:9 screen shows: the power comes as soon on every screen.
    const Vec3 timedTo = target ? CameraController::DesignPositionOf(*target) : here;
    // A target 6 units away on the design screen takes 6 / 3 = 2 s, whatever the real path
    // measures.
    const float distance = std::hypot(timedTo.x - here.x, timedTo.y - here.y);
    DOMove(self, end, distance / 3.0f)->SetEase(Ease::Linear).OnComplete([ref = Ref<UI_PowerSeed>(this), awardPower] {
        if (ref) ref->OnMoveComplete(awardPower);
    });
}

void UI_PowerSeed::OnMoveComplete(int awardPower) {
    PoolManager::Pools("Spawn").Despawn(gameObject());
    // Stays in scope through both the message and SetGamePower below.
    const PowerBooking booking(mFlow);
    if (GameObject* controller = Engine::FindWithTag("_GameController"))
        controller->SendMessage("CreateTextAwardPower", awardPower);
    GameStatic::SetGamePower(GameStatic::GamePower() + awardPower);
}

}  // namespace lw
