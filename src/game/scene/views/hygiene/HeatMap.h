#pragma once
// The hygiene heat map: a flat grid of coloured tiles over the terminal floor showing how clean
// each spot is, one mesh with 32-bit indices whose material reads its ramp along u.
//
// Tiles stand on every second cell both ways: tile (i, j), i and j even, sits in slot
// i x height + j (the other slots stay empty), centred on local (i + 1, j + 1, 0), 1.9 wide, its
// texture rectangle (u, 0) to (u + 0.001, 1). The object lies flat (a quarter turn about x), so
// local (x, y) runs over world (x, z) from the object's position.
//
// A cell's value reads the terminal's hygiene (GamePaxSatisfaction) at world
// (position.x + i + 1, 0, position.z + j + 1): blocked 0; else the hygiene plus the update's extra,
// 10 where the cell has hygiene and the sum is 0 or more (ClampVisualHygiene). Its u is
// 0.6 + (v - min) / (0 - min) x 0.31 for the configured minimum, not clamped (the window clamps
// into the ramp when it draws). A cell with no usable grid cell keeps its tile as it is (and none
// was built there).
//
// The map is built once per loading (InitHeatMapMesh, then a global update) and afterwards only
// redrawn locally around a buildable: a cleaning buildable placed, moved (its effect previewed),
// activated or removed. At most one map is loaded (HygieneHeatMapData). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Mesh.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine {
class Gradient;
}

// The base of heat maps: at its creation a new empty mesh with 32-bit indices becomes the
// object's drawn mesh and its renderer takes the heat map's material (its ramp).
class HeatMap : public engine::MonoBehaviour {
public:
    // The material's ramp and the u of every tile when the grid is built; set before the object
    // wakes (the template does).
    void SetHeatMapRamp(std::shared_ptr<const engine::Gradient> ramp) { _heatMapRamp = std::move(ramp); }
    void SetHeatMapStartValue(float value) { _heatMapStartValue = value; }
    float HeatMapStartValue() const { return _heatMapStartValue; }

    virtual void InitHeatMapMesh(int32_t width, int32_t height, int32_t cellSize);
    virtual void UpdateGlobalHeatMapMesh() {}
    // The area of effect (aoeWidth x aoeHeight cells) centred on a position, with the buildable's
    // hygiene value as extra (0 to draw it without); perpendicular: the buildable stands turned a
    // quarter turn.
    virtual void UpdateLocalHeatMapMesh(bool /*perpendicular*/, engine::Vector3 /*centeredPosition*/, int32_t /*aoeWidth*/,
                                        int32_t /*aoeHeight*/, int32_t /*hygieneValue*/) {}

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    int32_t CellSize() const { return _cellSize; }
    const engine::Mesh* Mesh() const { return _mesh.get(); }

protected:
    void Awake() override;

    std::shared_ptr<const engine::Gradient> _heatMapRamp;
    int32_t _cellSize = 0;
    float _heatMapStartValue = 0.91f;
    int32_t _height = 0;
    std::shared_ptr<engine::Mesh> _mesh;
    int32_t _width = 0;
};

class HygieneHeatMap : public HeatMap {
public:
    static constexpr float kTileSize = 1.9f;
    static constexpr float kTileTextureWidth = 0.001f;
    static constexpr float kLowestU = 0.6f;
    static constexpr float kSpanU = 0.31f;
    // The scale of a configured minimum that is not below 0 (its formula would divide by 0).
    static constexpr float kMinimumWithoutDirtySide = -10.0f;

    // 10 for a value of 0 or more, else the value.
    static float ClampVisualHygiene(float value) { return value >= 0.0f ? 10.0f : value; }
    // The u of a cell value for the configured minimum hygiene.
    static float UOf(float value, float minimum);

    void InitHeatMapMesh(int32_t width, int32_t height, int32_t cellSize) override;
    void UpdateGlobalHeatMapMesh() override;
    void UpdateLocalHeatMapMesh(bool perpendicular, engine::Vector3 centeredPosition, int32_t aoeWidth, int32_t aoeHeight,
                                int32_t hygieneValue) override;

    // The first column of a local update along one axis: centre - position - the nearest whole
    // number to size / 2 (halves to even), lowered by 1 when its whole part is odd.
    static float LocalStart(float centre, float position, int32_t size);

    engine::Vector3 HeatMapPos() const { return _heatMapPos; }
    // Whether tile (i, j) was built, and its u (its texture rectangle's left edge).
    bool HasTile(int32_t i, int32_t j) const;
    float TileU(int32_t i, int32_t j) const;
    int32_t TileCount() const { return _tileCount; }

protected:
    void OnDestroy() override;

private:
    void InitGridMesh();
    // The slot of cell (i, j); -1 off the map.
    int64_t Slot(int32_t i, int32_t j) const;
    engine::Vector3 CellPoint(int32_t i, int32_t j) const;
    // The cell's u with the extra; false when the grid has no usable cell there.
    bool CellU(int32_t i, int32_t j, float extra, float minimum, float& u) const;
    void SetTileU(int64_t slot, float u);

    engine::Vector3 _heatMapPos;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uvs;
    std::vector<uint8_t> _built;
    int32_t _tileCount = 0;
};

// The heat map shown now (none at start), which the buildables redraw.
class HygieneHeatMapData {
public:
    static const rx::IReadOnlyReactiveProperty<HeatMap*>& LoadedHeatmap();
    // Builds the map over the terminal's extent (InitHeatMapMesh, then the global update) and
    // makes it the loaded one.
    static void SetLoadedHeatMap(HeatMap* heatMap, int32_t totalWidth, int32_t totalHeight, int32_t cellSize);
    static void UnloadHeatMap();
};

}  // namespace airport
