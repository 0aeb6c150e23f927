/*
 * Keeps the marked zones of one area, shows those that fit the buildable being placed and snaps a
 * dragged buildable onto them. A zone's box and snap point come from its object's transform, and
 * its slots are then worked out from both, so the snap point must be set first. Awake does this
 * for the equipment zones of hard-snap areas, while zones added at run time do it in their
 * constructor. Showing and hiding share one routine that weighs grid occupancy, worksites and the
 * zone's allowed kinds. Snapping reads the stored points, not the live transform, so a moved
 * object needs its points set again.
 */
#include "game/scene/builder/BuilderArea.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "game/scene/builder/BuildableReads.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/GridManager.h"
#include "game/scene/builder/TerminalGrid.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Utils.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

namespace {

constexpr const char* kSlotsAlongZ = "Trying to set slot points for Z axis, but Not Implemented Yet!";

// The absolute value keeps the half sizes positive for a mirrored object, and height is flattened:
// a scale of (-6, 1, 2) gives extents (3, 0, 1).
ZoneBounds BoxOf(const engine::GameObject& object) {
    const engine::Vector3 scale = object.transform()->LocalScale();
    return {object.transform()->Position(), engine::Vector3(std::fabs(scale.x) * 0.5f, 0.0f, std::fabs(scale.z) * 0.5f)};
}

const char* ZoneTypeName(BuildableZoneType type) { return type == BuildableZoneType::Ornament ? "Ornament" : "EquipmentOfTheArea"; }

}  // namespace

BuildableZone::BuildableZone(airport::BuildableZoneType buildableZoneType, engine::GameObject* buildableZoneObject, Buildable* allowedBuildable)
    : BuildableZoneType(buildableZoneType), BuildableZoneObject(buildableZoneObject), AllowedBuildables{allowedBuildable}, _boardingDeskSlot(true) {
    // The order matters: the slot is computed from the snap point, the bounds and the slot
    // dimensions, so all of them are set before SetSlotPoints runs.
    SetSnapPoint();
    const BuildableConfiguration* configuration = allowedBuildable ? BuilderBuildableReads().configuration(*allowedBuildable) : nullptr;
    if (configuration)
        SlotDimensions = engine::Vector2(static_cast<float>(configuration->Width()), static_cast<float>(configuration->Depth()));
    SlotPoints.reserve(1);
    SetSlotPoints();
}

// Without an object the previous bounds and snap point stay as they were.
void BuildableZone::SetSnapPoint() {
    engine::GameObject* object = BuildableZoneObject.Get();
    if (!object) return;
    BuildableZoneBounds = BoxOf(*object);
    SnapPoint = object->transform()->Position();
}

void BuildableZone::SetSlotPoints() {
    if (SnapOnAxisZ) {
        engine::Debug::LogError(kSlotsAlongZ);
        return;
    }
    const engine::Vector3 s = SnapPoint;
    // Centre of the first slot: the zone's low x edge plus half a slot. With the snap point at x
    // 10, a half size of 3 and slots 2 wide, that is 10 - 3 + 1 = 8.
    const engine::Vector3 p0(s.x - BuildableZoneBounds.extents.x + SlotDimensions.x * 0.5f, s.y, s.z);
    // A run-time zone starts with an empty list, so its one slot is appended; the loop below only
    // rewrites entries that already exist.
    if (_boardingDeskSlot) {
        SlotPoints.push_back(p0);
        return;
    }
    // Each further slot lies one slot width along x: in the example above, three slots stand at x
    // 8, 10 and 12.
    for (size_t i = 0; i < SlotPoints.size(); ++i) SlotPoints[i] = p0 + engine::Vector3(SlotDimensions.x * static_cast<float>(i), 0, 0);
}

