#include "game/heroes/HeroPicked.h"

#include "engine/core/Engine.h"
#include "engine/ui/Gestures.h"
#include "game/battle_ui/TutController.h"
#include "game/heroes/UILevelUp.h"
#include "game/state/GameStatic.h"

namespace lw {
namespace {
// The tutorial step that asks the player to tap the hero just placed.
constexpr int kTutorialTapHeroStep = 6;
constexpr int kTutorialLevelUpStep = 7;
}  // namespace

void HeroPicked::Start() { UI_LevelUp = Engine::FindWithTag("UI_LevelUp"); }

void HeroPicked::OnEnable() {
    mTap = Gestures::OnSimpleTap.Subscribe([this](const Gesture& g) { On_SimpleTap(g); });
}

void HeroPicked::OnDisable() {
    Gestures::OnSimpleTap.Unsubscribe(mTap);
    mTap = 0;
}

void HeroPicked::On_SimpleTap(const Gesture& gesture) {
    GameObject* panel = UI_LevelUp.get();
    GameObject* picked = gesture.pickedObject.get();
    GameObject* self = gameObject();
    if (picked == self && self->tag == "Hero") {
        self->SendMessage("HeroPickedHandler", panel);
        if (panel) {
            panel->SetPosition(self->position() + kPanelOffset);
            if (auto* levelUp = panel->GetComponent<UILevelUp>()) levelUp->HeroPickedTarget = self;
        }
        if (GameStatic::tutIndex == kTutorialTapHeroStep) TutController::SetTutorialEnd();
        return;
    }
    // Another unit's own HeroPicked opens the panel over it. At the tutorial's level-up step the
    // pointer stands on the panel: a tap beside it must not take both away.
    if ((picked && picked->tag == "Hero") || GameStatic::tutIndex == kTutorialLevelUpStep) return;
    if (panel) panel->SetPosition(kPanelHidden);
}

}  // namespace lw
