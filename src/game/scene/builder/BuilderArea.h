#pragma once
// A zone of the airport where buildables of one area tag may be placed (the terminal's check-in,
// security, gate and police areas, the tarmac, ...): the tag of its ground object, its entry and
// exit points (either may be missing), its centre point and its buildable zones, the marked
// places a kind of buildable snaps into (a desk against a wall, a boarding desk on its ramp's
// slot). While a buildable is placed, its area shows the zones that fit it; a dragged buildable
// whose snap rays cross a zone's line snaps onto it, optionally onto the nearest slot, turned
// away from the zone's wall. A zone's extent is its object's box: its position and, in x and z,
// its local scale (the stand-in for its mesh's bounds). Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "game/scene/builder/GridGeometry.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport {

class Buildable;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What a zone is for: the area's own equipment, or kinds with the area tag "AllAreas".
enum class BuildableZoneType { EquipmentOfTheArea = 0, Ornament = 1 };

// An axis-aligned box: centre and half sizes.
struct ZoneBounds {
    engine::Vector3 center;
    engine::Vector3 extents;
    engine::Vector3 Size() const { return extents * 2.0f; }
};

class BuildableZone {
public:
    enum class BuildableZoneWallOrientation { None = 0, Forward = 1, Back = 2, Left = 3, Right = 4 };

    BuildableZone() = default;
    // A single slot made at run time for a boarding desk: the allowed buildable's width and depth.
    BuildableZone(airport::BuildableZoneType buildableZoneType, engine::GameObject* buildableZoneObject, Buildable* allowedBuildable);

    airport::BuildableZoneType BuildableZoneType = airport::BuildableZoneType::EquipmentOfTheArea;
    engine::Ref<engine::GameObject> BuildableZoneObject;
    std::vector<Buildable*> AllowedBuildables;
    BuildableZoneWallOrientation WallOrientation = BuildableZoneWallOrientation::None;
    bool SnapOnAxisZ = false;
    ZoneBounds BuildableZoneBounds;
    engine::Vector3 SnapPoint;
    engine::Vector2 SlotDimensions;
    // The scene decides how many slots a zone has: SetSlotPoints rewrites as many as there are.
    std::vector<engine::Vector3> SlotPoints;
    bool SnapSlotException = false;

    void SetSnapPoint();
    void SetSlotPoints();
    bool IsBoardingDeskSlot() const { return _boardingDeskSlot; }

private:
    bool _boardingDeskSlot = false;
};

class BuilderArea : public engine::MonoBehaviour {
public:
    using BuildableZoneType = airport::BuildableZoneType;
    using WallOrientation = BuildableZone::BuildableZoneWallOrientation;
    static constexpr float kSnapRayLength = 4.0f;

    void Awake() override;

    // The tag of the area's ground object.
    const std::string& AreaTag() const { return Tag(); }
    engine::Transform* EntryPoint() const { return _entryPoint; }
    engine::Transform* ExitPoint() const { return _exitPoint; }
    void SetEntryPoint(engine::Transform* point) { _entryPoint = point; }
    void SetExitPoint(engine::Transform* point) { _exitPoint = point; }
    engine::Transform* CenterPoint() const { return _centerPoint; }
    void SetCenterPoint(engine::Transform* point) { _centerPoint = point; }
    void SetHardSnap(bool hardSnapArea, bool hardSlotsArea) {
        _hardSnapArea = hardSnapArea;
        _hardSlotsArea = hardSlotsArea;
    }
    const ZoneBounds& AreaBounds() const { return _areaBounds; }
    std::vector<BuildableZone>& BuildableZones() { return _buildableZones; }

    // The zones of the type that fit the buildable are shown, the others of the type hidden.
    void ShowBuildableZones(BuildableZoneType buildableZoneType, Buildable* buildableBeingPlaced);
    void HideBuildableZones(BuildableZoneType buildableZoneType);
    // The first crossing of a ray (4 units long) with a zone's line, zone order then ray order:
    // the position (on the nearest slot in a hard-slots area) and the Euler angles of its wall;
    // two zero vectors when none crosses.
    std::pair<engine::Vector3, engine::Vector3> SnapInArea(const std::vector<Ray>& infrastructureSnapRays) const;
    void AddBuildableZones(BuildableZoneType buildableZoneType, const std::vector<engine::GameObject*>& buildableZoneObjects,
                           const std::vector<Buildable*>& allowedBuildables);
    void RemoveBuildableZones(const std::vector<engine::GameObject*>& buildableZoneObjects);

    static engine::Vector3 GetClosestSlotPosition(const BuildableZone& buildableZone, engine::Vector3 currentSnapPoint);
    static engine::Vector3 GetWallOrientation(WallOrientation orientation);

private:
    void SetBuildableZoneVisibility(BuildableZoneType type, bool visible, Buildable* buildableBeingPlaced);

    engine::Transform* _entryPoint = nullptr;
    engine::Transform* _exitPoint = nullptr;
    engine::Transform* _centerPoint = nullptr;
    bool _hardSnapArea = false;
    bool _hardSlotsArea = false;
    std::vector<BuildableZone> _buildableZones;
    ZoneBounds _areaBounds;
};

}  // namespace airport