void BuilderArea::Awake() {
    _areaBounds = BoxOf(*gameObject());
    // Hard slots count here only in a hard-snap area. Zones marked as exceptions, and ornaments,
    // keep the points they already have.
    if (!_hardSnapArea) return;
    for (BuildableZone& zone : _buildableZones)
        if (!zone.SnapSlotException && zone.BuildableZoneType == BuildableZoneType::EquipmentOfTheArea) zone.SetSnapPoint();
    if (!_hardSlotsArea) return;
    for (BuildableZone& zone : _buildableZones)
        if (!zone.SnapSlotException && zone.BuildableZoneType == BuildableZoneType::EquipmentOfTheArea) zone.SetSlotPoints();
}

void BuilderArea::ShowBuildableZones(BuildableZoneType buildableZoneType, Buildable* buildableBeingPlaced) {
    SetBuildableZoneVisibility(buildableZoneType, true, buildableBeingPlaced);
}

void BuilderArea::HideBuildableZones(BuildableZoneType buildableZoneType) { SetBuildableZoneVisibility(buildableZoneType, false, nullptr); }

// Touches just the zones of the given type that still have an object. Hiding comes here with a
// null buildable, which leaves every such zone inactive.
void BuilderArea::SetBuildableZoneVisibility(BuildableZoneType type, bool visible, Buildable* buildable) {
    const BuildableReads& reads = BuilderBuildableReads();
    try {
        TerminalGrid* terminal = GridManager::TerminalGrid();
        ExteriorGrid* exterior = GridManager::ExteriorGrid();
        for (BuildableZone& zone : _buildableZones) {
            if (zone.BuildableZoneType != type) continue;
            engine::GameObject* object = zone.BuildableZoneObject.Get();
            if (!object) continue;
            const engine::Vector3 p = object->transform()->Position();
            // The terminal grid is asked for a boarding desk alone, whereas an occupied exterior
            // cell blocks the zone for any buildable. A missing grid counts as free.
            const bool occupied = (reads.isBoardingDesk(buildable) && terminal && terminal->CellIsOccupied(p)) ||
                                  (exterior && exterior->CellIsOccupied(p));
            // A staffed check-in desk is not offered a zone on a worksite; a self check-in kiosk (and
            // any kind of kiosk) is.
            const bool onWorksite = reads.isStaffedCheckInDesk(buildable) && terminal &&
                                    terminal->WorksiteOccupyPosition(p);
            const bool offered = !occupied && visible && !onWorksite;
            bool shown = false;
            if (offered && buildable)
                shown = std::any_of(zone.AllowedBuildables.begin(), zone.AllowedBuildables.end(),
                                    [&](const Buildable* allowed) { return allowed && reads.sameKind(*allowed, *buildable); });
            // Set on each pass, so a zone shown for an earlier buildable is switched off when it
            // no longer fits.
            object->SetActive(shown);
            // The buildable can be dereferenced here because a zone is never shown without one.
            // The mark is switched apart from the object, so a zone can be active with its mark
            // unseen.
            if (shown && reads.isInterior(*buildable))
                if (auto* renderer = object->GetComponentInChildren<engine::MeshRenderer>()) renderer->SetEnabled(reads.showsZoneMark(*buildable));
        }
    } catch (const std::exception& error) {
        // The issue names the buildable and the zone type, then the exception goes on to the
        // caller. Zones handled before the failure keep their new visibility.
        DebugUtils::ReportIssue(SetBuildableZoneVisibilityCustomException(DebugUtils::CreateDebugMessage(
            SetBuildableZoneVisibilityCustomException::Reason(buildable ? reads.uid(*buildable) : std::string(), ZoneTypeName(type)))));
        engine::Debug::LogError(error.what());
        throw;
    }
}

