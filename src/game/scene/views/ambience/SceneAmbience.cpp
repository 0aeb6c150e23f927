#include "game/scene/views/ambience/SceneAmbience.h"

#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/TriggerZone.h"
#include "game/data/config/AirportLayout.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/ambience/CameraWallFade.h"
#include "game/scene/views/ambience/CarsBehavior.h"
#include "game/scene/views/ambience/DoorOpener.h"
#include "game/scene/views/ambience/TerminalExteriorEnabler.h"

namespace airport {
namespace {

const engine::Color kWall{0.78f, 0.76f, 0.72f};
const engine::Color kRoof{0.55f, 0.58f, 0.62f};
const engine::Color kCar{0.80f, 0.25f, 0.20f};
const engine::Color kDoor{0.30f, 0.55f, 0.75f};

// A wall along one side: its object at the side's middle, turned so that its forward axis points
// out of the terminal, the full wall and a low cut-away one as children.
void Wall(const char* name, engine::Vector3 middle, float length, float yaw) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(middle);
    object->transform()->SetEulerAngles({0, yaw, 0});
    engine::GameObject* wall = StandInModels::AddBox(*object, name, {0, SceneAmbience::kWallHeight * 0.5f, 0}, {length, SceneAmbience::kWallHeight, 1}, kWall);
    engine::GameObject* cut = StandInModels::AddBox(*object, "", {0, 0.5f, 0}, {length, 1, 1}, kWall);
    cut->SetActive(false);
    auto* fade = object->AddComponent<CameraWallFade>();
    fade->_wall = wall;
    fade->_wallHidden = cut;
    fade->_wallDirection = WallFacingDirection::North;
}

}  // namespace

void SceneAmbience::CreateInScene(const ContentPack& pack) {
    const auto* builder = pack.Get<BuilderConfigInfo>();
    const AirportLayout* layout = builder ? builder->AirportLayout() : nullptr;
    if (!layout || layout->TerminalZones().empty()) return;  // no terminal: nothing around it
    engine::Bounds box;
    bool first = true;
    for (const GridAreaZone& zone : layout->TerminalZones()) {
        const engine::Vector3 low{zone.Center.x - zone.SizeX * 0.5f, 0, zone.Center.z - zone.SizeZ * 0.5f};
        const engine::Vector3 high{zone.Center.x + zone.SizeX * 0.5f, 0, zone.Center.z + zone.SizeZ * 0.5f};
        if (first) {
            box.SetMinMax(low, high);
            first = false;
        } else {
            box.Encapsulate(low);
            box.Encapsulate(high);
        }
    }
    const engine::Vector3 lo = box.Min(), hi = box.Max(), c = box.center;
    const float width = hi.x - lo.x, depth = hi.z - lo.z;
    // Forward out of the terminal: north (+z) yaw 0, south 180, east 90, west 270.
    Wall("Wall North", {c.x, 0, hi.z}, width, 0);
    Wall("Wall South", {c.x, 0, lo.z}, width, 180);
    Wall("Wall East", {hi.x, 0, c.z}, depth, 90);
    Wall("Wall West", {lo.x, 0, c.z}, depth, 270);

    // The roof, the exterior shell: shown in the exterior view, hidden in the interior one.
    engine::GameObject* shell = engine::GameObject::Create("TerminalExterior");
    engine::GameObject* roof = StandInModels::AddBox(*shell, "Terminal roof", {c.x, kWallHeight + 0.5f, c.z}, {width + 2, 1, depth + 2}, kRoof);
    shell->AddComponent<TerminalExteriorEnabler>()->_terminalExteriorObject = roof;

    // The landside door, opening for the passengers in its zone.
    const engine::Vector3 doorAt{c.x, 0, hi.z};
    engine::GameObject* door = engine::GameObject::Create("EntryDoor");
    door->transform()->SetPosition(doorAt);
    StandInModels::AddBox(*door, "", {0, 3, 0}, {12, 6, 1.5f}, kDoor);
    auto* zone = door->AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetCenter({0, 1, 0});
    zone->SetSize({16, 2, 12});
    door->AddComponent<engine::TriggerZone>()->layerMask = 1 << DoorOpener::kPassengerLayer;
    auto* opener = door->AddComponent<DoorOpener>();
    opener->_doorAnimator = door->AddComponent<engine::Animator>();

    // The road to the door: along the landside from the west, then up to the kerb.
    engine::GameObject* road = engine::GameObject::Create("RoadToEntry");
    auto* path = road->AddComponent<WaypointsPath>();
    const float kerb = hi.z + 25;
    for (const engine::Vector3 p : {engine::Vector3{lo.x - 250, 0, kerb + 40}, engine::Vector3{lo.x - 60, 0, kerb},
                                    engine::Vector3{doorAt.x, 0, kerb}, engine::Vector3{hi.x + 60, 0, kerb},
                                    engine::Vector3{hi.x + 250, 0, kerb + 40}}) {
        engine::GameObject* waypoint = engine::GameObject::Create("Waypoint", road->transform());
        waypoint->transform()->SetPosition(p);
        path->_waypoints.push_back(waypoint->transform());
    }
    for (const char* name : {"Car 1", "Car 2"}) {
        engine::GameObject* car = engine::GameObject::Create(name);
        StandInModels::AddBox(*car, name, {0, 0.8f, 0}, {2.2f, 1.6f, 4.5f}, kCar);
        auto* behaviour = car->AddComponent<CarsBehavior>();
        behaviour->_paths = {path};
        behaviour->_speedModifier = 14.0f;  // about 50 km/h at game speed 1
    }
}

}  // namespace airport
