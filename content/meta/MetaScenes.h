#pragma once

namespace lw::content {

/// The scenes around the battle: "menu" (the first), "home", "map" and "loading", with the land
/// maps and the unlock effect.
void RegisterMetaScenes();

}  // namespace lw::content
