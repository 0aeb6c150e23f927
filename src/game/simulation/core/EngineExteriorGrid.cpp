/*
 * Builds an airfield cell tied to this grid and hands its ownership to the caller, without storing
 * it in the grid.
 */
#include "game/simulation/core/EngineExteriorGrid.h"

namespace airport {

std::unique_ptr<EngineExteriorGridCell> EngineExteriorGrid::NewEngineGridCell(engine::Vector3 position) {
    return std::make_unique<EngineExteriorGridCell>(*this, position);
}

}  // namespace airport
