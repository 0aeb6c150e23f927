#pragma once
// The builder's model of one flat building area divided into square cells (the terminal floor
// or the airfield): it owns its engine grid T (cells U), which holds every per-cell flag, and
// computes footprints, snaps and clamps, tests placements and finds the buildable under a cell.
// Members are defined in GridTemplates.cpp, instantiated there for the two concrete grids.
//
// A footprint of extent a along x and b along z, centred on cell (x, z), covers the columns
// x - a/(2c) ... x - a/(2c) + a/c - 1 and the rows likewise (c the cell size, int divisions);
// a quarter-turned buildable swaps width and depth. Main thread only.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/scene/builder/IGrid.h"
#include "engine/Object.h"
#include "game/data/core/AreaType.h"

namespace airport {

// A rectangle of cells, both ends inclusive.
struct CellRectangle {
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minZ = 0;
    int32_t maxZ = 0;
    bool Contains(int32_t x, int32_t z) const { return minX <= x && x <= maxX && minZ <= z && z <= maxZ; }
};

template <class T, class U>
class Grid : public IGrid {
public:
    using GridPoints = std::vector<std::pair<engine::Vector3, AreaType>>;

    ~Grid() override;
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    const Plane& GridPlane() const override { return _gridPlane; }
    const IEngineGrid& EngineGridInterface() const override;
    void ShowBuildablesInAreaOfEffect(Buildable* buildableWithAoe, engine::Vector3 buildableWithAoePosition, float aoeRadius) override;
    bool BuildablesInAoEContains(Buildable* buildableWithAoe, Buildable* buildableToCheck, engine::Vector3 buildableWithAoePosition,
                                 float aoeRadius) override;
    void AddBuildableToGrid(Buildable* buildable, bool isBuildableRotated, int buildableWidth, int buildableDepth) override;
    void RemoveBuildableFromGrid(Buildable* buildable, bool isBuildableRotated, int buildableWidth, int buildableDepth) override;
    void AddTaxiwayBlockToGrid(engine::Vector3 blockPosition, engine::Vector2 blockSize) override;
    engine::Vector3 ConvertPointToGridCoordinates(engine::Vector3 pointToConvert) const override;
    bool CellIsOnGridAndOccupied(const Ray& cursorRay) const override;
    engine::Vector3 GetWorldPosition(int x, int z) const override;
    engine::Vector3 GetNearestCellOnGrid(engine::Vector3 objectPosition) const override;
    Buildable* RayCastInsideBuildable(const Ray& cursorRay) const override;
    bool BuildableIsPlaceable(engine::Vector3 buildablePosition, bool isBuildableRotated, int buildableWidth, int buildableDepth) override;
    engine::Vector3 ClampBuildableToGrid(const Buildable& buildable) const override;

    T& EngineGrid() { return *_engineGrid; }
    const T& EngineGrid() const { return *_engineGrid; }
    engine::Vector3 OriginPosition() const { return _originPosition; }
    int32_t GridWidth() const { return _gridWidth; }
    int32_t GridHeight() const { return _gridHeight; }
    int32_t CellSizeValue() const { return _cellSize; }

    // The occupied flag of the position's cell; a position off the grid answers false.
    bool CellIsOccupied(engine::Vector3 position) const;
    // Sets the occupied flag of cell (x, y); an index off the grid throws std::out_of_range.
    void SetGridCellIsOccupied(int32_t x, int32_t y, bool occupied);
    bool PositionIsOnGrid(engine::Vector3 position) const;
    // The first buildable, in record order, whose recorded rectangle holds the cell; else null.
    Buildable* GetBuildableAtCell(int32_t cellX, int32_t cellY) const;
    // Every buildable covering the cell, in the order they were put on the grid (cells are shared
    // where a buildable stands over the runway's or the taxiway's).
    std::vector<Buildable*> GetBuildablesAtCell(int32_t cellX, int32_t cellY) const;
    // Whether the position's cell is occupied by a worksite.
    bool WorksiteOccupyPosition(engine::Vector3 worldPosition) const;
    // The rectangle recorded for the buildable (the cells it covers); false when none is.
    bool RecordedRectangle(const Buildable* buildable, CellRectangle& rectangle) const;
    // The placed buildables in record order, with the cells each covers.
    std::vector<std::pair<Buildable*, CellRectangle>> RecordedBuildables() const;

protected:
    // Builds the grid from the area's lattice points (each a cell position with y 0 and its zone)
    // with the given ground height and cell size. Call Fill() from the concrete constructor.
    Grid(GridPoints gridPositionsAndAreas, float yPosition, int32_t cellSize);
    void Fill();

    virtual std::unique_ptr<T> CreateEngineGrid() = 0;
    // A new cell of the engine grid at [x, z] with the local position, made in place there.
    virtual U* CreateEngineGridCell(int32_t x, int32_t z, engine::Vector3 localGridPosition) = 0;
    virtual int32_t SnapCoefficient() const = 0;
    // "inside" on the terminal, "outside" on the airfield: the word of the placement report.
    const char* GridKindWord() const { return _cellSize == 1 ? "inside" : "outside"; }

private:
    struct Record {
        Buildable* key = nullptr;
        engine::Ref<Buildable> buildable;
        // The cells covered, and the wider rectangle the area-of-effect test has always used.
        CellRectangle covered;
        CellRectangle aoe;
        bool used = false;
    };

    void AddGridCells();
    void TagCellAsNotUsable(U& cell);
    void GetXZ(engine::Vector3 position, int32_t& x, int32_t& z) const;
    std::vector<Buildable*> BuildablesInAreaOfEffect(const Buildable* buildableWithAoe, engine::Vector3 position, float aoeRadius) const;
    // The rectangle the area-of-effect test uses for a footprint at the position.
    CellRectangle AoeRectangle(engine::Vector3 position, bool isBuildableRotated, int buildableWidth, int buildableDepth) const;
    Record* FindRecord(const Buildable* buildable);
    const Record* FindRecord(const Buildable* buildable) const;

    GridPoints _points;
    engine::Vector3 _originPosition;
    int32_t _gridWidth = 0;
    int32_t _gridHeight = 0;
    float _yPosition = 0.0f;
    int32_t _cellSize = 1;
    std::vector<Record> _buildableCorners;
    std::vector<size_t> _freedSlots;
    std::vector<engine::Ref<Buildable>> _previousDependentBuildablesInAoE;
    std::unique_ptr<T> _engineGrid;
    Plane _gridPlane;
};

}  // namespace airport
