#include "game/scene/views/vehicles/VehicleParts.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/TruckLineRendererInfo.h"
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
    manager->_actionObject = engine::GameObject::Create("ActionEffect", vehicle.transform());
    manager->_actionObject->SetActive(false);
}

void VehicleParts::AddInspectionCarParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    Manager<InspectionCarAnimatorManager>(vehicle)->_truckLineRenderer = Line(vehicle);
}

void VehicleParts::AddPushbackTruckParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    if (!vehicle.GetComponent<PushbackAnimation>()) vehicle.AddComponent<PushbackAnimation>();
    Manager<PushbackTruckAnimatorManager>(vehicle);
}

void VehicleParts::AddStairTruckParts(engine::GameObject& vehicle) {
    if (vehicle.GetComponent<VehicleAnimatorManager>()) return;
    Manager<StairTruckAnimatorManager>(vehicle);
}

}  // namespace airport
