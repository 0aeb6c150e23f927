/*
 * Creates the default pushback truck on a parking object of its own and registers it with
 * SimulationEngine. The returned StartingVehicles owns the truck, while SimulationEngine is handed
 * a raw pointer, so the destructor withdraws that pointer before the truck goes.
 */
#include "simulation/vehicles/StartingVehicles.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "foundation/config/BuildableTemplate.h"
#include "foundation/config/DefaultBuildables.h"
#include "simulation/GameEngine.h"
#include "simulation/SimulationEngine.h"
#include "simulation/vehicles/EnginePushbackTruck.h"

namespace airport {

std::unique_ptr<StartingVehicles> StartingVehicles::Build(const DefaultBuildables& defaults) {
    std::unique_ptr<StartingVehicles> vehicles(new StartingVehicles());
    // Stays at the origin, unrotated, when no depot has parking points; otherwise the first depot
    // that has them decides.
    WorldTransform spot{engine::Vector3(), engine::Quaternion::identity()};
    for (const DefaultBuildable* depot : defaults.OfKind(BuildableTemplateKind::VehicleDepot)) {
        if (const VehicleDepotPoints* points = depot->Template().VehicleDepot()) {
            spot = depot->LocalToWorld(points->defaultParkingSpot);
            break;
        }
    }
    vehicles->parkingSpot_ = engine::GameObject::Create("DefaultPushbackTruckParking");
    vehicles->parkingSpot_->transform()->SetPositionAndRotation(spot.Position, spot.Rotation);
    vehicles->pushbackTruck_ = std::make_unique<EnginePushbackTruck>();
    vehicles->pushbackTruck_->SetIsDefaultPushback(true);
    // Init takes the parking object's transform, so that object is created and placed first and
    // destroyed after the truck.
    vehicles->pushbackTruck_->Init(vehicles->parkingSpot_->transform(), GameEngine::GetTime());
    SimulationEngine::SetDefaultPushbackTruck(vehicles->pushbackTruck_.get());
    return vehicles;
}

StartingVehicles::~StartingVehicles() {
    // Clears the registration only while it still names this truck, so one made later by another
    // instance survives.
    if (SimulationEngine::DefaultPushbackTruck() == pushbackTruck_.get()) SimulationEngine::SetDefaultPushbackTruck(nullptr);
    pushbackTruck_.reset();
    if (engine::IsAlive(parkingSpot_)) engine::Object::DestroyImmediate(parkingSpot_);
}

}  // namespace airport
