#pragma once
// The cells under a building's footprint, drawn as one mesh of a unit quad a cell: each quad's
// texture coordinate picks the free or the occupied colour of the material's texture, so the
// player sees which cells of the footprint are taken. Redrawn for a new centre cell by
// UpdateBuildingSurfaceVisual.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

class IGrid;
namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class BuildingSurfaceVisual {
public:
    // Where the texture's occupied and free colours lie.
    static constexpr engine::Vector2 kOccupiedUV{0.1f, 0.1f};
    static constexpr engine::Vector2 kFreeUV{0.0f, 0.0f};

    // Width and depth in cells (swapped when rotated); the mesh goes to the holder, then the
    // footprint centred on xy is drawn.
    BuildingSurfaceVisual(IGrid* grid, int32_t buildingWidth, int32_t buildingDepth, engine::MeshFilter* meshHolder, bool rotated,
                          std::pair<int32_t, int32_t> xy);

    // Redraws the footprint centred on cell xy: the cells (x - w/2 + i, z - d/2 + j), the quad of
    // index j + d * i at the cell's world position + (1, 0, 1). A cell off the grid is drawn taken.
    void UpdateBuildingSurfaceVisual(std::pair<int32_t, int32_t> xy);

    std::pair<int32_t, int32_t> CurrentXy;
    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    int32_t BuildingWidth() const { return _buildingWidth; }
    int32_t BuildingDepth() const { return _buildingDepth; }

private:
    IGrid* _grid;
    int32_t _buildingWidth;
    int32_t _buildingDepth;
    std::shared_ptr<engine::Mesh> _mesh;
};

}  // namespace airport
