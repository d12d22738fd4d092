#pragma once
// The battle grid: five rows of tiles, laid out by the battle scene. Every battle component reaches
// the tiles through Instance().

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/TileMap.h"

namespace lw {

class GridMap : public Component {
public:
    /// The grid of the current battle scene, or nullptr when none is live.
    static GridMap* Instance() { return sInstance.get(); }

    std::vector<TileMap> gridMap;

    /// The tile object at (row, column), or nullptr outside the grid.
    GameObject* TileAt(int row, int column) const;
    /// The (row, column) of a tile object of this grid, or (-1, -1) for anything else.
    std::pair<int, int> CellOf(const GameObject* tile) const;
    /// Turns the box collider of every tile on / off: tiles then take touches and drops, or not.
    void EnableTiles();
    void DisableTiles();

    void Awake() override;

private:
    void SetTilesEnabled(bool enabled);
    static inline Ref<GridMap> sInstance;
};

}  // namespace lw
