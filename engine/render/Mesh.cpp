/*
 * Derives a mesh's bounding box and vertex normals from its vertices and triangles; callers run
 * these again after changing the geometry.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace lw {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsCenter = boundsSize = {};
        return;
    }
    // Starting from a vertex, not zero, keeps the origin out of the box of a mesh that lies away
    // from it.
    Vec3 lo = vertices.front(), hi = vertices.front();
    for (const Vec3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    boundsCenter = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    boundsSize = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    const std::size_t n = vertices.size();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        // A negative index turns into a huge unsigned value, so the range test below rejects it
        // too.
        const auto a = static_cast<std::size_t>(triangles[t]), b = static_cast<std::size_t>(triangles[t + 1]),
                   c = static_cast<std::size_t>(triangles[t + 2]);
        if (a >= n || b >= n || c >= n) continue;
        const Vec3 u = vertices[b] - vertices[a], v = vertices[c] - vertices[a];
        // The cross product's length is twice the triangle's area, so larger faces weigh more in
        // the sum.
        const Vec3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (std::size_t i : {a, b, c}) normals[i] += face;
    }
    for (Vec3& normal : normals) {
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        normal = length > 0 ? Vec3{normal.x / length, normal.y / length, normal.z / length} : Vec3{0, 1, 0};
    }
}

}  // namespace lw
