#pragma once
// A triangle mesh as a mesh filter holds it: vertices, texture coordinates and triangles (three
// vertex indices each), with the bounds and normals worked out from them on request. Meshes
// drawn on the 2D screen lie in the x-z plane and are seen from above (+y): x to the right, z up.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    /// The box around the vertices: centre and size.
    Vec3 boundsCenter{};
    Vec3 boundsSize{};

    void RecalculateBounds();
    /// Each vertex's normal is the normalised sum of the faces it belongs to (up for a vertex of
    /// no triangle).
    void RecalculateNormals();
};

/// Holds the mesh its object shows; a MeshRenderer on the same object draws it.
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace lw
