/*
 * Registers a fuel station and then has the depots linked again, so that a station placed after
 * them is supplied as well; it also gives each fuel truck its view.
 */
#include "buildables/services/FuelStation.h"

#include "buildables/PlacedKinds.h"
#include "buildables/services/FuelDepot.h"
#include "views/FuelTruck.h"

namespace airport {

std::vector<IEquipment*> FuelStation::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->FuelStations()) : std::vector<IEquipment*>{};
}

void FuelStation::AddToGameEngine() {
    // Must precede the linking, which finds stations through the registry; an active station also
    // gets its trucks here.
    ServiceEquipment::AddToGameEngine();
    // Links every registered depot to the stations in its reach, then each station's InitFuelDepots.
    FuelDepot::LinkFuelSupply();
}

void FuelStation::AddVehicleView(engine::GameObject& object, EngineFuelTruck& vehicle) {
    object.AddComponent<FuelTruck>()->SetEngineVehicle(&vehicle);
}

template class BuildableWithEngineEquivalent<EngineFuelStation>;
template class Equipment<EngineFuelStation>;
template class ServiceEquipment<EngineFuelStation, EngineFuelTruck>;

}  // namespace airport
