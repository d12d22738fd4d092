#pragma once
// Which pictures a window paints ahead of their first showing, and in what order: those of the
// title and the scene change its button starts before the first frame, then the ones a new
// player meets next (home, the map, the hero selection, the first battle, the dialogs), then the rest of the catalogue
// but the battle backgrounds of later lands, which would only hold memory until they are needed,
// then the grey forms of the icons. A land's battle pictures (its backgrounds, tiles, shrine and
// Goddess) go before everything else when its map opens, the screen before its battles.

#include <string>
#include <vector>

namespace lw::content {

class PaintAhead {
public:
    /// The title's pictures and the scene change's clouds.
    static std::vector<std::string> FirstScreen();
    /// Everything after, without the title's; only names that have a painter.
    static std::vector<std::string> Later();
    /// The battle pictures of land 1-5 and the battle's HUD; only names that have a painter.
    static std::vector<std::string> Land(int land);
    /// Paints the first screen's pictures now (the title's, or for a run that goes straight into
    /// a battle, that land's) and queues the rest on the sprite warm-up.
    static void Start(int battleLand = 0);
    /// Puts the land's battle pictures first on the warm-up; nothing unless Start ran (a window).
    static void QueueLand(int land);
};

}  // namespace lw::content
