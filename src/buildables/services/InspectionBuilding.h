#pragma once
// An inspection building, home of the inspection cars. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/vehicles/EngineInspectionBuilding.h"

namespace airport {

class InspectionBuilding : public Equipment<EngineInspectionBuilding> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(InspectionBuildingRow, DatabaseUserSave::InspectionBuildingTable, InspectionBuildingRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count())))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;

private:
    bool twinSetUp_ = false;
};

}  // namespace airport
