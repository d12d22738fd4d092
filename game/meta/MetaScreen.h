#pragma once
// What the home and the map screens share: their gold and talent counters and the dialogs they
// switch on and off.

#include <string_view>

namespace lw {

class GameObject;
class TextMesh;

class MetaScreen {
public:
    /// Writes `total` in decimal, without separators, into the counter and commits it.
    static void ShowTotal(TextMesh* counter, int total);
    /// Switches a dialog of the scene on or off; a dialog the scene lacks is logged, naming `what`
    /// and the `screen` asking, when it is to be opened.
    static void SetDialogActive(GameObject* dialog, bool active, std::string_view screen, std::string_view what);
};

}  // namespace lw
