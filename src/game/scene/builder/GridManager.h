#pragma once
// Where the builder finds the placement grids of the two building areas. Setting a grid also
// publishes its engine grid to the simulation's registry. The areas own their grids and withdraw
// them when they go. Main thread only.
namespace airport {

class ExteriorGrid;
class IGrid;
class TerminalGrid;

class GridManager {
public:
    static airport::TerminalGrid* TerminalGrid();
    static airport::ExteriorGrid* ExteriorGrid();
    static void SetTerminalGrid(airport::TerminalGrid* terminalGrid);
    static void SetExteriorGrid(airport::ExteriorGrid* exteriorGrid);
    // The terminal grid for an interior buildable, else the airfield's; null before its area started.
    static IGrid* GetGrid(bool isInterior);
};

}  // namespace airport
