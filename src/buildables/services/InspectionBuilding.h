#pragma once
// An inspection building, home of the inspection cars. Its twin, its row hooks on its table and
// its place among the equipment of its kind; its inspection cars (ServiceEquipment).
#include "buildables/KindSaveHooks.h"
#include "buildables/services/ServiceEquipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/vehicles/EngineInspectionBuilding.h"
#include "simulation/vehicles/EngineInspectionCar.h"

namespace airport {

// Instantiated once, in InspectionBuilding.cpp.
extern template class BuildableWithEngineEquivalent<EngineInspectionBuilding>;
extern template class Equipment<EngineInspectionBuilding>;
extern template class ServiceEquipment<EngineInspectionBuilding, EngineInspectionCar>;

class InspectionBuilding : public ServiceEquipment<EngineInspectionBuilding, EngineInspectionCar> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(InspectionBuildingRow, DatabaseUserSave::InspectionBuildingTable, InspectionBuildingRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count())))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;

protected:
    void AddVehicleView(engine::GameObject& object, EngineInspectionCar& vehicle) override;
    rx::ReactiveCollection<IEngineVehicle*>& DepotList(EngineVehicleDepot& depot) const override { return depot.InspectionCars; }
};

}  // namespace airport
