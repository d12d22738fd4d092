/*
 * Translates between cells and tile objects and switches all tile colliders together. gridMap is
 * indexed by row and then column, both from zero.
 */
#include "game/battle/GridMap.h"

#include "engine/physics/BoxCollider2D.h"

namespace lw {

void GridMap::Awake() {
    // A grid of a finished scene is gone with it, so each battle scene's grid takes over.
    if (!sInstance) sInstance = this;
}

GameObject* GridMap::TileAt(int row, int column) const {
    // Negative values are refused before the cast, which would turn -1 into a huge index.
    if (row < 0 || row >= static_cast<int>(gridMap.size())) return nullptr;
    const auto& tiles = gridMap[static_cast<std::size_t>(row)].tileMap;
    // The column is checked against its own row, so rows may differ in length.
    if (column < 0 || column >= static_cast<int>(tiles.size())) return nullptr;
    return tiles[static_cast<std::size_t>(column)].get();
}

std::pair<int, int> GridMap::CellOf(const GameObject* tile) const {
    // Searches the whole grid; the null test on tile keeps a null argument from matching an empty
    // slot.
    for (std::size_t r = 0; r < gridMap.size(); ++r) {
        const auto& tiles = gridMap[r].tileMap;
        for (std::size_t c = 0; c < tiles.size(); ++c)
            if (tile && tiles[c].get() == tile) return {static_cast<int>(r), static_cast<int>(c)};
    }
    return {-1, -1};
}

void GridMap::EnableTiles() { SetTilesEnabled(true); }
void GridMap::DisableTiles() { SetTilesEnabled(false); }

void GridMap::SetTilesEnabled(bool enabled) {
    for (const TileMap& row : gridMap)
        for (const Ref<GameObject>& tile : row.tileMap)
            if (tile)
                if (auto* box = tile->GetComponent<BoxCollider2D>()) box->SetEnabled(enabled);
}

}  // namespace lw