std::pair<engine::Vector3, engine::Vector3> BuilderArea::SnapInArea(const std::vector<Ray>& infrastructureSnapRays) const {
    for (const BuildableZone& zone : _buildableZones) {
        if (zone.BuildableZoneType != BuildableZoneType::EquipmentOfTheArea) continue;
        const engine::Vector3 s = zone.SnapPoint;
        const engine::Vector3 e = zone.BuildableZoneBounds.extents;
        const engine::Vector3 size = zone.BuildableZoneBounds.Size();
        // The zone's line runs through the snap point along one axis, from one edge of the box to
        // the other: a snap point at x 10 with a half size of 3 gives a line from x 7 to x 13.
        const engine::Vector3 from = zone.SnapOnAxisZ ? engine::Vector3(s.x, s.y, s.z - e.z) : engine::Vector3(s.x - e.x, s.y, s.z);
        const engine::Vector3 to = zone.SnapOnAxisZ ? engine::Vector3(s.x, s.y, s.z - e.z + size.z) : engine::Vector3(s.x - e.x + size.x, s.y, s.z);
        for (const Ray& ray : infrastructureSnapRays) {
            engine::Vector3 crossing;
            if (!Utils::LineSegmentsIntersection(from, to, ray.origin, ray.origin + ray.direction * kSnapRayLength, crossing)) continue;
            // The slot replaces the exact crossing, so the result may lie beside the ray that hit
            // the line.
            if (_hardSlotsArea) crossing = GetClosestSlotPosition(zone, crossing);
            return {crossing, GetWallOrientation(zone.WallOrientation)};
        }
    }
    return {engine::Vector3(), engine::Vector3()};
}

void BuilderArea::AddBuildableZones(BuildableZoneType buildableZoneType, const std::vector<engine::GameObject*>& buildableZoneObjects,
                                    const std::vector<Buildable*>& allowedBuildables) {
    // Objects and allowed buildables are paired by index. An object beyond the end of the second
    // list gets a null buildable, and its zone is then never shown.
    for (size_t i = 0; i < buildableZoneObjects.size(); ++i) {
        engine::GameObject* object = buildableZoneObjects[i];
        // Searched afresh for each object, so one repeated within the same call is also added
        // once.
        const bool known = std::any_of(_buildableZones.begin(), _buildableZones.end(),
                                       [object](const BuildableZone& zone) { return zone.BuildableZoneObject.Get() == object; });
        if (known) continue;
        _buildableZones.emplace_back(buildableZoneType, object, i < allowedBuildables.size() ? allowedBuildables[i] : nullptr);
    }
}

// Objects without a zone are ignored.
void BuilderArea::RemoveBuildableZones(const std::vector<engine::GameObject*>& buildableZoneObjects) {
    for (engine::GameObject* object : buildableZoneObjects) {
        const auto found = std::find_if(_buildableZones.begin(), _buildableZones.end(),
                                        [object](const BuildableZone& zone) { return zone.BuildableZoneObject.Get() == object; });
        if (found != _buildableZones.end()) _buildableZones.erase(found);
    }
}

// Compares squared distances, which order the same as real ones. On a tie the earlier slot wins:
// from x 9, slots at 8 and 10 give 8. A zone without slots returns the point unchanged.
engine::Vector3 BuilderArea::GetClosestSlotPosition(const BuildableZone& buildableZone, engine::Vector3 currentSnapPoint) {
    engine::Vector3 closest = currentSnapPoint;
    float best = std::numeric_limits<float>::max();
    for (const engine::Vector3& slot : buildableZone.SlotPoints) {
        const float distance = (slot - currentSnapPoint).SqrMagnitude();
        if (distance < best) {
            best = distance;
            closest = slot;
        }
    }
    return closest;
}

// Euler angles in degrees, a turn about y alone; None gives the same answer as Forward.
engine::Vector3 BuilderArea::GetWallOrientation(WallOrientation orientation) {
    switch (orientation) {
        case WallOrientation::None:
        case WallOrientation::Forward: return {0, 0, 0};
        case WallOrientation::Back: return {0, 180, 0};
        case WallOrientation::Left: return {0, 90, 0};
        case WallOrientation::Right: return {0, -90, 0};
    }
    return {0, 0, 0};
}

}  // namespace airport
