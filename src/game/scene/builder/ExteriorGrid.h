#pragma once
// The airfield's placement grid: cells of 2 world units at height -5, snap step 4. It also tells
// which placed buildables stand in the way of a taxiway expansion.
#include <vector>

#include "game/scene/builder/Grid.h"
#include "game/simulation/core/EngineExteriorGrid.h"

namespace airport {

class TaxiwayConstructorSetting;

class ExteriorGrid : public Grid<EngineExteriorGrid, EngineExteriorGridCell> {
public:
    ExteriorGrid(GridPoints gridPositionsAndAreas, float yPosition, int32_t cellSize);

    // The movable buildables under the blocks of an expansion, each block adding at most the
    // first one found over its footprint; the blocks' world positions come from the expansion.
    std::vector<Buildable*> GetTaxiwayExpansionObstaclesOnGrid(const std::vector<std::pair<engine::Vector3, engine::Vector2>>& blocks) const;

protected:
    std::unique_ptr<EngineExteriorGrid> CreateEngineGrid() override;
    EngineExteriorGridCell* CreateEngineGridCell(int32_t x, int32_t z, engine::Vector3 localGridPosition) override;
    int32_t SnapCoefficient() const override { return 2; }
};

extern template class Grid<EngineExteriorGrid, EngineExteriorGridCell>;

}  // namespace airport
