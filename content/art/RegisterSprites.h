#pragma once
// Start-up of the game's look: every sprite name of the catalogue and every body part of every
// figure gets its painter in the sprite registry.

namespace lw::content {

/// Registers every painter. A catalogue entry whose family nobody paints is logged and left to
/// the registry's placeholder. Call once at start-up (again after SpriteRegistry::Clear()).
void RegisterSprites();

}  // namespace lw::content
