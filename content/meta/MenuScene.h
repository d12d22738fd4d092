#pragma once

namespace lw::content {

/// The title screen "menu": the title over the meadow and the play button "btnPlay".
void RegisterMenuScene();

}  // namespace lw::content
