/*
 * Keeps both grid pointers in one static struct, which the setters fill and GetGrid chooses from.
 */
#include "game/scene/builder/GridManager.h"

#include "base/RuntimeRegistry.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/TerminalGrid.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {

namespace {

struct Grids {
    airport::TerminalGrid* terminal = nullptr;
    airport::ExteriorGrid* exterior = nullptr;
};

Grids& G() {
    static Grids grids;
    return grids;
}

// Forgets the pointers without deleting the grids, which their areas own.
const RuntimeReset kGridManagerReset("builder.GridManager", [] { G() = Grids{}; });

}  // namespace

TerminalGrid* GridManager::TerminalGrid() { return G().terminal; }
ExteriorGrid* GridManager::ExteriorGrid() { return G().exterior; }

// The airport:: prefix is needed because the member function of the same name hides the class
// here. The grid must already be filled, since its engine grid is dereferenced; null withdraws
// both entries.
void GridManager::SetTerminalGrid(airport::TerminalGrid* terminalGrid) {
    G().terminal = terminalGrid;
    SimulationEngine::SetEngineTerminalGrid(terminalGrid ? &terminalGrid->EngineGrid() : nullptr);
}

void GridManager::SetExteriorGrid(airport::ExteriorGrid* exteriorGrid) {
    G().exterior = exteriorGrid;
    SimulationEngine::SetEngineExteriorGrid(exteriorGrid ? &exteriorGrid->EngineGrid() : nullptr);
}

IGrid* GridManager::GetGrid(bool isInterior) {
    if (isInterior) return G().terminal;
    return G().exterior;
}

}  // namespace airport
