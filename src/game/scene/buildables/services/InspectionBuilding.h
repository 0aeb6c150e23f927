#pragma once
// An inspection building, home of the inspection cars. Its twin, its row hooks on its table and
// its place among the equipment of its kind; its inspection cars (ServiceEquipment), which it does
// not take when new but releases when sold, as the other service buildings do.
#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/services/ServiceEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"

namespace airport {

// Instantiated once, in InspectionBuilding.cpp.
extern template class BuildableWithEngineEquivalent<EngineInspectionBuilding>;
extern template class Equipment<EngineInspectionBuilding>;
extern template class ServiceEquipment<EngineInspectionBuilding, EngineInspectionCar>;

class InspectionBuilding : public ServiceEquipment<EngineInspectionBuilding, EngineInspectionCar> {
public:
    static constexpr const char* kCannotCloseKey = "Menus/PopupInfos/Inspection/CannotClose";

    AIRPORT_EQUIPMENT_SAVE_HOOKS(InspectionBuildingRow, DatabaseUserSave::InspectionBuildingTable, InspectionBuildingRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count())))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    bool ToggleClose(bool closed, int64_t closedToggleDate) override;
    // Sold, it releases its cars (saved as 0): left assigned, they would serve no building.
    bool TrySell() override;
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    // The flow upgrade only: the inspection-car level does not count.
    int64_t GetRefundValue() const override;

protected:
    VehicleType KindVehicleType() const override { return VehicleType::InspectionCar; }
    bool TakesFreeVehiclesWhenNew() const override { return false; }
};

}  // namespace airport
