/*
 * Measures an area's zones, places the area at their box's corner, and fills a placement grid with
 * the points inside each zone. InitAreas runs these steps in order; the subclasses supply the cell
 * size, the ground height, the grid type and its slot in GridManager. The area owns the grid and
 * GridManager holds only a raw pointer, so OnDestroy must withdraw it before the unique_ptr frees
 * it.
 */
#include "game/scene/builder/AirportArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/scene/builder/GridArea.h"
#include "game/scene/builder/GridManager.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace airport {

namespace {

// Truncation toward zero, as a float-to-int conversion does; saturated far off.
int32_t Truncate(float value) {
    // Converting NaN, an infinity or a value outside int32_t is undefined in C++, so these are
    // caught first. In range, 2.7 gives 2 and -2.7 gives -2.
    if (!std::isfinite(value)) return 0;
    if (value >= 2.0e9f) return 2'000'000'000;
    if (value <= -2.0e9f) return -2'000'000'000;
    return static_cast<int32_t>(value);
}

}  // namespace

template <class T>
void AirportArea<T>::OnDestroy() {
    if (_grid) RemoveGridFromGridManager();
}

template <class T>
void AirportArea<T>::InitAreas() {
    // A second run would shift the area again and replace the published grid.
    if (_initialized) return;
    _initialized = true;
    ComputeLocalBounds();
    GenerateGridPoints();
}

template <class T>
void AirportArea<T>::ComputeLocalBounds() {
    engine::Transform* at = transform();
    const engine::Quaternion rotation = at->Rotation();
    // The box is measured with the area unrotated; the rotation is put back afterwards and turns
    // the centre offset.
    at->SetRotation(engine::Quaternion::identity());
    const engine::Vector3 position = at->Position();
    // The box always holds the area's own position.
    engine::Vector3 low = position;
    engine::Vector3 high = position;
    for (const GridArea* area : _areas) {
        if (!engine::IsAlive(area)) continue;
        const engine::Vector3 centre = area->transform()->Position();
        const engine::Vector3 scale = area->transform()->LocalScale();
        // The absolute value keeps a mirrored zone's half extents positive. Zones count as flat,
        // so height comes from their centres alone.
        const engine::Vector3 half(std::fabs(scale.x) * 0.5f, 0.0f, std::fabs(scale.z) * 0.5f);
        low = engine::Vector3(std::min(low.x, centre.x - half.x), std::min(low.y, centre.y), std::min(low.z, centre.z - half.z));
        high = engine::Vector3(std::max(high.x, centre.x + half.x), std::max(high.y, centre.y), std::max(high.z, centre.z + half.z));
    }
    // With no rotation, an area at (5, 0, 5) and one zone centred on (10, 0, 5) scaled 20 by 10
    // give a size of (20, 0, 10) and a centre offset of (5, 0, 0); the area then moves to (0,
    // 0.15, 0).
    _boundsSize = high - low;
    _boundsCenter = (low + high) * 0.5f - position;
    at->SetRotation(rotation);
    const engine::Vector3 p = at->Position() + rotation * _boundsCenter;
    at->SetPosition(engine::Vector3(p.x - _boundsSize.x * 0.5f, p.y + 0.15f, p.z - _boundsSize.z * 0.5f));
}

template <class T>
void AirportArea<T>::GenerateGridPoints() {
    _positionsAndAreas.clear();
    const float step = static_cast<float>(CellSize());
    struct Span {
        float minX, maxX, minZ, maxZ;
    };
    auto spanOf = [](const GridArea& area) {
        const engine::Vector3 centre = area.transform()->Position();
        const engine::Vector3 scale = area.transform()->LocalScale();
        return Span{centre.x - scale.x * 0.5f, centre.x + scale.x * 0.5f, centre.z - scale.z * 0.5f, centre.z + scale.z * 0.5f};
    };
    // Counted first by the same steps, so that the airfield's some hundred thousand points are
    // written once into memory of their own, not copied through every doubling of the list.
    size_t count = 0;
    for (const GridArea* area : _areas) {
        if (!engine::IsAlive(area)) continue;
        const Span span = spanOf(*area);
        size_t columns = 0, rows = 0;
        // The start is cut to a whole number and the end is excluded: from -2.6 to 3 with a step
        // of 2, the columns are -2, 0 and 2.
        for (float x = static_cast<float>(Truncate(span.minX)); x < span.maxX; x += step) ++columns;
        for (float z = static_cast<float>(Truncate(span.minZ)); z < span.maxZ; z += step) ++rows;
        count += columns * rows;
    }
    _positionsAndAreas.reserve(count);
    for (const GridArea* area : _areas) {
        if (!engine::IsAlive(area)) continue;
        const AreaType type = area->AreaType();
        const Span span = spanOf(*area);
        // Keep these bounds equal to the counting loops'; a mismatch would only spoil the
        // reservation, not the points. Where zones overlap, a shared point is listed once for each
        // zone.
        for (float x = static_cast<float>(Truncate(span.minX)); x < span.maxX; x += step)
            for (float z = static_cast<float>(Truncate(span.minZ)); z < span.maxZ; z += step)
                _positionsAndAreas.emplace_back(engine::Vector3(x, 0.0f, z), type);
    }
    // Stored before it is published, since the publishing step reads _grid.
    _grid = CreateGrid();
    AddGridToGridManager();
}

// The template's members are defined in this source file, so an area with another grid type needs
// its own instantiation here.
template class AirportArea<TerminalGrid>;
template class AirportArea<ExteriorGrid>;

void TerminalArea::ComputeLocalBounds() {
    AirportArea::ComputeLocalBounds();
    // Height is the extent along z and width the extent along x, both cut to whole units: 40.9
    // becomes 40.
    _terminalAreaData = {CellSize(), Truncate(_boundsSize.z), Truncate(_boundsSize.x)};
}

std::unique_ptr<TerminalGrid> TerminalArea::CreateGrid() { return std::make_unique<TerminalGrid>(_positionsAndAreas, GroundHeight(), CellSize()); }

void TerminalArea::AddGridToGridManager() { GridManager::SetTerminalGrid(_grid.get()); }

void TerminalArea::RemoveGridFromGridManager() {
    // Clears the slot only if it still holds this grid, so an area that goes late does not
    // withdraw its successor's.
    if (GridManager::TerminalGrid() == _grid.get()) GridManager::SetTerminalGrid(nullptr);
}

std::unique_ptr<ExteriorGrid> ExteriorArea::CreateGrid() { return std::make_unique<ExteriorGrid>(_positionsAndAreas, GroundHeight(), CellSize()); }

void ExteriorArea::AddGridToGridManager() { GridManager::SetExteriorGrid(_grid.get()); }

void ExteriorArea::RemoveGridFromGridManager() {
    // The same ownership test as for the terminal's slot.
    if (GridManager::ExteriorGrid() == _grid.get()) GridManager::SetExteriorGrid(nullptr);
}

}  // namespace airport
