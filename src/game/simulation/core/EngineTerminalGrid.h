#pragma once
// The terminal floor's cell grid (cells of one world unit at height 0), as the simulation reads
// it: every cell carries its hygiene, and the cells of the gate zone are where passengers roam
// between their services. The placement grid fills the cells and then calls SetGateAreaCenter
// once; a gate cell is Occupied while a placed buildable covers it. Main thread only.
#include <memory>
#include <vector>

#include "game/simulation/core/EngineGrid.h"
#include "game/simulation/scoring/HygienePointState.h"

namespace airport {

class EngineTerminalGridCell : public EngineGridCell {
public:
    using EngineGridCell::EngineGridCell;
    HygienePointState Hygiene;
};

class EngineTerminalGrid : public EngineGrid<EngineTerminalGridCell> {
public:
    using EngineGrid::EngineGrid;
    // An empty grid: no cell, no gate cell, the centre at the origin.
    EngineTerminalGrid() : EngineGrid(engine::Vector3(), 0, 0, 1) {}


    // The mean of the gate cells' world x and z at height 0; with no gate cell, the origin.
    engine::Vector3 GateAreaCenter() const { return _gateAreaCenter; }
    // The cells whose AreaType is Gate, in array order.
    const std::vector<EngineGridCell*>& GateCells() const { return _gateCells; }
    // Takes the gate cells and their centre from the filled array.
    void SetGateAreaCenter();
    // The gate cells not Occupied, in list order; kept as the cells' occupancy changes (however
    // it is set), so that roaming passengers need not scan the whole area for each choice.
    const std::vector<const EngineGridCell*>& FreeGateCells() const;
    // The cell's world position plus half a cell in x and z, on the floor (height 0): where a
    // passenger walks to.
    engine::Vector3 CellCenter(const EngineGridCell& cell) const;

private:
    engine::Vector3 _gateAreaCenter;
    std::vector<EngineGridCell*> _gateCells;
    // Raised by any gate cell's occupancy change; the free list is made again on the next read.
    std::shared_ptr<bool> _freeCellsStale = std::make_shared<bool>(true);
    mutable std::vector<const EngineGridCell*> _freeCells;
};

extern template class EngineGrid<EngineTerminalGridCell>;

}  // namespace airport
