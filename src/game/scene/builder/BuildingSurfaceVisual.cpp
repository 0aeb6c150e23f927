/*
 * Draws a building's footprint as one flat quad per grid cell, coloured through a texture
 * coordinate that tells free cells from occupied ones. The constructor fixes the footprint's size,
 * hands its mesh to the mesh holder and draws once; each later update rebuilds all the vertex data
 * around a new cell. Occupancy is read only during an update, so a change in the grid shows at the
 * next one.
 */
#include "game/scene/builder/BuildingSurfaceVisual.h"

#include <vector>

#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "game/scene/builder/IGrid.h"
#include "game/simulation/core/EngineGrid.h"

namespace airport {
namespace {

// A flat quad of the given size centred on the point, its four corners given one texture coordinate.
void AddQuad(std::vector<engine::Vector3>& vertices, std::vector<engine::Vector2>& uvs, std::vector<uint32_t>& triangles,
             std::vector<engine::Vector3>& normals, size_t index, engine::Vector3 position, engine::Vector3 size, engine::Vector2 uv) {
    // A quad owns four vertices and six indices, so quad 2 fills vertices 8 to 11 and indices 12
    // to 17. The caller must have sized the arrays for that.
    const size_t first = index * 4;
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    vertices[first] = position + engine::Vector3(-hx, 0.0f, -hz);
    vertices[first + 1] = position + engine::Vector3(-hx, 0.0f, hz);
    vertices[first + 2] = position + engine::Vector3(hx, 0.0f, hz);
    vertices[first + 3] = position + engine::Vector3(hx, 0.0f, -hz);
    for (size_t k = 0; k < 4; ++k) {
        uvs[first + k] = uv;
        normals[first + k] = engine::Vector3(0.0f, 1.0f, 0.0f);
    }
    const auto v = static_cast<uint32_t>(first);
    const size_t t = index * 6;
    // This corner order makes both triangles face up, in agreement with the normals.
    const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    for (size_t k = 0; k < 6; ++k) triangles[t + k] = quad[k];
}

}  // namespace

// Rotation swaps the extents once, here: a 2 by 3 building covers 3 by 2 cells.
BuildingSurfaceVisual::BuildingSurfaceVisual(IGrid* grid, int32_t buildingWidth, int32_t buildingDepth, engine::MeshFilter* meshHolder, bool rotated,
                                             std::pair<int32_t, int32_t> xy)
    : _grid(grid),
      _buildingWidth(rotated ? buildingDepth : buildingWidth),
      _buildingDepth(rotated ? buildingWidth : buildingDepth),
      _mesh(std::make_shared<engine::Mesh>()) {
    // A footprint of a negative extent draws nothing.
    if (_buildingWidth < 0) _buildingWidth = 0;
    // Clamping must come before the update, where a negative extent cast to size_t would become a
    // huge array size.
    if (_buildingDepth < 0) _buildingDepth = 0;
    // 16-bit indices would reach only 65,536 vertices, which is 16,384 cells.
    _mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    if (meshHolder) meshHolder->SetMesh(_mesh);
    UpdateBuildingSurfaceVisual(xy);
}

void BuildingSurfaceVisual::UpdateBuildingSurfaceVisual(std::pair<int32_t, int32_t> xy) {
    CurrentXy = xy;
    const size_t w = static_cast<size_t>(_buildingWidth), d = static_cast<size_t>(_buildingDepth);
    std::vector<engine::Vector3> vertices(w * d * 4), normals(w * d * 4);
    std::vector<engine::Vector2> uvs(w * d * 4);
    std::vector<uint32_t> triangles(w * d * 6);
    const IEngineGrid* cells = _grid ? &_grid->EngineGridInterface() : nullptr;
    for (int32_t i = 0; i < _buildingWidth; ++i) {
        for (int32_t j = 0; j < _buildingDepth; ++j) {
            // Integer halving puts the extra cell of an even width on the low side: around 10,
            // width 3 covers 9 to 11 and width 4 covers 8 to 11.
            const int32_t x = xy.first - _buildingWidth / 2 + i;
            const int32_t z = xy.second - _buildingDepth / 2 + j;
            const bool onGrid = cells && x >= 0 && z >= 0 && x < cells->Width() && z < cells->Height();
            // Cells off the grid show as occupied, and the test order keeps CellIsOccupied from
            // getting coordinates outside it. Without a grid every cell shows occupied.
            const bool occupied = !onGrid || cells->CellIsOccupied(x, z);
            const engine::Vector3 at = _grid ? _grid->GetWorldPosition(x, z) : engine::Vector3(static_cast<float>(x), 0.0f, static_cast<float>(z));
            AddQuad(vertices, uvs, triangles, normals, static_cast<size_t>(j) + d * static_cast<size_t>(i), at + engine::Vector3(1.0f, 0.0f, 1.0f),
                    engine::Vector3(1.0f, 0.0f, 1.0f), occupied ? kOccupiedUV : kFreeUV);
        }
    }
    // The old triangles go first and the new ones come last, so indices never refer to vertices
    // that are not there.
    _mesh->SetTriangles({});
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetUVs(std::move(uvs));
    _mesh->SetNormals(std::move(normals));
    _mesh->SetTriangles(std::move(triangles));
}

}  // namespace airport
