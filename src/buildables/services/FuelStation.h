#pragma once
// A fuel station, where fuel trucks fill up. Its twin, its row hooks on its table and its place
// among the equipment of its kind; its fuel trucks (ServiceEquipment); the depots in reach supply
// it once it is registered.
#include "buildables/KindSaveHooks.h"
#include "buildables/services/ServiceEquipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/vehicles/EngineFuelStation.h"
#include "simulation/vehicles/EngineFuelTruck.h"

namespace airport {

// Instantiated once, in FuelStation.cpp.
extern template class BuildableWithEngineEquivalent<EngineFuelStation>;
extern template class Equipment<EngineFuelStation>;
extern template class ServiceEquipment<EngineFuelStation, EngineFuelTruck>;

class FuelStation : public ServiceEquipment<EngineFuelStation, EngineFuelTruck> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(FuelStationRow, DatabaseUserSave::FuelStationTable, FuelStationRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count())))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Registered, the depots within reach supply it (the twin then lists them: InitFuelDepots).
    void AddToGameEngine() override;

protected:
    void AddVehicleView(engine::GameObject& object, EngineFuelTruck& vehicle) override;
    rx::ReactiveCollection<IEngineVehicle*>& DepotList(EngineVehicleDepot& depot) const override { return depot.FuelTrucks; }
};

}  // namespace airport
