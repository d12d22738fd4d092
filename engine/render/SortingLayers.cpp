/*
 * Searches the layer names in order; an unknown one gives 1, "Default".
 */
#include "engine/render/SortingLayers.h"

namespace lw {

int SortingLayers::Index(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return 1;
}

}  // namespace lw
