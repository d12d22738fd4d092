#pragma once
// The battle scene "game": the battle camera with the HUD anchors, the grid of five rows of 13
// tiles, and the "_GameController" object with the battle controller and the HUD.
//
// Layout (world units): row i at y = 1.4 - 0.9 i; column c at x = -5.05 + 1.05 c, so column 0
// is in line with the Goddess's ultimates (x -5.05) just right of the Goddess at (-7.15, -1) and
// column 12 ends at the background's right edge (x 8). The camera shows 12.8 x 7.2.

namespace lw::content {

class GameScene {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 13;
    static constexpr float kFirstRowY = 1.4f;
    static constexpr float kRowPitch = 0.9f;
    static constexpr float kFirstColumnX = -5.05f;
    static constexpr float kColumnPitch = 1.05f;

    /// Registers the scene builder under "game".
    static void Register();
};

/// Registers the battle's templates and its scene; part of the game's content start-up.
void RegisterBattleContent();

}  // namespace lw::content
