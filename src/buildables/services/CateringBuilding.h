#pragma once
// A catering building, where the meals of the flights are made. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/vehicles/EngineCateringBuilding.h"

namespace airport {

class CateringBuilding : public Equipment<EngineCateringBuilding> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(CateringBuildingRow, DatabaseUserSave::CateringBuildingTable, CateringBuildingRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count()), Twin().CurrentMeals().Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;

private:
    bool twinSetUp_ = false;
};

}  // namespace airport
