#include "game/simulation/core/EngineTerminalGrid.h"

namespace airport {

void EngineTerminalGrid::SetGateAreaCenter() {
    _gateCells.clear();
    double sumX = 0.0;
    double sumZ = 0.0;
    for (int32_t x = 0; x < Width(); ++x) {
        for (int32_t z = 0; z < Height(); ++z) {
            EngineTerminalGridCell* cell = Cell(x, z);
            if (!cell || cell->AreaType() != AreaType::Gate) continue;
            _gateCells.push_back(cell);
            sumX += cell->WorldPosition().x;
            sumZ += cell->WorldPosition().z;
        }
    }
    // The mean of no cells is undefined: without a gate zone passengers head for the origin.
    const double count = static_cast<double>(_gateCells.size());
    _gateAreaCenter = _gateCells.empty() ? Origin() : engine::Vector3(static_cast<float>(sumX / count), 0.0f, static_cast<float>(sumZ / count));
    _gateAreaCenter.y = 0.0f;
    // A new flag for the new list: subscriptions of an earlier call only raise their own.
    _freeCellsStale = std::make_shared<bool>(true);
    _freeCells.clear();
    for (EngineGridCell* cell : _gateCells) cell->Occupied.Subscribe([stale = _freeCellsStale](bool) { *stale = true; });
}

const std::vector<const EngineGridCell*>& EngineTerminalGrid::FreeGateCells() const {
    if (*_freeCellsStale) {
        _freeCells.clear();
        for (const EngineGridCell* cell : _gateCells)
            if (!cell->Occupied.Value()) _freeCells.push_back(cell);
        *_freeCellsStale = false;
    }
    return _freeCells;
}

engine::Vector3 EngineTerminalGrid::CellCenter(const EngineGridCell& cell) const {
    const float half = static_cast<float>(CellSize()) * 0.5f;
    return {cell.WorldPosition().x + half, 0.0f, cell.WorldPosition().z + half};
}

}  // namespace airport
