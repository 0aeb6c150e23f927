#pragma once
// The simulation side of a placement grid: a width x height array of cells, first index x (along
// world x), second z, each cell one CellSize square whose position is Origin + index x CellSize.
// The placement grid (builder) makes the cells and keeps their Occupied flags; the simulation
// reads them (gate cells, hygiene). Cells are never replaced once filled. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/AreaType.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/passengers/EngineObject.h"

namespace airport {

class EngineGridCell;

// A cell's reactive flag: the value, and its change stream made only once someone observes it
// (an airfield has some hundred thousand cells, few of them ever watched). Subscribers get the
// current value at once and every change after, as from a ReactiveProperty.
class CellFlag {
public:
    explicit CellFlag(bool value) : _value(value) {}
    bool Value() const { return _value; }
    void SetValue(bool value) {
        if (_value == value) return;
        _value = value;
        if (_property) _property->SetValue(value);
    }
    // The flag as a reactive property (made on first use; shares the flag's value from then on).
    rx::ReactiveProperty<bool>& AsProperty() {
        if (!_property) _property = std::make_unique<rx::ReactiveProperty<bool>>(_value);
        return *_property;
    }
    template <class F>
    auto Subscribe(F&& onNext) {
        return AsProperty().Subscribe(std::forward<F>(onNext));
    }

private:
    bool _value;
    std::unique_ptr<rx::ReactiveProperty<bool>> _property;
};

class IEngineGrid {
public:
    virtual ~IEngineGrid() = default;
    virtual engine::Vector3 Origin() const = 0;
    virtual int32_t CellSize() const = 0;
    // The dimensions of the cell array.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The cell stored at [x, z]; null off the array or where none is stored.
    virtual EngineGridCell* CellAt(int32_t x, int32_t z) const = 0;
    // Occupied of the cell at [x, y]; an index off the array throws std::out_of_range (nothing
    // outside is read); an empty element counts as free.
    virtual bool CellIsOccupied(int32_t x, int32_t y) const = 0;
    // The same at the cell of a world position; a position off the grid answers false.
    virtual bool CellIsOccupied(engine::Vector3 worldPosition) const = 0;
    // The nearest cell's indices (halves away from zero; height ignored); may lie off the array.
    // A position too far to index (or not finite) gives INT32_MIN, which is off every grid.
    virtual void GetXZ(engine::Vector3 worldPosition, int32_t& x, int32_t& z) const = 0;
};

class EngineGridCell : public EngineObject {
public:
    // Position is the cell's local position: (x index, ground height, z index).
    EngineGridCell(const IEngineGrid& grid, engine::Vector3 position);

    // Origin + the scaled position: in x and z, the cell's corner on the lattice.
    engine::Vector3 WorldPosition() const;
    const IEngineGrid& Grid() const { return *_grid; }

    // False for a lattice cell that belongs to no zone of the area.
    CellFlag Usable{true};
    // True while a buildable or a taxiway block covers the cell.
    CellFlag Occupied{false};
    airport::AreaType AreaType() const { return _areaType; }
    void SetAreaType(airport::AreaType type) { _areaType = type; }

private:
    const IEngineGrid* _grid;
    airport::AreaType _areaType = airport::AreaType::None;
    engine::Vector3 _scaledPosition;
};

// T: the grid's cell type. Members are defined in EngineGridTemplates.cpp, instantiated there for
// the terminal's and the airfield's cells.
template <class T>
class EngineGrid : public IEngineGrid {
public:
    // Every element empty; a width or height below 0 counts as 0, a cell size below 1 as 1.
    EngineGrid(engine::Vector3 origin, int32_t width, int32_t height, int32_t cellSize);
    ~EngineGrid() override;
    EngineGrid(const EngineGrid&) = delete;
    EngineGrid& operator=(const EngineGrid&) = delete;

    engine::Vector3 Origin() const override { return _origin; }
    int32_t CellSize() const override { return _cellSize; }
    int32_t Width() const override { return _width; }
    int32_t Height() const override { return _height; }
    EngineGridCell* CellAt(int32_t x, int32_t z) const override { return Cell(x, z); }
    bool CellIsOccupied(int32_t x, int32_t y) const override;
    bool CellIsOccupied(engine::Vector3 worldPosition) const override;
    void GetXZ(engine::Vector3 worldPosition, int32_t& x, int32_t& z) const override;

    // Makes a new cell of this grid at the local position, in place at [x, z], and gives it; an
    // element already filled keeps its cell (given instead); null off the array. The cells live
    // in the grid's one array: an airfield has some hundred thousand, each its own allocation
    // was a fifth of the start-up.
    T* AddCell(int32_t x, int32_t z, engine::Vector3 position);
    // The cell at the world position; null off the grid or at an empty element.
    T* GetCell(engine::Vector3 worldPosition) const;
    // The cell at [x, z]; null off the array or at an empty element.
    T* Cell(int32_t x, int32_t z) const;
    bool Contains(int32_t x, int32_t z) const { return x >= 0 && x < _width && z >= 0 && z < _height; }

private:
    engine::Vector3 _origin;
    int32_t _cellSize;
    int32_t _width;
    int32_t _height;
    // [x, z] at x * height + z: the array order [0, 0], [0, 1], ... [1, 0], ...
    std::vector<std::optional<T>> _cells;
};

}  // namespace airport
