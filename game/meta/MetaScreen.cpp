/*
 * Stateless helpers that write a total into a counter text and switch dialogs, both accepting a
 * null object.
 */
#include "game/meta/MetaScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"

namespace lw {

void MetaScreen::ShowTotal(TextMesh* counter, int total) {
    if (!counter) return;
    counter->SetText(std::to_string(total));
    counter->Commit();
}

// Closing a dialog the scene lacks passes silently, so callers such as MapController::OpenShop can
// close dialogs without testing for them.
void MetaScreen::SetDialogActive(GameObject* dialog, bool active, std::string_view screen, std::string_view what) {
    if (dialog) {
        dialog->SetActive(active);
    } else if (active) {
        Log::Info(screen, "no " + std::string(what) + " dialog in this scene; nothing opens");
    }
}

}  // namespace lw
