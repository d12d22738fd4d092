#pragma once

namespace lw::content {

/// The hero gallery's template path.
constexpr const char* kDialogHeroPath = "UI/Dialog_Hero";

/// The hero gallery "UI/Dialog_Hero": the avatar list, the shown hero's figure, statistics and
/// skills, and the buy button.
void RegisterDialogHero();

}  // namespace lw::content
