/*
 * Draws a grid into a buffer of text rows in two passes: the engine's cells first write a blank,
 * '#' or a zone letter, then the recorded buildables write their marks over the cells they cover.
 * The legend walks the same recorded list in the same order, so a mark on the map and its legend
 * line come from one index. A single template serves both grid types, which only need to offer the
 * same accessors.
 */
#include "game/scene/builder/GridTextMap.h"

#include <string>
#include <vector>

#include "game/scene/builder/BuildableReads.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/TerminalGrid.h"
#include "engine/Transform.h"

namespace airport {

namespace {

char ZoneLetter(AreaType type) {
    switch (type) {
        case AreaType::Checkin: return 'c';
        case AreaType::Security: return 's';
        case AreaType::Gate: return 'g';
        case AreaType::Police: return 'p';
        case AreaType::Apron: return 'a';
        case AreaType::TaxiwayOnly: return 't';
        case AreaType::RunwayOnly: return 'r';
        case AreaType::CommercialRamps: return 'm';
        case AreaType::GARamps: return 'v';
        case AreaType::None: return '.';
    }
    return '.';
}

// Index 0 gives 'A', 26 gives '0' and 35 gives '9'. From 36 on every buildable gets '*', so those
// can be told apart only by the cells in their legend lines.
char Mark(size_t index) {
    static const std::string marks = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return index < marks.size() ? marks[index] : '*';
}

template <class G>
std::string RenderGrid(const G& grid, const char* title) {
    const auto recorded = grid.RecordedBuildables();
    const int32_t width = grid.GridWidth();
    const int32_t height = grid.GridHeight();
    std::string text = std::string(title) + ": " + std::to_string(width) + " x " + std::to_string(height) + " cells of " +
                       std::to_string(grid.CellSizeValue()) + " from " + grid.OriginPosition().ToString() + ", north (high z) up\n";
    std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), ' '));
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t z = 0; z < height; ++z) {
            const auto* cell = grid.EngineGrid().Cell(x, z);
            // Row 0 is printed first, so z is flipped: with a height of 10, z 9 lands in row 0 and
            // z 0 in row 9.
            char& at = rows[static_cast<size_t>(height - 1 - z)][static_cast<size_t>(x)];
            if (!cell) continue;
            // Occupied is tested before Usable, so a taken cell shows '#' whatever its zone; a
            // cell that is neither stays blank.
            if (cell->Occupied.Value())
                at = '#';
            else if (cell->Usable.Value())
                at = ZoneLetter(cell->AreaType());
        }
    }
    // Must follow the cell pass, since the marks replace the '#' of occupied cells. Where
    // rectangles overlap, the later buildable's mark stays.
    for (size_t i = 0; i < recorded.size(); ++i) {
        const CellRectangle& r = recorded[i].second;
        // Both ends are inclusive: minX 2 and maxX 4 cover three columns. Cells outside the grid
        // are skipped, as they have no place in the rows.
        for (int32_t x = r.minX; x <= r.maxX; ++x)
            for (int32_t z = r.minZ; z <= r.maxZ; ++z)
                if (x >= 0 && x < width && z >= 0 && z < height) rows[static_cast<size_t>(height - 1 - z)][static_cast<size_t>(x)] = Mark(i);
    }
    // Trailing blanks dropped, so the map reads in a terminal.
    for (std::string& row : rows) {
        // In a row of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
        // row is erased and an empty line remains.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + "\n";
    }
    for (size_t i = 0; i < recorded.size(); ++i) {
        const Buildable* buildable = recorded[i].first;
        const CellRectangle& r = recorded[i].second;
        const BuildableReads& reads = BuilderBuildableReads();
        text += std::string(1, Mark(i)) + " " + reads.buildableId(*buildable) + " at " + reads.position(*buildable).ToString() + ", cells " +
                std::to_string(r.minX) + ".." + std::to_string(r.maxX) + " x " + std::to_string(r.minZ) + ".." + std::to_string(r.maxZ) + "\n";
    }
    return text;
}

}  // namespace

std::string GridTextMap::Render(const TerminalGrid& grid) { return RenderGrid(grid, "Terminal"); }
std::string GridTextMap::Render(const ExteriorGrid& grid) { return RenderGrid(grid, "Airfield"); }

}  // namespace airport
