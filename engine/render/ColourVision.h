#pragma once
// How a picture looks to an eye without one kind of cone: the colour matrices of Machado, Oliveira
// and Fernandes (2009) at full severity, applied to each pixel. For checking that what the game
// tells apart by colour stays apart for colour-blind players.

#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace lw {

enum class ColourVisionDeficiency { Protanopia, Deuteranopia };

class ColourVision {
public:
    static Color Simulate(Color c, ColourVisionDeficiency kind);
    /// Every pixel of a 32-bit surface, in place; false when the surface is not 32-bit.
    static bool Simulate(SDL_Surface* surface, ColourVisionDeficiency kind);
    /// "protanopia" or "deuteranopia".
    static std::optional<ColourVisionDeficiency> Named(const std::string& name);
};

}  // namespace lw
