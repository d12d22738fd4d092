#pragma once
// The sorting layers, back to front. Within one camera a renderer on a later layer is drawn
// over every renderer on an earlier one, whatever their orders and depths:
//   "BG" (backgrounds), "Default" (the field and its units), "UI_0", "UI_1" (panels and what
//   sits on them), "UI" (HUD and dialogs), "Tutorial" (the hand and hints, over everything).
// An unknown name sorts as "Default".

#include <array>
#include <string_view>

namespace lw {

class SortingLayers {
public:
    static constexpr std::array<std::string_view, 6> kNames = {"BG", "Default", "UI_0", "UI_1", "UI", "Tutorial"};

    /// Position of a layer in the order (0 is drawn first); that of "Default" for unknown names.
    static int Index(std::string_view name);
};

}  // namespace lw
