#pragma once
// A placement grid drawn as text, one character per cell, rows from the highest z down: a blank
// where the cell belongs to no zone, the zone's letter on a free cell (c check-in, s security,
// g gate, p police, a apron, t taxiway, r runway, m commercial ramps, v general-aviation ramps,
// '.' a cell of a zone without a type), '#' on a cell taken by no recorded buildable (a taxiway
// block), and on a buildable's cells the capital letter of the legend that follows the map
// (A, B, ... then digits), naming each buildable, its position and its cells.
#include <string>

namespace airport {

class TerminalGrid;
class ExteriorGrid;

class GridTextMap {
public:
    static std::string Render(const TerminalGrid& grid);
    static std::string Render(const ExteriorGrid& grid);
};

}  // namespace airport
