#pragma once
// Which pictures a window paints ahead of their first showing, and in what order: those of the
// title before its first frame, then the ones a new player meets next (the scene change, home,
// the map, the hero selection, the first battle, the dialogs), then the rest of the catalogue
// but the battle backgrounds of later lands, which would only hold memory until they are needed,
// then the grey forms of the icons.

#include <string>
#include <vector>

namespace lw::content {

class PaintAhead {
public:
    /// The title's pictures.
    static std::vector<std::string> FirstScreen();
    /// Everything after, without the title's; only names that have a painter.
    static std::vector<std::string> Later();
    /// Paints the title's pictures now and queues the rest on the sprite warm-up.
    static void Start();
};

}  // namespace lw::content
