/*
 * Rebuilds the gate area's cells from the placed buildables and works out which are covered.
 * Refresh finds the gate area, lets SetGateArea keep or replace the cells, then writes each cell's
 * occupancy. Occupancy changes raise a shared stale flag through the subscriptions made in
 * WatchOccupancy, and FreeGateCells makes its list again only when that flag is up. The pointers
 * it hands out last only until the cells are replaced.
 */
#include "simulation/EngineTerminalGrid.h"

#include <cmath>

#include "base/Rounding.h"
#include "engine/Quaternion.h"
#include "foundation/config/BuildableConfiguration.h"
#include "foundation/config/BuildableTemplate.h"
#include "foundation/config/DefaultBuildables.h"
#include "foundation/config/GridInfo.h"
#include "rx/Observable.h"

namespace airport {

namespace {

// Whether the placement's footprint covers the point (horizontally, edges included).
bool Covers(const DefaultBuildable& item, float unit, engine::Vector3 point) {
    const BuildableConfiguration* configuration = item.Configuration();
    if (!configuration) return false;
    const engine::Vector3 offset = point - item.DefaultPosition();
    // The inverse rotation brings the offset into the item's own axes, so a turned footprint is
    // tested as a plain rectangle: 2 by 4 units of size 1 cover local x from -1 to 1 and z from -2
    // to 2.
    const engine::Vector3 local = engine::Quaternion::Inverse(item.WorldRotation()) * engine::Vector3(offset.x, 0.0f, offset.z);
    const float halfWidth = static_cast<float>(configuration->Width()) * unit * 0.5f;
    const float halfDepth = static_cast<float>(configuration->Depth()) * unit * 0.5f;
    return std::fabs(local.x) <= halfWidth && std::fabs(local.z) <= halfDepth;
}

}  // namespace

engine::Vector3 EngineTerminalGrid::CellCenter(const EngineGridCell& cell) const {
    const float half = static_cast<float>(_cellSize) * 0.5f;
    return {cell.WorldPosition().x + half, 0.0f, cell.WorldPosition().z + half};
}

const std::vector<const EngineGridCell*>& EngineTerminalGrid::FreeGateCells() const {
    if (*_freeCellsStale) {
        _freeCells.clear();
        for (const auto& cell : _gateCells)
            if (!cell->Occupied.Value()) _freeCells.push_back(cell.get());
        *_freeCellsStale = false;
    }
    return _freeCells;
}

void EngineTerminalGrid::WatchOccupancy() {
    // A new flag for the new cells: the old cells' subscriptions (they die with them) no longer matter.
    _freeCellsStale = std::make_shared<bool>(true);
    // The old list may point to cells that are already destroyed.
    _freeCells.clear();
    for (const auto& cell : _gateCells)
        cell->Occupied.Subscribe([stale = _freeCellsStale](bool) { *stale = true; });
}

int32_t EngineTerminalGrid::CellSizeOf(float unitSize) {
    // NaN and infinity cannot be rounded to a size, so they count as 1.
    if (!std::isfinite(unitSize)) return 1;
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // A unit of 0.4 gives 0, which the next line raises to 1.
    const int32_t size = Rounding::SaturateToInt32(static_cast<double>(std::nearbyint(unitSize)));
    return size < 1 ? 1 : size;
}

void EngineTerminalGrid::SetGateArea(engine::Vector3 center, const std::vector<engine::Vector3>& cellCenters, int32_t cellSize) {
    _gateAreaCenter = center;
    const int32_t size = cellSize < 1 ? 1 : cellSize;
    const float half = static_cast<float>(size) * 0.5f;
    std::vector<engine::Vector3> corners;
    corners.reserve(cellCenters.size());
    for (engine::Vector3 c : cellCenters) corners.emplace_back(c.x - half, 0.0f, c.z - half);
    bool same = size == _cellSize && corners.size() == _gateCells.size();
    // Corners are compared in list order, so the same points in another order count as a change.
    // The limit is on the squared distance: a shift below 0.00001 world units keeps the cells.
    for (size_t i = 0; same && i < corners.size(); ++i) same = (corners[i] - _gateCells[i]->WorldPosition()).SqrMagnitude() < 1e-10f;
    _cellSize = size;
    if (same) return;
    // Destroys the cells, so addresses held from before end here; the new cells start unoccupied
    // until Refresh marks them.
    _gateCells.clear();
    for (engine::Vector3 corner : corners) _gateCells.push_back(std::make_unique<EngineGridCell>(corner));
    WatchOccupancy();
}

void EngineTerminalGrid::Refresh(const std::vector<DefaultBuildable>& placed, const GridInfo& grid) {
    const DefaultBuildable* gateArea = nullptr;
    for (const DefaultBuildable& item : placed)
        if (item.Configuration() && item.Kind() == BuildableTemplateKind::GateArea) {
            gateArea = &item;
            break;
        }
    if (!gateArea) {
        Clear();
        return;
    }
    std::vector<engine::Vector3> centers;
    if (const GateAreaPoints* points = gateArea->Template().GateArea())
        for (engine::Vector3 local : points->GateCells) centers.push_back(gateArea->LocalToWorld(local));
    SetGateArea(gateArea->DefaultPosition(), centers, CellSizeOf(grid.UnitSize()));
    const float unit = grid.UnitSize();
    for (const auto& cell : _gateCells) {
        const engine::Vector3 center = CellCenter(*cell);
        bool occupied = false;
        for (const DefaultBuildable& item : placed) {
            const BuildableConfiguration* configuration = item.Configuration();
            if (!configuration || !configuration->IsInterior()) continue;
            const BuildableTemplateKind kind = item.Kind();
            // The gate area's own footprint lies around its cells and would otherwise mark them
            // occupied.
            if (kind == BuildableTemplateKind::GateArea || kind == BuildableTemplateKind::Entry) continue;
            if (Covers(item, unit, center)) {
                occupied = true;
                break;
            }
        }
        cell->Occupied.SetValue(occupied);
    }
}

void EngineTerminalGrid::Clear() {
    _gateAreaCenter = {};
    _cellSize = 1;
    _gateCells.clear();
    // Needed even with no cells left, because it also empties the free list.
    WatchOccupancy();
}

}  // namespace airport
