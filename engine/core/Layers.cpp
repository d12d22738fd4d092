/*
 * Maps layer names to indexes and back through one fixed 32-entry table, where the position of a
 * name is its index, and folds a list of names into a bit mask.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace lw {
namespace {
// Fixed indexes, so masks written in content and tests mean the same thing everywhere.
constexpr std::array<const char*, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Hero",    "Enemy",         "Tile",           "Goddess", "Bullet", "Tutorial", "Obstacle", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (name == kNames[static_cast<std::size_t>(i)]) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return "";
    return kNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<const char*> names) {
    unsigned mask = 0;
    for (const char* n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) {
            Log::WarnOnce("layers", n, std::string("unknown layer '") + n + "'");
            continue;
        }
        // Each known name sets the bit of its index: Hero (8) and Enemy (9) give 0x100 | 0x200 =
        // 768. The shift is done on an unsigned 1 so that index 31 fits too.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace lw
