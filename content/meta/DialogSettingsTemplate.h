#pragma once
// The settings dialog's template "UI/DialogSettings" and the gear buttons that open it.

#include "engine/core/Math.h"

namespace lw {
class GameObject;
}  // namespace lw

namespace lw::content {

void RegisterDialogSettingsTemplate();

/// The gear button "btnSettings" under `parent` at `local` (a screen's own piece, or a dialog's
/// on `sortingLayer`): a tap opens the settings dialog under `dialogParent`.
GameObject* SettingsButton(GameObject& parent, Vec3 local, GameObject& dialogParent, const char* sortingLayer, int order);

}  // namespace lw::content
