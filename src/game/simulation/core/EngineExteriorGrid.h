#pragma once
// The airfield's cell grid (cells of two world units at the ground height -5): which cells
// placed buildables and taxiway blocks cover.
#include <memory>

#include "game/simulation/core/EngineGrid.h"

namespace airport {

class EngineExteriorGridCell : public EngineGridCell {
public:
    using EngineGridCell::EngineGridCell;
};

class EngineExteriorGrid : public EngineGrid<EngineExteriorGridCell> {
public:
    using EngineGrid::EngineGrid;
};

extern template class EngineGrid<EngineExteriorGridCell>;

}  // namespace airport
