/*
 * Builds the default pushback truck as a simulation twin plus a scene object, both placed at one
 * spot, and registers the pair through the engine's global vehicles manager or, without one,
 * directly with the simulation. The destructor takes this apart so that the twin outlives the
 * scene object pointing at it.
 */
#include "game/scene/host/StartingVehicles.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineGlobalVehiclesManager.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/scene/views/vehicles/PushbackTruck.h"
#include "game/scene/views/audio/AudioControllers.h"

namespace airport {

std::unique_ptr<StartingVehicles> StartingVehicles::Build(const DefaultBuildables& defaults) {
    std::unique_ptr<StartingVehicles> vehicles(new StartingVehicles());
    WorldTransform spot{engine::Vector3(), engine::Quaternion::identity()};
    // The first depot that has depot points decides the spot; later ones are not looked at.
    for (const DefaultBuildable* depot : defaults.OfKind(BuildableTemplateKind::VehicleDepot)) {
        if (const VehicleDepotPoints* points = depot->Template().VehicleDepot()) {
            spot = depot->LocalToWorld(points->defaultParkingSpot);
            break;
        }
    }
    vehicles->parkingSpot_ = engine::GameObject::Create("DefaultPushbackTruckParking");
    vehicles->parkingSpot_->transform()->SetPositionAndRotation(spot.Position, spot.Rotation);
    vehicles->pushbackTruck_ = std::make_unique<EnginePushbackTruck>();
    EnginePushbackTruck* twin = vehicles->pushbackTruck_.get();
    // The twin is given the parking object's transform, so that object is created and placed
    // before it and destroyed after it.
    twin->Init(vehicles->parkingSpot_->transform(), GameEngine::GetTime());
    vehicles->truckObject_ = engine::GameObject::Create("DefaultPushbackTruck");
    vehicles->truckObject_->transform()->SetPositionAndRotation(spot.Position, spot.Rotation);
    auto* truck = vehicles->truckObject_->AddComponent<PushbackTruck>();
    truck->SetEngineVehicle(twin);
    ServiceVehicleAudioController::AddTo(*vehicles->truckObject_, twin);
    GameEngine* gameEngine = GameEngine::Instance();
    if (GameEngineGlobalVehiclesManager* manager = gameEngine ? gameEngine->GlobalVehiclesManager() : nullptr) {
        manager->SetDefaultPushback(truck);
    } else {
        twin->SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(twin);
    }
    return vehicles;
}

StartingVehicles::~StartingVehicles() {
    // The registration is cleared only if it still names this truck, so a default set by someone
    // else meanwhile stays. It goes first, before the pointer dangles.
    if (SimulationEngine::DefaultPushbackTruck() == pushbackTruck_.get()) SimulationEngine::SetDefaultPushbackTruck(nullptr);
    if (engine::IsAlive(truckObject_)) engine::Object::DestroyImmediate(truckObject_);
    pushbackTruck_.reset();
    if (engine::IsAlive(parkingSpot_)) engine::Object::DestroyImmediate(parkingSpot_);
}

}  // namespace airport
