#pragma once
// Everything content adds to the engine at start-up: the painters of every sprite, the sound clips,
// the figures, the templates and the scenes.

#include <string>

namespace lw::content {

/// Registers all content. With `prepareAudio` the clips needed at start are synthesised now
/// (the rest on first use); headless runs skip it.
void RegisterContent(bool prepareAudio);
/// The scene the game starts in.
std::string FirstScene();

}  // namespace lw::content
