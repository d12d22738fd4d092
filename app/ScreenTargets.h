#pragma once
// Where a script's helpers aim: the screen pixel of a game object, through the camera that shows
// it (the HUD and the dialogs hang under the battle camera, so they move with it), or the reason
// there is nothing to aim at now.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace lw {

class GameObject;

struct Aim {
    std::optional<Vec2> point;  // logical screen pixels
    std::string why;            // what is missing, when there is no point

    static Aim Missing(std::string why) { return {std::nullopt, std::move(why)}; }
};

class ScreenTargets {
public:
    /// The centre of the object's enabled collider (where a finger finds it), else its position;
    /// missing when no camera shows it or it lies off the screen. `what` names it in the reason.
    static Aim Of(const GameObject* obj, const std::string& what);
    /// The visible (active in hierarchy) object of that name.
    static Aim Named(const std::string& name);
    /// The hero-bar icon of slot 0 (the tower) to 6.
    static Aim HeroIcon(int slot);
    /// The grid tile at (row, col).
    static Aim Tile(int row, int col);
    /// The unit standing on the tile at (row, col).
    static Aim Unit(int row, int col);
    /// A child of the level-up panel ("UI_Up", "UI_Destroy"), while the panel is on screen.
    static Aim LevelUpButton(const std::string& child);
    /// The battle's Goddess.
    static Aim Goddess();
    /// The live next-round timer icon.
    static Aim NextRoundTimer();
};

}  // namespace lw
