#pragma once
// The terminal's placement grid as the simulation reads it: the cells of the gate area, where
// passengers roam between their services, and whether a buildable stands on each of them.
//
// The cells come from the gate area's authored cell points (one cell centred on each point, so
// that a cell's centre is a point of the walkable floor); CellSize is the grid unit in whole world
// units (at least 1). A cell is Occupied while the footprint of a placed interior buildable covers
// its centre. The registry of placed buildables refreshes the grid whenever it rebuilds the
// terminal floor; the cells stay where they are (passengers hold them by address) as long as the
// gate area keeps its points. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Vector3.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class DefaultBuildable;
class GridInfo;

class EngineGridCell {
public:
    explicit EngineGridCell(engine::Vector3 worldPosition) : _worldPosition(worldPosition) {}

    // The cell's lower corner in x and z (the grid origin plus the cell's scaled position).
    engine::Vector3 WorldPosition() const { return _worldPosition; }
    rx::ReactiveProperty<bool> Occupied{false};

private:
    engine::Vector3 _worldPosition;
};

class EngineTerminalGrid {
public:
    int32_t CellSize() const { return _cellSize; }
    // The centre of the gate area (its placement's position); the origin while there is none.
    engine::Vector3 GateAreaCenter() const { return _gateAreaCenter; }
    const std::vector<std::unique_ptr<EngineGridCell>>& GateCells() const { return _gateCells; }
    // The gate cells not Occupied, in list order; kept as the cells' occupancy changes (however
    // it is set), so that roaming passengers need not scan the whole area for each choice.
    const std::vector<const EngineGridCell*>& FreeGateCells() const;
    // WorldPosition plus half a cell in x and z, on the floor (height 0).
    engine::Vector3 CellCenter(const EngineGridCell& cell) const;

    // The gate area centred at `center` with one cell centred on each point (a cell size below 1
    // counts as 1). Cells already there at the same places are kept, with their occupancy;
    // otherwise the list is made anew.
    void SetGateArea(engine::Vector3 center, const std::vector<engine::Vector3>& cellCenters, int32_t cellSize);
    // The gate area and its occupancy from where the buildables stand: the first placement of the
    // gate-area kind gives the cells; every other interior placement (entries aside) occupies
    // the cells whose centre its footprint (width x depth grid units, turned with it) covers.
    // Without a gate area the grid is cleared.
    void Refresh(const std::vector<DefaultBuildable>& placed, const GridInfo& grid);
    void Clear();

    // The cell size of a grid unit: the unit rounded to whole world units, at least 1.
    static int32_t CellSizeOf(float unitSize);

private:
    void WatchOccupancy();

    int32_t _cellSize = 1;
    engine::Vector3 _gateAreaCenter;
    std::vector<std::unique_ptr<EngineGridCell>> _gateCells;
    // Raised by any cell's occupancy change (shared with the cells' subscriptions, so a moved grid
    // keeps it); the free list is made again on the next read.
    std::shared_ptr<bool> _freeCellsStale = std::make_shared<bool>(true);
    mutable std::vector<const EngineGridCell*> _freeCells;
};

}  // namespace airport
