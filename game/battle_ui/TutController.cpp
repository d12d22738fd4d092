#include "game/battle_ui/TutController.h"

#include "engine/core/Engine.h"

namespace lw {

void TutController::SetTutorialBegin() {
    if (TutController* tut = Instance()) tut->OnTutorialBegin.Raise();
}

void TutController::SetTutorialEnd() {
    if (TutController* tut = Instance()) tut->OnTutorialEnd.Raise();
}

void TutController::Awake() {
    if (_instance && _instance.get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void TutController::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

}  // namespace lw
