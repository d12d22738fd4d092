#pragma once
// The pictograms of the game's buttons, icons and plates ("play", "heart", "sword", "snowflake",
// ...), drawn into a box of a canvas so every screen speaks the same picture language.

#include <string>
#include <vector>

#include "content/art/Ink.h"
#include "engine/render/Canvas.h"

namespace lw::content {

class Pictogram {
public:
    /// Draws `symbol` filling `box` (canvas pixels), in `color` with the pen's outline. Returns
    /// false (and draws nothing) for an unknown symbol.
    static bool Draw(Canvas& c, const std::string& symbol, Rect box, Color color, const Ink& ink);
};

}  // namespace lw::content
