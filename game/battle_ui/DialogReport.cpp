/*
 * Swaps the visible end dialog for a report page and back again. Open spawns the page under the
 * HUD's centre anchor, then hides the active end dialogs and lists them in the page; closing shows
 * that list again and destroys the page.
 */
#include "game/battle_ui/DialogReport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/GameResources.h"
#include "game/battle/GameSpawner.h"
#include "game/battle_ui/UIController.h"
#include "game/services/SoundController.h"

namespace lw {

DialogReport::DialogReport() { OnMessage("OnClickClose", &DialogReport::OnClickClose); }

void DialogReport::Open() {
    if (Engine::FindObjectOfType<DialogReport>()) return;
    GameObject* host = Engine::FindWithTag("_GameController");
    UIController* hud = host ? host->GetComponent<UIController>() : nullptr;
    if (!hud) return;
    // In front of the end dialog, which stands at -2 under the same anchor.
    GameObject* page = GameSpawner::Instance().Spawner(GameResources::Get(GameResources::Instance().UI, "dialog_report"),
                                                       {0, 0, -3}, hud->Anchor_MiddleCenter.get());
    auto* report = page ? page->GetComponent<DialogReport>() : nullptr;
    // Checked before anything is hidden, so a page that fails to spawn leaves the end dialog on
    // screen.
    if (!report) return;
    for (GameObject* dialog : {hud->dialogWin.get(), hud->dialogLose.get()}) {
        // Only dialogs that were showing are listed, so closing cannot bring up one that was
        // inactive.
        if (!dialog || !dialog->activeSelf()) continue;
        dialog->SetActive(false);
        report->mHidden.emplace_back(dialog);
    }
}

void DialogReport::OnClickClose() {
    SoundController::Play(&SoundController::audioClick);
    for (const Ref<GameObject>& dialog : mHidden)
        if (dialog) dialog->SetActive(true);
    Engine::Destroy(gameObject());
}

}  // namespace lw
