#pragma once
// A placement grid of the builder (the terminal's or the airfield's), as the placer, the builder
// areas, the buildables and the taxiway blocks reach it: which cells the placed buildables and
// taxiway blocks take, world points and cells, snapping and clamping, the placement test, touch
// rays and the buildables inside an area of effect. Main thread only.
#include "game/scene/builder/GridGeometry.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

class Buildable;
class IEngineGrid;

class IGrid {
public:
    virtual ~IGrid() = default;
    virtual const Plane& GridPlane() const = 0;
    virtual const IEngineGrid& EngineGridInterface() const = 0;
    virtual void ShowBuildablesInAreaOfEffect(Buildable* buildableWithAoe, engine::Vector3 buildableWithAoePosition, float aoeRadius) = 0;
    virtual bool BuildablesInAoEContains(Buildable* buildableWithAoe, Buildable* buildableToCheck, engine::Vector3 buildableWithAoePosition,
                                         float aoeRadius) = 0;
    virtual void AddBuildableToGrid(Buildable* buildable, bool isBuildableRotated, int buildableWidth, int buildableDepth) = 0;
    virtual void RemoveBuildableFromGrid(Buildable* buildable, bool isBuildableRotated, int buildableWidth, int buildableDepth) = 0;
    virtual void AddTaxiwayBlockToGrid(engine::Vector3 blockPosition, engine::Vector2 blockSize) = 0;
    virtual engine::Vector3 ConvertPointToGridCoordinates(engine::Vector3 pointToConvert) const = 0;
    virtual bool CellIsOnGridAndOccupied(const Ray& cursorRay) const = 0;
    virtual engine::Vector3 GetWorldPosition(int x, int z) const = 0;
    virtual engine::Vector3 GetNearestCellOnGrid(engine::Vector3 objectPosition) const = 0;
    virtual Buildable* RayCastInsideBuildable(const Ray& cursorRay) const = 0;
    virtual bool BuildableIsPlaceable(engine::Vector3 buildablePosition, bool isBuildableRotated, int buildableWidth, int buildableDepth) = 0;
    virtual engine::Vector3 ClampBuildableToGrid(const Buildable& buildable) const = 0;
};

}  // namespace airport
