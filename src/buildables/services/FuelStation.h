#pragma once
// A fuel station, where fuel trucks fill up. The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/vehicles/EngineFuelStation.h"

namespace airport {

class FuelStation : public Equipment<EngineFuelStation> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(FuelStationRow, DatabaseUserSave::FuelStationTable, FuelStationRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count())))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // Registered, the depots supply it when it is within their area of effect.
    void AddToGameEngine() override;

private:
    bool twinSetUp_ = false;
};

}  // namespace airport
