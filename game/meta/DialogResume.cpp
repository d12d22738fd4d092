/*
 * Puts the title screen's question in front of the camera and reports the player's choice. Offer
 * opens the template and writes the stage into its text; a button message then reaches Answer,
 * which raises the static event Answered, so listeners need no pointer to the dialog.
 */
#include "game/meta/DialogResume.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/services/SoundController.h"

namespace lw {

DialogResume::DialogResume() {
    OnMessage("OnClickYes", &DialogResume::OnClickYes);
    OnMessage("OnClickNo", &DialogResume::OnClickNo);
}

void DialogResume::Offer(int land, int stage) {
    const Prefab* prefab = Resources::Load("UI/Dialog_Resume");
    Camera* camera = Camera::main();
    if (!prefab || !camera) return;
    // In front of the title screen's pictures and buttons, which stand at z 0 and behind.
    GameObject* dialog = prefab->InstantiateLocal(camera->gameObject(), {0, 0, -1});
    auto* self = dialog->GetComponent<DialogResume>();
    if (!self || !self->txtMessage) return;
    std::string text = Localization::Get("resume_message");
    const std::string mark = "{stage}";
    // With land 3 and stage 7 the mark becomes 3-7; a translation without the mark is shown as it
    // is.
    if (const auto at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), std::to_string(land) + "-" + std::to_string(stage));
    TextMesh::Write(self->txtMessage, text);
}

void DialogResume::OnClickYes() { Answer(true); }
void DialogResume::OnClickNo() { Answer(false); }

void DialogResume::Answer(bool yes) {
    SoundController::Play(&SoundController::audioClick);
    Engine::Destroy(gameObject());
    // Uses only the static event and the argument, nothing of the dialog just destroyed.
    Answered.Raise(yes);
}

}  // namespace lw
