#pragma once
// What a player sees of a battle at one moment, read off the screen's objects: the power counter,
// the hero bar's prices, who stands on which tile (kind, level, health bar, the level-up price
// the panel would show), where the enemies walk, the next-round timer icon, the map-skill
// buttons, the ultimate bar and the Goddess's hearts. Nothing here looks at what is still to
// come (the rounds and their spawn lists stay hidden, as they are to a player).

#include <array>
#include <string>
#include <vector>

#include "game/state/GameState.h"

namespace lw {

struct BattleView {
    static constexpr int kRows = 5;
    static constexpr int kCols = 13;

    struct Slot {
        bool shown = false;    // the icon is on the bar and can be dragged (not a locked icon)
        int cost = 0;          // the price written under it
        bool tower = false;    // slot 0: the energy tower
        bool melee = false;    // a hero who fights up close
    };
    struct Cell {
        bool taken = false;
        bool ours = false;     // a hero or a tower of the player (not an obstacle)
        bool tower = false;
        bool melee = false;
        int level = 0;
        int upgradeCost = 0;   // 0 at the top level
        float health = 1;      // share of the health bar left
    };
    struct Enemy {
        int row = 0;
        float col = 0;         // fractional column it stands over; 13 and more: still off the grid
        float health = 1;
        bool boss = false;
    };
    struct MapSkill {
        int charges = 0;
        bool ready = false;    // not cooling down
    };

    GameState state = GameState::NullState;
    bool barShown = false;     // the hero bar is up (the intro pan is over)
    int power = 0;
    std::array<Slot, 7> slots{};
    std::array<std::array<Cell, kCols>, kRows> grid{};
    std::vector<Enemy> enemies;
    bool timerShown = false;
    std::array<MapSkill, 3> skills{};
    bool ultimateReady = false;
    float goddessHp = 0;
    double timeLeft = 0;

    /// The battle of the active scene as it stands now; an empty view (NullState, no bar) when
    /// no battle is live.
    static BattleView Look();
};

}  // namespace lw
