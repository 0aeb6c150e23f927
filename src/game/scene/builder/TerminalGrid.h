#pragma once
// The terminal floor's placement grid: cells of 1 world unit at height 0, snap step 1. Its engine
// grid knows the gate cells once the cells are filled.
#include "game/scene/builder/Grid.h"
#include "game/simulation/core/EngineTerminalGrid.h"

namespace airport {

class TerminalGrid : public Grid<EngineTerminalGrid, EngineTerminalGridCell> {
public:
    TerminalGrid(GridPoints gridPositionsAndAreas, float yPosition, int32_t cellSize);

protected:
    std::unique_ptr<EngineTerminalGrid> CreateEngineGrid() override;
    EngineTerminalGridCell* CreateEngineGridCell(int32_t x, int32_t z, engine::Vector3 localGridPosition) override;
    int32_t SnapCoefficient() const override { return 1; }
};

extern template class Grid<EngineTerminalGrid, EngineTerminalGridCell>;

}  // namespace airport
