#pragma once
// Draws the mesh of the MeshFilter on its object, flat in its colour: the mesh's x-z square
// -0.5..0.5 seen from above becomes a `size` picture at the object's transform. The triangles are
// painted into a texture of `texels` a side when the filter holds a new mesh, and drawn from it
// in every frame until then (or until the corners change).

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer2D.h"

namespace lw {

class MeshRenderer : public Renderer2D {
public:
    ~MeshRenderer() override;

    /// World units the unit square of the mesh covers, before the object's scale.
    Vec2 size{1, 1};
    int texels = 96;
    /// Rounds the square's corners, 0..0.5 of its side: 0.5 shows a disc (a pie of a sector).
    float cornerRadius = 0;

    void Draw(RenderContext& context) override;
    /// How many times the texture was painted (a mesh that stays the same is painted once).
    int paintCount() const { return mPaintCount; }

private:
    std::shared_ptr<const Mesh> mPainted;
    float mPaintedCorner = 0;
    TextureHandle mTexture;
    int mPaintCount = 0;
};

}  // namespace lw
