#pragma once
// A fraction of a full turn shown as a filled sector of a square: the unit square in the x-z
// plane, cut into 8 triangles around its centre that run clockwise (seen from above) from the top
// centre back to it, one eighth of a turn each. A fill between eighths shows the last sector cut
// at the square's edge where the turn ends. The mesh is rebuilt, with new arrays, in the frames
// where `fill` changed, and put into the object's MeshFilter when it has one.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace lw {

class CiclularProgress : public Component {
public:
    std::shared_ptr<Mesh> generatedMesh;
    int vc = 10;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> indices;
    std::vector<Vec3> vertices2;
    std::vector<Vec2> uv2;
    std::vector<int> indices2;
    /// 0..1, set from outside.
    float fill = 1;
    float prevfill = 1;

    void Start() override { RebuildMesh(); }
    void Update() override;

    /// The shown vertices, texture coordinates and triangles for the current fill (clamped and
    /// stored back).
    void FillQuadData();
    /// The full mesh's arrays, then the shown mesh as "Generated Mesh".
    void BuildQuadMesh();
    void RebuildMesh();
};

}  // namespace lw
