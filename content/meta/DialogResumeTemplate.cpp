/*
 * Builds the question whether to resume a battle: a framed message with a no and a yes button. The
 * DialogResume component on the root keeps the message label.
 */
#include "content/meta/DialogResumeTemplate.h"

#include "content/battle/DialogParts.h"
#include "content/ui/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Localization.h"
#include "game/meta/DialogResume.h"

namespace lw::content {
namespace {

using namespace DialogParts;

void BuildResume(GameObject& root) {
    auto* dialog = root.AddComponent<DialogResume>();
    // The texts are fetched when the dialog is built, not when it is registered, so they follow
    // the language set at that moment.
    Frame(root, {7.2f, 4.4f}, 0.1f, "ribbon_title", {5.6f, 1.0f}, Localization::Get("resume_title"));
    UiButton::Picture(root, "Icon", {"icon_flag", {0.8f, 0.8f}, {0, 1.15f, 0}, "UI", kContent});
    TextMesh* message = UiButton::Label(root, "txtMessage", Localization::Get("resume_message"), {0, 0.3f, 0}, 28, kContent);
    message->wrapWidth = 600;
    dialog->txtMessage = message;
    Button(root, "btnResumeNo", "btn_remove", {-1.5f, -1.0f}, "OnClickNo", Localization::Get("resume_no"));
    Button(root, "btnResumeYes", "btn_resume", {1.5f, -1.0f}, "OnClickYes", Localization::Get("resume_yes"));
}

}  // namespace

void RegisterDialogResume() { Resources::Register("UI/Dialog_Resume", BuildResume); }

}  // namespace lw::content
