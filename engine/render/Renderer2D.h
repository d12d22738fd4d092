#pragma once
// Base of everything that draws (sprites, clipped sprites, text meshes, skeletons, particles).
// Draw order: camera depth, then sorting layer, then sorting order, then depth (higher z is
// farther: units lower on screen have lower y, so lower z, and are drawn in front); renderers
// equal in all of these keep the order they were created in.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class RenderContext;

class Renderer2D : public Component {
public:
    Renderer2D();
    ~Renderer2D() override;

    /// A name from SortingLayers (unknown names sort as "Default").
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// Tint multiplied into everything this renderer draws; alpha included.
    Color color{1, 1, 1, 1};
    /// 0..1: how far what this renderer draws is turned white (hit flashes).
    float flash = 0;

    /// The part of `color` the render module applies to what this renderer draws (text meshes
    /// bake the colour into their picture and leave only its alpha here).
    virtual Color DrawTint() const { return color; }

    /// Draws through the context. Called during the Draw step only; must not create or destroy
    /// objects.
    virtual void Draw(RenderContext& context) = 0;

    /// Creation order, the last tie-break of the draw order.
    std::uint64_t creationIndex() const { return mCreationIndex; }
    /// Every renderer that exists, live or not, in creation order (the render module filters).
    static const std::vector<Renderer2D*>& All();

private:
    std::uint64_t mCreationIndex;
};

}  // namespace lw
