/*
 * Stores a grid's cells in one flat array of optional slots and converts between world positions
 * and cell indices. AddCell fills a slot; the lookups then return a pointer into the array, or
 * null for a slot that is outside the grid or still empty. World positions go through GetXZ, which
 * rounds to the nearest index, before they reach the index-based methods.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/data/tinkerholt/Numbers.h"
#include "game/simulation/core/EngineExteriorGrid.h"
#include "game/simulation/core/EngineTerminalGrid.h"

namespace airport {

namespace {

// Nearest index of an offset in cells, halves away from zero; INT32_MIN when it cannot be one.
int32_t NearestIndex(float offset, int32_t cellSize) {
    const float cells = offset / static_cast<float>(cellSize);
    // The limit lies below the largest int32_t (2147483647), so the rounding that follows cannot
    // overflow; NaN and infinity are caught here too.
    if (!std::isfinite(cells) || std::fabs(cells) > 2.0e9f) return std::numeric_limits<int32_t>::min();
    return Tinkerholt::Extensions::Numbers::ReallyRoundToInt(cells);
}

}  // namespace

// The given position counts x and z in cells, while y is already a world height: with a cell size
// of 2, (3, 0, 4) becomes (6, 0, 8).
EngineGridCell::EngineGridCell(const IEngineGrid& grid, engine::Vector3 position)
    : EngineObject(position),
      _grid(&grid),
      _scaledPosition(position.x * static_cast<float>(grid.CellSize()), position.y, position.z * static_cast<float>(grid.CellSize())) {}

engine::Vector3 EngineGridCell::WorldPosition() const { return _grid->Origin() + _scaledPosition; }

template <class T>
EngineGrid<T>::EngineGrid(engine::Vector3 origin, int32_t width, int32_t height, int32_t cellSize)
    : _origin(origin), _cellSize(cellSize < 1 ? 1 : cellSize), _width(width < 0 ? 0 : width), _height(height < 0 ? 0 : height) {
    // Widened before multiplying, so a large grid cannot overflow 32 bits. Each slot starts empty.
    _cells.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
}

template <class T>
EngineGrid<T>::~EngineGrid() = default;

template <class T>
T* EngineGrid<T>::Cell(int32_t x, int32_t z) const {
    if (!Contains(x, z)) return nullptr;
    // Cells of one x lie next to each other: with a height of 4, cell (2, 1) is at 2 * 4 + 1 = 9.
    const std::optional<T>& slot = _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(z)];
    return slot ? const_cast<T*>(&*slot) : nullptr;
}

template <class T>
bool EngineGrid<T>::CellIsOccupied(int32_t x, int32_t y) const {
    // Indices outside the grid throw here, whereas the overload for world positions tests the
    // bounds first and answers false.
    if (!Contains(x, y))
        throw std::out_of_range("Index was outside the bounds of the array: [" + std::to_string(x) + ", " + std::to_string(y) + "]");
    const T* cell = Cell(x, y);
    return cell && cell->Occupied.Value();
}

template <class T>
bool EngineGrid<T>::CellIsOccupied(engine::Vector3 worldPosition) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(worldPosition, x, z);
    return Contains(x, z) && CellIsOccupied(x, z);
}

template <class T>
void EngineGrid<T>::GetXZ(engine::Vector3 worldPosition, int32_t& x, int32_t& z) const {
    x = NearestIndex(worldPosition.x - _origin.x, _cellSize);
    z = NearestIndex(worldPosition.z - _origin.z, _cellSize);
}

template <class T>
T* EngineGrid<T>::AddCell(int32_t x, int32_t z, engine::Vector3 position) {
    if (!Contains(x, z)) return nullptr;
    std::optional<T>& slot = _cells[static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(z)];
    // A filled slot keeps its cell, and the new position is then ignored.
    if (!slot) slot.emplace(*this, position);
    return &*slot;
}

template <class T>
T* EngineGrid<T>::GetCell(engine::Vector3 worldPosition) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(worldPosition, x, z);
    return Cell(x, z);
}

template class EngineGrid<EngineTerminalGridCell>;
template class EngineGrid<EngineExteriorGridCell>;

}  // namespace airport
