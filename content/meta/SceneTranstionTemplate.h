#pragma once

namespace lw::content {

/// The template "SceneTranstion": two clouds that together cover the screen when closed.
void RegisterSceneTranstion();

}  // namespace lw::content
