/*
 * Turns an area's zoned points into an engine grid of cells, then keeps that grid's occupied flags
 * in step with a list of records for the placed buildables. Fill must run first, because the other
 * methods rely on the engine grid and the bounds it sets. World positions become cell indices
 * through GetXZ, and footprints are laid out around that index. The flags tell whether a cell is
 * taken and the records tell by which buildable, so adding or removing a buildable changes both,
 * while a taxiway block sets flags alone. The concrete grids at the end create the engine grids
 * and their cells.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/scene/builder/BuildableReads.h"
#include "game/scene/builder/HeldBuildable.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/TerminalGrid.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/BuildableConfiguration.h"

namespace airport {

namespace {

constexpr const char* kWrongConfiguration = "Wrong buildable configuration: width and/or depth are not configured";
// How far, in world units, a point may lie from its cell's position on either axis before it
// counts as stray.
constexpr float kFlatTolerance = 0.01f;

std::string WrongConfigurationFor(const Buildable& buildable) {
    return "Wrong buildable configuration for " + BuilderBuildableReads().buildableId(buildable) + ": width and/or depth are not configured";
}

// The extents in world units along x and along z: a quarter-turned buildable swaps them.
std::pair<int32_t, int32_t> Extents(bool rotated, int width, int depth) { return rotated ? std::pair{depth, width} : std::pair{width, depth}; }

// Whether a corner of the rectangle lies strictly inside the square of half side t about (cx, cz).
bool AnyCornerInside(const CellRectangle& r, int32_t cx, int32_t cz, int32_t t) {
    // The comparison is strict, so corners on the edge do not count: with cx = 20 and t = 5,
    // columns 16 to 24 are inside, 15 and 25 are not. With t = 0 nothing is inside.
    auto inside = [&](int32_t x, int32_t z) { return cx - t < x && x < cx + t && cz - t < z && z < cz + t; };
    return inside(r.minX, r.minZ) || inside(r.maxX, r.maxZ) || inside(r.minX, r.maxZ) || inside(r.maxX, r.minZ);
}

// std::lround of a lattice offset: halves away from zero. Offsets below 2^22 in size are rounded
// here (the library call was a fifth of the airfield grid's build, some 180,000 points); the rest,
// and what is not a number, go to the library. Below 2^22 the truncation and the remainder are
// exact, so both give the same index.
int32_t RoundHalfAwayFromZero(float value) {
    // Written as a negated "less than" so that NaN, for which every comparison is false, also
    // takes the library path.
    if (!(std::fabs(value) < 4194304.0f)) return static_cast<int32_t>(std::lround(value));
    const int32_t whole = static_cast<int32_t>(value);
    // The remainder keeps the sign of the value: 2.5 gives 2 and 0.5, hence 3, while -2.5 gives -2
    // and -0.5, hence -3.
    const float rest = value - static_cast<float>(whole);
    return whole + (rest >= 0.5f ? 1 : rest <= -0.5f ? -1 : 0);
}

int32_t Floor32(float value) {
    // Converting a float outside the int32_t range is undefined in C++, so infinities, NaN and
    // anything beyond two thousand million become the lowest int32_t instead.
    if (!std::isfinite(value) || std::fabs(value) > 2.0e9f) return std::numeric_limits<int32_t>::min();
    // Floor, not truncation, so that positions just below the origin go to index -1: -0.5 gives
    // -1, where a plain cast would give 0.
    return static_cast<int32_t>(std::floor(value));
}

}  // namespace

// Only stores the input; the engine grid stays null until Fill runs. A cell size below 1 becomes
// 1, so the divisions by it elsewhere cannot divide by zero.
template <class T, class U>
Grid<T, U>::Grid(GridPoints gridPositionsAndAreas, float yPosition, int32_t cellSize)
    : _points(std::move(gridPositionsAndAreas)), _yPosition(yPosition), _cellSize(cellSize < 1 ? 1 : cellSize) {}

template <class T, class U>
Grid<T, U>::~Grid() = default;

// Takes the bounding box of the points, derives origin and size from it, then creates the engine
// grid and its cells. It calls pure virtual methods, which is why the concrete constructor has to
// call it: during the base constructor the derived overrides are not yet in effect.
template <class T, class U>
void Grid<T, U>::Fill() {
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    float maxX = -std::numeric_limits<float>::max();
    float maxZ = -std::numeric_limits<float>::max();
    for (const auto& [point, type] : _points) {
        minX = std::min(minX, point.x);
        minZ = std::min(minZ, point.z);
        maxX = std::max(maxX, point.x);
        maxZ = std::max(maxZ, point.z);
    }
    if (_points.empty()) {
        // A grid needs a point: without one it has no cell, and every footprint is off it.
        engine::Debug::LogError("[Grid] The area gave no grid point: its grid has no cell");
        minX = maxX = minZ = maxZ = 0.0f;
    }
    _originPosition = engine::Vector3(minX, _yPosition, minZ);
    // Without points both dimensions stay 0, so every bounds test fails and the cell loops do
    // nothing.
    if (!_points.empty()) {
        // The 1 counts the cell at the far end: points from z = -10 to z = 10 with cell size 2
        // give 20 / 2 + 1 = 11 rows.
        _gridHeight = static_cast<int32_t>(maxZ - minZ) / _cellSize + 1;
        _gridWidth = static_cast<int32_t>(maxX - minX) / _cellSize + 1;
    }
    // The concrete grids pass the origin and dimensions set above to the engine grid, so this has
    // to follow them, and AddGridCells needs the engine grid to put its cells into.
    _engineGrid = CreateEngineGrid();
    _gridPlane = Plane::Through(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f, _yPosition, 0.0f));
    AddGridCells();
}

template <class T, class U>
void Grid<T, U>::AddGridCells() {
    // Each point goes to the cell of its own lattice index, so that one stray or repeated point
    // only loses itself; a cell that no point names belongs to no zone.
    std::vector<AreaType> types(static_cast<size_t>(_gridWidth) * static_cast<size_t>(_gridHeight), AreaType::None);
    // Kept apart from the types because a point may itself carry AreaType::None: such a cell is
    // left usable, while one that no point names is tagged as not usable.
    std::vector<unsigned char> named(types.size(), 0);
    int32_t stray = 0;
    int32_t repeated = 0;
    for (const auto& [point, type] : _points) {
        const float fx = (point.x - _originPosition.x) / static_cast<float>(_cellSize);
        const float fz = (point.z - _originPosition.z) / static_cast<float>(_cellSize);
        const int32_t x = RoundHalfAwayFromZero(fx);
        const int32_t z = RoundHalfAwayFromZero(fz);
        // Converting the index back shows whether the point really lies on the lattice. With
        // origin -10 and cell size 2, a point at x = 3 gives 6.5, rounded to 7, whose cell is at x
        // = 4: one unit off, so the point is stray.
        const engine::Vector3 cell = GetWorldPosition(x, z);
        if (x < 0 || x >= _gridWidth || z < 0 || z >= _gridHeight || std::fabs(cell.x - point.x) >= kFlatTolerance ||
            std::fabs(cell.z - point.z) >= kFlatTolerance) {
            ++stray;
            continue;
        }
        // Cells are stored column after column: with a height of 5, cell (2, 3) has index 2 * 5 +
        // 3 = 13. The lookup in the cell loop below must use the same formula.
        const size_t index = static_cast<size_t>(x) * static_cast<size_t>(_gridHeight) + static_cast<size_t>(z);
        // The first point to name a cell decides its zone; later ones are only counted.
        if (named[index]) {
            ++repeated;
            continue;
        }
        named[index] = 1;
        types[index] = type;
    }
    if (stray > 0 || repeated > 0)
        engine::Debug::LogError("[Grid] Ignored " + std::to_string(stray) + " grid points off the lattice and " + std::to_string(repeated) +
                                " repeated grid points");
    for (int32_t x = 0; x < _gridWidth; ++x) {
        for (int32_t z = 0; z < _gridHeight; ++z) {
            // The local position's x and z count cells, not world units, so cell (3, 4) gets 3 and
            // 4 whatever the cell size.
            U* cell = CreateEngineGridCell(x, z, engine::Vector3(static_cast<float>(x), _yPosition, static_cast<float>(z)));
            if (!cell) continue;
            const size_t index = static_cast<size_t>(x) * static_cast<size_t>(_gridHeight) + static_cast<size_t>(z);
            if (named[index])
                cell->SetAreaType(types[index]);
            else
                TagCellAsNotUsable(*cell);
        }
    }
}

template <class T, class U>
void Grid<T, U>::TagCellAsNotUsable(U& cell) {
    cell.Usable.SetValue(false);
    cell.SetAreaType(AreaType::None);
}

template <class T, class U>
const IEngineGrid& Grid<T, U>::EngineGridInterface() const {
    return *_engineGrid;
}

// The single way from a world position to a cell index here, left to the engine grid so that both
// sides agree. The index may lie off the grid; callers check it before using it.
template <class T, class U>
void Grid<T, U>::GetXZ(engine::Vector3 position, int32_t& x, int32_t& z) const {
    _engineGrid->GetXZ(position, x, z);
}

// Gives the position that belongs to a cell index, at ground height, with no bounds check. With
// origin x = -10 and cell size 2, column 3 lies at -10 + 3 * 2 = -4.
template <class T, class U>
engine::Vector3 Grid<T, U>::GetWorldPosition(int x, int z) const {
    return {_originPosition.x + static_cast<float>(x) * static_cast<float>(_cellSize), _originPosition.y,
            _originPosition.z + static_cast<float>(z) * static_cast<float>(_cellSize)};
}

template <class T, class U>
engine::Vector3 Grid<T, U>::ConvertPointToGridCoordinates(engine::Vector3 pointToConvert) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(pointToConvert, x, z);
    return GetWorldPosition(x, z);
}

// Takes the snap point at or below the position on both axes, in steps of cell size times snap
// coefficient. With a step of 4, an offset of 7.5 from the origin snaps to 4 and one of -0.5 to
// -4, so the result may lie off the grid; nothing is clamped here.
template <class T, class U>
engine::Vector3 Grid<T, U>::GetNearestCellOnGrid(engine::Vector3 objectPosition) const {
    const int32_t step = _cellSize * SnapCoefficient();
    const float s = static_cast<float>(step);
    const int32_t i = Floor32((objectPosition.x - _originPosition.x) / s);
    const int32_t k = Floor32((objectPosition.z - _originPosition.z) / s);
    return {_originPosition.x + s * static_cast<float>(i), _originPosition.y, _originPosition.z + s * static_cast<float>(k)};
}

template <class T, class U>
bool Grid<T, U>::PositionIsOnGrid(engine::Vector3 position) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(position, x, z);
    return x >= 0 && x < _gridWidth && z >= 0 && z < _gridHeight;
}

template <class T, class U>
bool Grid<T, U>::CellIsOccupied(engine::Vector3 position) const {
    return _engineGrid->CellIsOccupied(position);
}

template <class T, class U>
void Grid<T, U>::SetGridCellIsOccupied(int32_t x, int32_t y, bool occupied) {
    U* cell = _engineGrid->Cell(x, y);
    if (!_engineGrid->Contains(x, y))
        throw std::out_of_range("Index was outside the bounds of the array: [" + std::to_string(x) + ", " + std::to_string(y) + "]");
    // An index on the grid can still have no cell, as AddGridCells passes over any that could not
    // be created; the call then does nothing.
    if (cell) cell->Occupied.SetValue(occupied);
}

template <class T, class U>
bool Grid<T, U>::CellIsOnGridAndOccupied(const Ray& cursorRay) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(_gridPlane.LineIntersection(cursorRay), x, z);
    // The ray can meet the ground plane outside the area, so the index is checked before the flag
    // is read.
    if (!_engineGrid->Contains(x, z)) return false;
    return _engineGrid->CellIsOccupied(x, z);
}

template <class T, class U>
Buildable* Grid<T, U>::RayCastInsideBuildable(const Ray& cursorRay) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(_gridPlane.LineIntersection(cursorRay), x, z);
    return GetBuildableAtCell(x, z);
}

// Walks the records in slot order and passes over those whose buildable no longer exists. Cells
// taken only by a taxiway block have no record, so an occupied cell can still give null.
template <class T, class U>
Buildable* Grid<T, U>::GetBuildableAtCell(int32_t cellX, int32_t cellY) const {
    for (const Record& record : _buildableCorners)
        if (record.used && record.covered.Contains(cellX, cellY))
            if (Buildable* buildable = record.buildable.Get()) return buildable;
    return nullptr;
}

template <class T, class U>
std::vector<Buildable*> Grid<T, U>::GetBuildablesAtCell(int32_t cellX, int32_t cellY) const {
    std::vector<Buildable*> found;
    for (const Record& record : _buildableCorners)
        if (record.used && record.covered.Contains(cellX, cellY))
            if (Buildable* buildable = record.buildable.Get()) found.push_back(buildable);
    return found;
}

template <class T, class U>
bool Grid<T, U>::WorksiteOccupyPosition(engine::Vector3 worldPosition) const {
    if (!CellIsOccupied(worldPosition)) return false;
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(worldPosition, x, z);
    // Only the first recorded buildable of the cell is asked about, and isWorksite receives null
    // when the occupied cell has no record.
    return BuilderBuildableReads().isWorksite(GetBuildableAtCell(x, z));
}

// Compares addresses only and never reads the buildable, so a record is still found after its
// buildable was destroyed, until RemoveBuildableFromGrid frees it.
template <class T, class U>
typename Grid<T, U>::Record* Grid<T, U>::FindRecord(const Buildable* buildable) {
    for (Record& record : _buildableCorners)
        if (record.used && record.key == buildable) return &record;
    return nullptr;
}

template <class T, class U>
const typename Grid<T, U>::Record* Grid<T, U>::FindRecord(const Buildable* buildable) const {
    for (const Record& record : _buildableCorners)
        if (record.used && record.key == buildable) return &record;
    return nullptr;
}

template <class T, class U>
bool Grid<T, U>::RecordedRectangle(const Buildable* buildable, CellRectangle& rectangle) const {
    const Record* record = FindRecord(buildable);
    if (!record) return false;
    rectangle = record->covered;
    return true;
}

template <class T, class U>
std::vector<std::pair<Buildable*, CellRectangle>> Grid<T, U>::RecordedBuildables() const {
    std::vector<std::pair<Buildable*, CellRectangle>> recorded;
    for (const Record& record : _buildableCorners)
        if (record.used)
            if (Buildable* buildable = record.buildable.Get()) recorded.emplace_back(buildable, record.covered);
    return recorded;
}

// Lays the footprint around the position's cell and fails at the first cell that is off the grid
// or occupied. It changes no flag. A buildable already on the grid blocks itself, so it must be
// taken off before its own place is tested.
template <class T, class U>
bool Grid<T, U>::BuildableIsPlaceable(engine::Vector3 buildablePosition, bool isBuildableRotated, int buildableWidth, int buildableDepth) {
    // A zero extent is logged and answered with true; there is no cell to test.
    if (buildableWidth == 0 || buildableDepth == 0) {
        engine::Debug::LogError(kWrongConfiguration);
        return true;
    }
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(buildablePosition, x, z);
    const auto [a, b] = Extents(isBuildableRotated, buildableWidth, buildableDepth);
    if (a / _cellSize < 1) return true;
    const int32_t columns = a / _cellSize;
    const int32_t rows = b / _cellSize;
    for (int32_t i = 0; i < columns; ++i) {
        for (int32_t j = 0; j < rows; ++j) {
            // On the terminal, an extent of 4 centred on x = 10 covers 10 - 2 = 8 to 11, and an
            // extent of 3 covers 9 to 11. The sum is done in 64 bits, so an extreme index cannot
            // overflow on its way to the bounds test.
            const int64_t cx = int64_t{x} + i - a / (2 * _cellSize);
            const int64_t cz = int64_t{z} + j - b / (2 * _cellSize);
            if (cx < 0 || cx >= _gridWidth || cz < 0 || cz >= _gridHeight) {
                // A footprint partly off the grid cannot be placed: the part off it would stand
                // on no cell and could never be found or freed.
                DebugUtils::ReportIssue(NewGridIndexOutOfBoundException(DebugUtils::CreateDebugMessage(NewGridIndexOutOfBoundException::PlaceabilityReason(
                    GridKindWord(), buildablePosition.ToString(), isBuildableRotated, buildableWidth, buildableDepth))));
                return false;
            }
            if (_engineGrid->CellIsOccupied(static_cast<int32_t>(cx), static_cast<int32_t>(cz))) return false;
        }
    }
    return true;
}

// Marks the footprint's cells as occupied and records the buildable with its rectangles. The
// position is read from the buildable itself, so it must stand at its final place before this
// call. A refusal is reported, not thrown, and leaves flags and records unchanged.
template <class T, class U>
void Grid<T, U>::AddBuildableToGrid(Buildable* buildable, bool isBuildableRotated, int buildableWidth, int buildableDepth) {
    if (!buildable) return;
    if (buildableWidth == 0 || buildableDepth == 0) {
        engine::Debug::LogError(WrongConfigurationFor(*buildable));
        return;
    }
    const BuildableReads& reads = BuilderBuildableReads();
    const engine::Vector3 position = reads.position(*buildable);
    // Wraps the cause in one out-of-bounds report naming the buildable, its position and its
    // rotation; both refusals below use it.
    auto report = [&](std::exception_ptr inner) {
        DebugUtils::ReportIssue(NewGridIndexOutOfBoundException(
            DebugUtils::CreateDebugMessage(NewGridIndexOutOfBoundException::OutsideGridReason(reads.buildableId(*buildable), position.ToString(), isBuildableRotated)),
            inner));
    };
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(position, x, z);
    const auto [a, b] = Extents(isBuildableRotated, buildableWidth, buildableDepth);
    const int32_t columns = a / _cellSize;
    const int32_t rows = b / _cellSize;
    // Lowest column and row of the footprint. On the airfield an extent of 8 makes 4 columns and
    // is shifted by 8 / 4 = 2, so a centre at x = 10 covers columns 8 to 11.
    const int64_t lowX = int64_t{x} - a / (2 * _cellSize);
    const int64_t lowZ = int64_t{z} - b / (2 * _cellSize);
    // Every cell is checked before any is set, so a refused buildable leaves no cell taken.
    if (FindRecord(buildable)) {
        report(std::make_exception_ptr(std::invalid_argument("An item with the same key has already been added.")));
        return;
    }
    // An extent smaller than one cell gives no column or row, so there is nothing to check or
    // mark. The buildable is still recorded, with a rectangle whose maximum is below its minimum
    // and which therefore contains no cell.
    if (columns > 0 && rows > 0 && (lowX < 0 || lowZ < 0 || lowX + columns > _gridWidth || lowZ + rows > _gridHeight)) {
        report(std::make_exception_ptr(std::out_of_range("Index was outside the bounds of the array.")));
        return;
    }
    for (int32_t i = 0; i < columns; ++i)
        for (int32_t j = 0; j < rows; ++j) SetGridCellIsOccupied(static_cast<int32_t>(lowX + i), static_cast<int32_t>(lowZ + j), true);
    Record record;
    // The raw key serves for matching in FindRecord and in removal; the reference is what searches
    // go through, so that they skip a buildable that is gone.
    record.key = buildable;
    record.buildable = reads.handle(buildable);
    record.used = true;
    // The covered cells; the area-of-effect test keeps the wider rectangle (one more cell on the
    // high side of an even span), so what a depot covers in stored airports stays as it was.
    record.covered = {static_cast<int32_t>(lowX), static_cast<int32_t>(lowX + columns - 1), static_cast<int32_t>(lowZ),
                      static_cast<int32_t>(lowZ + rows - 1)};
    record.aoe = AoeRectangle(position, isBuildableRotated, buildableWidth, buildableDepth);
    // A freed slot is used again before the list grows. Searches run in slot order, so a buildable
    // put into an early slot is found ahead of those in later ones.
    if (!_freedSlots.empty()) {
        _buildableCorners[_freedSlots.back()] = std::move(record);
        _freedSlots.pop_back();
    } else {
        _buildableCorners.push_back(std::move(record));
    }
}

// Frees the cells around the buildable's present position, not those of its recorded rectangle. It
// must therefore be called before the buildable moves or turns, with the same rotation and size as
// when it was added; otherwise the old cells stay occupied.
template <class T, class U>
void Grid<T, U>::RemoveBuildableFromGrid(Buildable* buildable, bool isBuildableRotated, int buildableWidth, int buildableDepth) {
    if (!buildable) return;
    if (buildableWidth == 0 || buildableDepth == 0) {
        engine::Debug::LogError(WrongConfigurationFor(*buildable));
        return;
    }
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(BuilderBuildableReads().position(*buildable), x, z);
    const auto [a, b] = Extents(isBuildableRotated, buildableWidth, buildableDepth);
    for (int32_t i = 0; i < a / _cellSize; ++i) {
        for (int32_t j = 0; j < b / _cellSize; ++j) {
            const int64_t cx = int64_t{x} + i - a / (2 * _cellSize);
            const int64_t cz = int64_t{z} + j - b / (2 * _cellSize);
            // Cells off the grid were never set.
            if (cx >= 0 && cx < _gridWidth && cz >= 0 && cz < _gridHeight) SetGridCellIsOccupied(static_cast<int32_t>(cx), static_cast<int32_t>(cz), false);
        }
    }
    for (size_t slot = 0; slot < _buildableCorners.size(); ++slot) {
        Record& record = _buildableCorners[slot];
        if (record.used && record.key == buildable) {
            // Emptied in place, not erased, so the other records keep their slots and the indices
            // in _freedSlots stay valid.
            record = Record{};
            _freedSlots.push_back(slot);
            break;
        }
    }
}

// Sets occupied flags only and makes no record, so the block is not found by the buildable
// searches. The size is already given along x and z, with no rotation to apply, and its fraction
// is cut off before the division into cells.
template <class T, class U>
void Grid<T, U>::AddTaxiwayBlockToGrid(engine::Vector3 blockPosition, engine::Vector2 blockSize) {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(blockPosition, x, z);
    const int32_t a = static_cast<int32_t>(blockSize.x);
    const int32_t b = static_cast<int32_t>(blockSize.y);
    for (int32_t i = 0; i < a / _cellSize; ++i) {
        for (int32_t j = 0; j < b / _cellSize; ++j) {
            const int64_t cx = int64_t{x} + i - a / (2 * _cellSize);
            const int64_t cz = int64_t{z} + j - b / (2 * _cellSize);
            // A block reaching past the airfield takes only the cells on it.
            if (cx >= 0 && cx < _gridWidth && cz >= 0 && cz < _gridHeight) SetGridCellIsOccupied(static_cast<int32_t>(cx), static_cast<int32_t>(cz), true);
        }
    }
}

// Moves the buildable's position just far enough for its footprint to fit on the grid, each axis
// on its own. An axis that already fits keeps its exact value, unsnapped, and the height is never
// changed.
template <class T, class U>
engine::Vector3 Grid<T, U>::ClampBuildableToGrid(const Buildable& buildable) const {
    const BuildableReads& reads = BuilderBuildableReads();
    const engine::Vector3 p = reads.position(buildable);
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(p, x, z);
    const auto [a, b] = Extents(reads.isPerpendicular(buildable), reads.width(buildable), reads.depth(buildable));
    const int32_t hx = a / (2 * _cellSize);
    const int32_t hz = b / (2 * _cellSize);
    // The highest centre whose footprint still ends on the grid's last cell.
    const int32_t maxX = _gridWidth - a / _cellSize + hx;
    // With 20 rows of size 1 and an extent of 4, hz is 2 and the limit is 20 - 4 + 2 = 18, whose
    // footprint covers rows 16 to 19. A centre at row 1 would start at -1 and moves to row 2.
    const int32_t maxZ = _gridHeight - b / _cellSize + hz;
    engine::Vector3 result = p;
    if (x - hx < 0) result.x = _originPosition.x + static_cast<float>(hx * _cellSize);
    if (x > maxX) result.x = _originPosition.x + static_cast<float>(maxX * _cellSize);
    if (z - hz < 0) result.z = _originPosition.z + static_cast<float>(hz * _cellSize);
    if (z > maxZ) result.z = _originPosition.z + static_cast<float>(maxZ * _cellSize);
    return result;
}

// Collects the live recorded buildables with a corner of their wider rectangle inside the square
// around the position, leaving out the one that has the effect.
template <class T, class U>
std::vector<Buildable*> Grid<T, U>::BuildablesInAreaOfEffect(const Buildable* buildableWithAoe, engine::Vector3 position, float aoeRadius) const {
    std::vector<Buildable*> found;
    int32_t cx = 0;
    int32_t cz = 0;
    GetXZ(position, cx, cz);
    // Half the radius, as a whole number of cells: a radius of 10 reaches 5 and one of 7.9 is cut
    // to 7 and reaches 3.
    const int32_t t = static_cast<int32_t>(aoeRadius) / 2;
    for (const Record& record : _buildableCorners) {
        if (!record.used || record.key == buildableWithAoe) continue;
        Buildable* buildable = record.buildable.Get();
        if (!buildable) continue;
        if (AnyCornerInside(record.aoe, cx, cz, t)) found.push_back(buildable);
    }
    return found;
}

template <class T, class U>
CellRectangle Grid<T, U>::AoeRectangle(engine::Vector3 position, bool isBuildableRotated, int buildableWidth, int buildableDepth) const {
    int32_t x = 0;
    int32_t z = 0;
    GetXZ(position, x, z);
    const auto [a, b] = Extents(isBuildableRotated, buildableWidth, buildableDepth);
    // Both ends use the same half, so an extent of 4 on the terminal centred on x = 10 gives 8 to
    // 12, one column more than the covered 8 to 11. An odd extent of 3 gives 9 to 11, the same as
    // covered.
    return {x - a / (2 * _cellSize), x + a / (2 * _cellSize), z - b / (2 * _cellSize), z + b / (2 * _cellSize)};
}

template <class T, class U>
bool Grid<T, U>::BuildablesInAoEContains(Buildable* buildableWithAoe, Buildable* buildableToCheck, engine::Vector3 buildableWithAoePosition,
                                         float aoeRadius) {
    if (!buildableToCheck || buildableToCheck == buildableWithAoe) return false;
    // The buildable held to be placed or moved is off the grid (it leaves it when picked up):
    // its footprint where it stands now, as it would be recorded there.
    if (!FindRecord(buildableToCheck) && buildableToCheck == HeldBuildable::Get()) {
        int32_t cx = 0;
        int32_t cz = 0;
        GetXZ(buildableWithAoePosition, cx, cz);
        const BuildableReads& reads = BuilderBuildableReads();
        const CellRectangle held = AoeRectangle(reads.position(*buildableToCheck), reads.isPerpendicular(*buildableToCheck),
                                                reads.width(*buildableToCheck), reads.depth(*buildableToCheck));
        return AnyCornerInside(held, cx, cz, static_cast<int32_t>(aoeRadius) / 2);
    }
    const std::vector<Buildable*> found = BuildablesInAreaOfEffect(buildableWithAoe, buildableWithAoePosition, aoeRadius);
    return std::find(found.begin(), found.end(), buildableToCheck) != found.end();
}

// Outlines the buildables in range that the given one depends on and takes the outline off those
// that left. _previousDependentBuildablesInAoE carries the outlined ones from call to call, so the
// state belongs to the grid and not to one buildable.
template <class T, class U>
void Grid<T, U>::ShowBuildablesInAreaOfEffect(Buildable* buildableWithAoe, engine::Vector3 buildableWithAoePosition, float aoeRadius) {
    if (!buildableWithAoe) return;
    const BuildableReads& reads = BuilderBuildableReads();
    auto& remembered = _previousDependentBuildablesInAoE;
    // Dead references go first, so that the size comparison below counts live buildables only.
    remembered.erase(std::remove_if(remembered.begin(), remembered.end(), [](const engine::Ref<Buildable>& b) { return !b; }), remembered.end());
    const std::vector<Buildable*> found = BuildablesInAreaOfEffect(buildableWithAoe, buildableWithAoePosition, aoeRadius);
    if (found.size() < remembered.size()) {
        // A buildable can be remembered more than once, since calls that skip this branch append
        // it again; this list makes sure its outline is hidden just once.
        std::vector<Buildable*> hidden;
        for (const engine::Ref<Buildable>& ref : remembered) {
            Buildable* buildable = ref.Get();
            if (!buildable || std::find(hidden.begin(), hidden.end(), buildable) != hidden.end()) continue;
            if (found.empty() || std::find(found.begin(), found.end(), buildable) == found.end()) {
                reads.hideAoeOutline(*buildable);
                hidden.push_back(buildable);
            }
        }
        // Those still in range are not lost: the loop below remembers and outlines them again from
        // the found list.
        remembered.clear();
        if (found.empty()) return;
    }
    const std::vector<std::string>& dependencies = reads.aoeDependencies(*buildableWithAoe);
    for (Buildable* buildable : found) {
        // Range alone is not enough: only buildables whose id is among the dependencies are
        // outlined and remembered, so the remembered list can be shorter than the found one.
        if (std::find(dependencies.begin(), dependencies.end(), reads.buildableId(*buildable)) == dependencies.end()) continue;
        remembered.push_back(reads.handle(buildable));
        reads.showAoeOutline(*buildable);
    }
}

// The member definitions are visible only in this source, so a grid of another cell type needs its
// own line here, or its users will not link.
template class Grid<EngineTerminalGrid, EngineTerminalGridCell>;
template class Grid<EngineExteriorGrid, EngineExteriorGridCell>;

// ---- The concrete grids ----

TerminalGrid::TerminalGrid(GridPoints gridPositionsAndAreas, float yPosition, int32_t cellSize)
    : Grid(std::move(gridPositionsAndAreas), yPosition, cellSize) {
    // Has to come before SetGateAreaCenter, because EngineGrid() dereferences the engine grid that
    // Fill creates and the zones are only set on its cells there.
    Fill();
    EngineGrid().SetGateAreaCenter();
}

std::unique_ptr<EngineTerminalGrid> TerminalGrid::CreateEngineGrid() {
    return std::make_unique<EngineTerminalGrid>(OriginPosition(), GridWidth(), GridHeight(), CellSizeValue());
}

EngineTerminalGridCell* TerminalGrid::CreateEngineGridCell(int32_t x, int32_t z, engine::Vector3 localGridPosition) {
    return EngineGrid().AddCell(x, z, localGridPosition);
}

ExteriorGrid::ExteriorGrid(GridPoints gridPositionsAndAreas, float yPosition, int32_t cellSize)
    : Grid(std::move(gridPositionsAndAreas), yPosition, cellSize) {
    Fill();
}

std::unique_ptr<EngineExteriorGrid> ExteriorGrid::CreateEngineGrid() {
    return std::make_unique<EngineExteriorGrid>(OriginPosition(), GridWidth(), GridHeight(), CellSizeValue());
}

EngineExteriorGridCell* ExteriorGrid::CreateEngineGridCell(int32_t x, int32_t z, engine::Vector3 localGridPosition) {
    return EngineGrid().AddCell(x, z, localGridPosition);
}

std::vector<Buildable*> ExteriorGrid::GetTaxiwayExpansionObstaclesOnGrid(const std::vector<std::pair<engine::Vector3, engine::Vector2>>& blocks) const {
    std::vector<Buildable*> obstacles;
    const int32_t c = CellSizeValue();
    for (const auto& [position, size] : blocks) {
        int32_t x = 0;
        int32_t z = 0;
        EngineGrid().GetXZ(position, x, z);
        bool found = false;
        // The division is in floating point, so a cell that is only partly covered counts as well:
        // a size of 5 with cell size 2 gives 2.5 and visits i = 0, 1 and 2, where a whole-number
        // division would stop after two.
        for (int32_t i = 0; !found && size.x / static_cast<float>(c) > static_cast<float>(i); ++i) {
            for (int32_t j = 0; !found && size.y / static_cast<float>(c) > static_cast<float>(j); ++j) {
                const int32_t cx = x + i - static_cast<int32_t>(size.x) / (2 * c);
                const int32_t cz = z + j - static_cast<int32_t>(size.y) / (2 * c);
                if (!EngineGrid().Contains(cx, cz) || !EngineGrid().CellIsOccupied(cx, cz)) continue;
                // Not only the first buildable of the cell: the runway or the taxiway, which no
                // expansion moves, may cover it before the obstacle does.
                for (Buildable* buildable : GetBuildablesAtCell(cx, cz)) {
                    // A buildable listed by an earlier block does not count as this block's find,
                    // so the search goes on and may still add another one, and the result holds no
                    // duplicates.
                    if (std::find(obstacles.begin(), obstacles.end(), buildable) != obstacles.end()) continue;
                    const BuildableConfiguration* configuration = BuilderBuildableReads().configuration(*buildable);
                    // A buildable without a configuration is not skipped; it is listed as an
                    // obstacle.
                    if (configuration && configuration->Uneditable()) continue;
                    obstacles.push_back(buildable);
                    // The break leaves only the innermost loop; the flag is what ends both cell
                    // loops and moves on to the next block.
                    found = true;
                    break;
                }
            }
        }
    }
    return obstacles;
}

}  // namespace airport
