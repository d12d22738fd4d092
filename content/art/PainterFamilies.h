#pragma once
// The painter families of the game by name ("background", "tile", "button", "icon", ...): each
// turns a catalogue entry (its arguments) into the sprite's size and its painter. The families live
// one file each (backgrounds, tiles, HUD and buttons, icons, effects and projectiles, panels, map
// and home pieces); this table joins them for RegisterSprites.

#include <functional>
#include <map>
#include <string>

#include "content/art/SpriteCatalogue.h"
#include "engine/render/SpriteRegistry.h"

namespace lw::content {

/// A painter of one sprite, with the size it paints at.
struct SpriteArt {
    SpriteDef def;
    SpriteRegistry::Painter paint;
};

class PainterFamilies {
public:
    using Factory = std::function<SpriteArt(const SpriteEntry&)>;

    void Add(const std::string& family, Factory factory);
    /// The factory of a family, or nullptr.
    const Factory* Find(const std::string& family) const;

    /// Every family of the game.
    static const PainterFamilies& All();

private:
    std::map<std::string, Factory> mFactories;
};

/// A def of `w` x `h` pixels at the style sheet's pixels per unit, pivot at the centre (or at
/// `pivot`).
SpriteDef SizedDef(int w, int h, Vec2 pivot = {0.5f, 0.5f});

}  // namespace lw::content
