#pragma once
// The title screen's question about a battle that was cut off, "UI/Dialog_Resume": buttons
// "btnResumeYes" (go on with it) and "btnResumeNo" (let it go).

namespace lw::content {

void RegisterDialogResume();

}  // namespace lw::content
