/*
 * Turns the layout's zones into the objects the builder casts rays at and places things in. For
 * each side that has zones, Side merges them into one bounding rectangle, sizes the area object
 * from it, sets its centre, entry and exit points, then adds a floor box per zone and one wide
 * plane for dragging. The area object stays inactive until all of that is in place.
 */
#include "game/scene/builder/BuilderSceneAreas.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "game/data/config/AirportLayout.h"
#include "game/data/core/AreaType.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/builder/BuilderLayers.h"

namespace airport {
namespace {

// The floors stand a hair above the camera rig's boxes, so that a ray down finds the area first.
constexpr float kFloorLift = 0.01f;
// Boxes are positioned by their centre, so half of this is subtracted to set the top face: at
// height 0 a zone floor is centred at 0 + 0.01 - 0.01 = 0 and its top lies at 0.01.
constexpr float kFloorThickness = 0.02f;
constexpr float kPlaneMargin = 2000.0f;

engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector3 center, engine::Vector3 size, int layer,
                        const std::string& tag) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetLayer(layer);
    object->SetTag(tag);
    object->transform()->SetPosition(center);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
}

// Returns null for a side without zones, before any object is created.
BuilderArea* Side(const std::vector<GridAreaZone>& zones, const char* tag, float height, float planeMargin, engine::Transform* parent) {
    if (zones.empty()) return nullptr;
    engine::Bounds bounds;
    bool first = true;
    for (const GridAreaZone& zone : zones) {
        const engine::Vector3 low{zone.Center.x - zone.SizeX * 0.5f, height, zone.Center.z - zone.SizeZ * 0.5f};
        const engine::Vector3 high{zone.Center.x + zone.SizeX * 0.5f, height, zone.Center.z + zone.SizeZ * 0.5f};
        // The first zone sets the bounds outright, so whatever a default Bounds covers stays out
        // of the result. Zones centred at x 10 (size 20) and x 30 (size 10) span 0 to 20 and 25 to
        // 35, giving 0 to 35 with centre 17.5.
        if (first) bounds.SetMinMax(low, high);
        bounds.Encapsulate(low);
        bounds.Encapsulate(high);
        first = false;
    }
    // Inactive while it is set up, so that its Awake reads the box from its scale.
    engine::GameObject* object = engine::GameObject::Create(std::string(tag) + "BuilderArea", parent);
    object->SetActive(false);
    object->SetTag(tag);
    object->transform()->SetPosition({bounds.center.x, height, bounds.center.z});
    // The bounds are flat, every corner being at the same height, so y takes 1 instead of their
    // zero size.
    object->transform()->SetLocalScale({bounds.Size().x, 1.0f, bounds.Size().z});
    auto* area = object->AddComponent<BuilderArea>();
    // The points hang under the parent and not under the area object, whose scale would otherwise
    // apply to them.
    auto point = [&](const char* name, engine::Vector3 at, float yaw) {
        engine::GameObject* p = engine::GameObject::Create(name, parent);
        p->transform()->SetPosition(at);
        p->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        return p->transform();
    };
    area->SetCenterPoint(point("CenterPoint", {bounds.center.x, height, bounds.center.z}, 0));
    // Passengers come in from the landside (+z) and leave towards the airside (-z).
    area->SetEntryPoint(point("EntryPoint", {bounds.center.x, height, bounds.Max().z}, 180));
    // A yaw of 180 turns forward from +z to -z, so both entry and exit face the way passengers
    // walk.
    area->SetExitPoint(point("ExitPoint", {bounds.center.x, height, bounds.Min().z}, 180));
    const int ground = BuilderLayers::Layer(BuilderLayers::kGround);
    for (const GridAreaZone& zone : zones)
        Box(Tinkerholt::Extensions::EnumNames<AreaType>::Name(zone.Type), object->transform(),
            {zone.Center.x, height + kFloorLift - kFloorThickness * 0.5f, zone.Center.z}, {zone.SizeX, kFloorThickness, zone.SizeZ}, ground, tag);
    // The plane's top is exactly at the side's height, 0.01 below the zone floors. The margin
    // counts on both ends: a 35 wide side with margin 20 gets a plane 75 wide.
    Box(std::string(tag) + "WorldGround", parent, {bounds.center.x, height - kFloorThickness * 0.5f, bounds.center.z},
        {bounds.Size().x + 2 * planeMargin, kFloorThickness, bounds.Size().z + 2 * planeMargin}, BuilderLayers::Layer(BuilderLayers::kWorldGround),
        "Untagged");
    object->SetActive(true);
    return area;
}

}  // namespace

// A side without zones is left out, so a position in the result does not identify the side: with
// exterior zones alone, the exterior is the first element.
std::vector<BuilderArea*> BuilderSceneAreas::Create(const AirportLayout& layout, engine::Transform* parent) {
    std::vector<BuilderArea*> areas;
    // The terminal's plane covers the terminal and a margin only, so that a drag outside meets the
    // airfield's plane below.
    if (BuilderArea* terminal = Side(layout.TerminalZones(), kTerminalTag, kTerminalHeight, 20.0f, parent)) areas.push_back(terminal);
    if (BuilderArea* exterior = Side(layout.ExteriorZones(), kExteriorTag, kExteriorHeight, kPlaneMargin, parent)) areas.push_back(exterior);
    return areas;
}

}  // namespace airport
