#pragma once
// Base of everything that draws (sprites, clipped sprites, text meshes, skeletons, particles).
// Draw order: camera depth, then sorting layer, then sorting order, then depth (higher z is
// farther: units lower on screen have lower y, so lower z, and are drawn in front).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class RenderContext;

class Renderer2D : public Component {
public:
    /// A name from SortingLayers (unknown names sort as "Default").
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// Tint multiplied into everything this renderer draws; alpha included.
    Color color{1, 1, 1, 1};

    /// Draws through the context. Called during the Draw step only; must not create or destroy
    /// objects.
    virtual void Draw(RenderContext& context) = 0;
};

}  // namespace lw
