#include "game/scene/views/vehicles/VehicleParts.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/TruckLineRendererInfo.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/vehicles/PushbackAnimation.h"
#include "game/scene/views/vehicles/TruckLineRenderer.h"
#include "game/scene/views/vehicles/VehicleAnimatorManager.h"

namespace airport {
namespace {

TruckLineRenderer* Line(engine::GameObject& vehicle) {
    engine::GameObject* object = engine::GameObject::Create("TruckLine", vehicle.transform());
    auto* line = object->AddComponent<TruckLineRenderer>();
    line->_lineRenderer = object->AddComponent<engine::LineRenderer>();
    line->_lineRenderer->SetEnabled(false);
    if (ContentPack* pack = ContentPack::Current()) line->_truckLineRendererInfo = pack->Get<TruckLineRendererInfo>();
    return line;
}

// What a vehicle shows only while it works at the ramp: an amber beacon over its cab (emissive:
// at night it shines at full colour), plus what the service adds.
const engine::Color kBeacon{1.0f, 0.55f, 0.05f};
const engine::Color kHose{0.12f, 0.12f, 0.14f};

engine::GameObject* WorkingLook(engine::GameObject& parent, const char* name, float cabTop, float cabZ) {
    engine::GameObject* look = engine::GameObject::Create(name, parent.transform());
    // A unit high (sunk into the cab), so the window draws it as standing, over the cab's roof.
    engine::GameObject* beacon = StandInModels::AddBox(*look, "", {0.0f, cabTop + 0.2f, cabZ}, {0.6f, 1.0f, 0.6f}, kBeacon);
    engine::Material* material = beacon->GetComponent<engine::MeshRenderer>()->GetMaterial();
    material->EnableKeyword("_EMISSION");
    material->SetColor("_EmissionColor", kBeacon);
    look->SetActive(false);
    return look;
}

template <class T>
T* Manager(engine::GameObject& vehicle) {
    if (T* existing = vehicle.GetComponent<T>()) return existing;
    return vehicle.AddComponent<T>();
}

}  // namespace

void VehicleParts::AddCateringTruckParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    auto* manager = Manager<CateringTruckAnimatorManager>(vehicle);
    manager->_truckLineRenderer = Line(vehicle);
    manager->_truckAnimator = engine::GameObject::Create("Body", vehicle.transform())->AddComponent<engine::Animator>();
}

void VehicleParts::AddFuelTruckParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    auto* manager = Manager<FuelTruckAnimatorManager>(vehicle);
    manager->_truckLineRenderer = Line(vehicle);
    // While it refuels: the beacon over its cab and the hose reeled out of the tank's side.
    manager->_actionObject = WorkingLook(vehicle, "ActionEffect", 2.0f, 2.1f);
    StandInModels::AddBox(*manager->_actionObject, "", {1.5f, 1.2f, -0.9f}, {0.8f, 1.0f, 1.4f}, kHose);
}

void VehicleParts::AddInspectionCarParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    Manager<InspectionCarAnimatorManager>(vehicle)->_truckLineRenderer = Line(vehicle);
}

void VehicleParts::AddPushbackTruckParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    if (!vehicle.GetComponent<PushbackAnimation>()) vehicle.AddComponent<PushbackAnimation>();
    // While it pushes: the beacon over its cabin and the tow bar back to the nose gear.
    engine::GameObject* pushing = WorkingLook(vehicle, "Pushing", 1.8f, -1.6f);
    StandInModels::AddBox(*pushing, "", {0.0f, 0.5f, -3.8f}, {0.4f, 0.3f, 2.6f}, kHose);
    Manager<PushbackTruckAnimatorManager>(vehicle)->_pushingLook = pushing;
}

void VehicleParts::AddStairTruckParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    Manager<StairTruckAnimatorManager>(vehicle);
}

}  // namespace airport
