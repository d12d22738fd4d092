#pragma once
// Named layers. An object's layer is an index 0..31; physics uses the bit 1 << layer as the
// collider's category, and queries and the touch camera take masks of these bits.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace lw {

/// An object's layer index: reads and assigns as an int, and counts every change anywhere, so
/// that what is sorted by layer (the physics world's range probes) knows when to sort again.
class LayerIndex {
public:
    LayerIndex(int layer = 0) : mLayer(layer) {}  // NOLINT(google-explicit-constructor): an int
    LayerIndex(const LayerIndex&) = default;
    LayerIndex& operator=(int layer) {
        if (layer != mLayer) {
            mLayer = layer;
            ++sChanges;
        }
        return *this;
    }
    LayerIndex& operator=(const LayerIndex& other) { return *this = other.mLayer; }
    operator int() const { return mLayer; }  // NOLINT(google-explicit-constructor)

    /// Grows whenever any object's layer changes.
    static std::uint64_t changes() { return sChanges; }

private:
    int mLayer;
    static inline std::uint64_t sChanges = 0;
};

class LayerMask {
public:
    static constexpr int AllLayers = -1;

    /// The index of a named layer, or -1 when the name is unknown.
    static int NameToLayer(const std::string& name);
    /// The name of a layer index, or "" when none is defined.
    static std::string LayerToName(int layer);
    /// The mask of all the named layers (unknown names are logged and left out).
    static int GetMask(std::initializer_list<const char*> names);
};

}  // namespace lw
