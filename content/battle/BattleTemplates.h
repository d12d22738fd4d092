#pragma once
// The templates of every resource path a battle loads: units, heroes, the Goddess, damage
// numbers, HUD pieces, dialogs, backgrounds, effects and projectiles.

#include <string>
#include <vector>

namespace lw::content {

class BattleTemplates {
public:
    /// Registers every battle template with Resources.
    static void Register();
    /// Every unit resource id the game database uses ("Units/" + id).
    static const std::vector<std::string>& UnitResourceIds();
};

}  // namespace lw::content
