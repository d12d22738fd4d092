#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace lw {

/// One row (lane) of the grid: its tile objects, column 0 beside the Goddess to the last column
/// at the right edge where enemies enter.
struct TileMap {
    std::vector<Ref<GameObject>> tileMap;
};

}  // namespace lw
