#pragma once
// A building area of the airport (the terminal floor or the airfield): its zones (GridArea), the
// lattice points they give and the placement grid built from them, published through GridManager.
// The area builds its grid once, when it starts (or earlier, when the buildables must be added
// first: InitAreas is idempotent), and withdraws it from GridManager when it goes.
//
// Zone positions are world positions as laid out; the area itself moves to the low corner of
// its zones' box, as the scene's areas do, without carrying its zones along. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/TerminalGrid.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "game/data/core/AreaType.h"

namespace airport {

class GridArea;

// The terminal's extent in whole world units, for the hygiene heat map.
struct TerminalAreaData {
    int32_t CellSize = 1;
    int32_t TotalHeight = 0;
    int32_t TotalWidth = 0;
};

template <class T>
class AirportArea : public engine::MonoBehaviour {
public:
    using GridPoints = std::vector<std::pair<engine::Vector3, AreaType>>;

    void Start() override { InitAreas(); }
    void OnDestroy() override;

    void AddArea(GridArea* area) { _areas.push_back(area); }
    const std::vector<GridArea*>& Areas() const { return _areas; }
    // Measures the zones, makes the points and the grid and publishes it (once).
    void InitAreas();
    T* Grid() const { return _grid.get(); }
    const GridPoints& PositionsAndAreas() const { return _positionsAndAreas; }
    // The zones' box: centre relative to the area's position before it moved, and size.
    engine::Vector3 BoundsCenter() const { return _boundsCenter; }
    engine::Vector3 BoundsSize() const { return _boundsSize; }

    virtual int32_t CellSize() const = 0;

protected:
    virtual void ComputeLocalBounds();
    virtual std::unique_ptr<T> CreateGrid() = 0;
    virtual float GroundHeight() const = 0;
    virtual void AddGridToGridManager() = 0;
    virtual void RemoveGridFromGridManager() = 0;
    void GenerateGridPoints();

    std::vector<GridArea*> _areas;
    engine::Vector3 _boundsCenter;
    engine::Vector3 _boundsSize;
    GridPoints _positionsAndAreas;
    std::unique_ptr<T> _grid;
    bool _initialized = false;
};

class TerminalArea : public AirportArea<TerminalGrid> {
public:
    int32_t CellSize() const override { return 1; }
    const airport::TerminalAreaData& TerminalAreaData() const { return _terminalAreaData; }

protected:
    void ComputeLocalBounds() override;
    std::unique_ptr<TerminalGrid> CreateGrid() override;
    float GroundHeight() const override { return 0.0f; }
    void AddGridToGridManager() override;
    void RemoveGridFromGridManager() override;

private:
    airport::TerminalAreaData _terminalAreaData;
};

class ExteriorArea : public AirportArea<ExteriorGrid> {
public:
    int32_t CellSize() const override { return 2; }

protected:
    std::unique_ptr<ExteriorGrid> CreateGrid() override;
    float GroundHeight() const override { return -5.0f; }
    void AddGridToGridManager() override;
    void RemoveGridFromGridManager() override;
};

extern template class AirportArea<TerminalGrid>;
extern template class AirportArea<ExteriorGrid>;

}  // namespace airport
