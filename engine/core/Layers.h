#pragma once
// Named layers. An object's layer is an index 0..31; physics uses the bit 1 << layer as the
// collider's category, and queries and the touch camera take masks of these bits.

#include <initializer_list>
#include <string>

namespace lw {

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
