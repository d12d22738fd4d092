#pragma once

namespace lw::content {

/// The hero selection dialog "UI/DialogHeroSelect" and the figures its boxes show,
/// "UI/HeroSelect/Hero_" + a hero's level-1 unit id.
void RegisterDialogHeroSelect();

}  // namespace lw::content
