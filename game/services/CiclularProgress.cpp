/*
 * Draws a fraction as a mesh of up to eight triangles. Update starts a rebuild when fill differs
 * from prevfill; BuildQuadMesh then lays out the full square, FillQuadData cuts copies of its
 * arrays down to the fill, and RebuildMesh hands the result to the MeshFilter.
 */
#include "game/services/CiclularProgress.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lw {
namespace {
constexpr int kSectors = 8;
}  // namespace

void CiclularProgress::Update() {
    if (fill != prevfill) RebuildMesh();
}

void CiclularProgress::FillQuadData() {
    vertices2 = vertices;
    uv2 = uv;
    fill = std::clamp(fill, 0.0f, 1.0f);
    // Whole sectors come first, then a partial one if anything is left. Fill 0.3 gives 2.4, so n =
    // 2 and the third sector is cut; fill 0.25 gives exactly 2 and skips the block.
    int n = static_cast<int>(fill * kSectors);
    if (fill * kSectors > static_cast<float>(n)) {
        const double theta = 2 * std::numbers::pi * (0.25 - fill);
        const float a = static_cast<float>(0.5 * std::sin(theta)), b = static_cast<float>(0.5 * std::cos(theta));
        // The larger component picks the edge and is the divisor, so it cannot be zero. Fill 0.3
        // has a = -0.155 and b = 0.476, which puts the point at x = 0.5, z = -0.162.
        float x = 0, z = 0;
        // Out along the turn's direction to the square's edge.
        if (std::fabs(a) > std::fabs(b)) {
            z = 0.5f * (a > 0 ? 1.0f : -1.0f);
            x = b * z / a;
        } else {
            x = 0.5f * (b > 0 ? 1.0f : -1.0f);
            z = a * x / b;
        }
        Log::Info("CiclularProgress", "TC:" + std::to_string(n + 1));
        // Sector n ends at vertex n + 2, so for fill 0.3 vertex 4 moves from the corner to the
        // cut.
        const auto moved = static_cast<std::size_t>(n + 2);
        vertices2[moved] = {x, 0, z};
        uv2[moved] = {x + 0.5f, z + 0.5f};
        ++n;
    }
    // Fill 0 keeps no indices and shows nothing; fill 0.3 keeps 9.
    indices2.assign(indices.begin(), indices.begin() + 3 * n);
}

void CiclularProgress::BuildQuadMesh() {
    // The last vertex repeats the second, so cutting the eighth sector does not drag the first one
    // along.
    vertices = {{0, 0, 0},      {0, 0, 0.5f},    {0.5f, 0, 0.5f},  {0.5f, 0, 0},  {0.5f, 0, -0.5f},
                {0, 0, -0.5f},  {-0.5f, 0, -0.5f}, {-0.5f, 0, 0},  {-0.5f, 0, 0.5f}, {0, 0, 0.5f}};
    uv = {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1}};
    vc = static_cast<int>(vertices.size());
    indices.clear();
    for (int k = 0; k < kSectors; ++k) indices.insert(indices.end(), {0, k + 1, k + 2});
    FillQuadData();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Generated Mesh";
    mesh->vertices = vertices2;
    mesh->triangles = indices2;
    mesh->uv = uv2;
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    generatedMesh = std::move(mesh);
}

void CiclularProgress::RebuildMesh() {
    BuildQuadMesh();
    if (MeshFilter* filter = gameObject()->GetComponent<MeshFilter>()) filter->mesh = generatedMesh;
    // Stored after the clamp: a fill of 1.5 has become 1 by now, so the next Update sees no
    // change.
    prevfill = fill;
}

}  // namespace lw
