/*
 * Paints the filter's mesh as one white shape into a square texture, then draws that texture at
 * the object's transform. Later frames reuse it while the mesh, the corner radius and the back end
 * stay the same.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Paint.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shape.h"
#include "engine/render/Window.h"

namespace lw {

MeshRenderer::~MeshRenderer() {
    // The window may already be gone when the renderer dies, and there is then no back end to
    // call.
    if (Window* w = Window::Current()) w->backend().DestroyTexture(mTexture);
}

void MeshRenderer::Draw(RenderContext& context) {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    RenderBackend& backend = context.backend();
    // Meshes are compared by pointer; holding mPainted keeps the old address from being reused by
    // a new mesh. A texture from an earlier back end is not owned by this one and is painted
    // again.
    if (filter->mesh != mPainted || cornerRadius != mPaintedCorner || !backend.Owns(mTexture)) {
        backend.DestroyTexture(mTexture);
        mTexture = {};
        mPainted = filter->mesh;
        mPaintedCorner = cornerRadius;
        const Mesh& mesh = *mPainted;
        const float n = static_cast<float>(texels);
        auto texel = [&](int i) {
            const Vec3 v = mesh.vertices[static_cast<std::size_t>(i)];
            // Maps -0.5..0.5 to texels and flips z: at 96 texels, x -0.5 and z 0.5 land on (0, 0).
            return Vec2{(v.x + 0.5f) * n, (0.5f - v.z) * n};
        };
        // One shape of all the triangles, each grown by a texel so the edges they share are deep
        // inside the whole and leave no seam.
        std::optional<Shape> shape;
        const int count = static_cast<int>(mesh.vertices.size());
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            const int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
            // Vector access is unchecked, so a triangle with a bad index is left out.
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
            Shape triangle = Shape::Polygon({texel(a), texel(b), texel(c)}).Grown(1);
            shape = shape ? Shape::Union(*shape, triangle) : triangle;
        }
        if (shape) {
            if (cornerRadius > 0)
                shape = Shape::Intersection(*shape, Shape::RoundedRect({0, 0, n, n}, std::min(cornerRadius, 0.5f) * n));
            Canvas canvas(texels, texels);
            canvas.Fill(*shape, Color{1, 1, 1, 1});
            mTexture = backend.CreateTexture(canvas.ToImage());
        }
        ++mPaintCount;
    }
    // Empty when no triangle was usable or the upload failed.
    if (mTexture.empty()) return;
    SpriteDef def;
    def.width = def.height = texels;
    SpriteDraw draw;
    draw.transform = Affine2D::Of(*gameObject());
    draw.size = size;
    context.DrawTexture(mTexture, def, draw);
}

}  // namespace lw
