#pragma once
// A vehicle depot, where the airport's vehicles park. The least of the kind: its twin, its row hooks on its table, its place among the
// equipment of its kind and its authored parking spots handed out to the vehicles parked here; its own behaviour comes with the kind.
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineVehicleDepot.h"

namespace airport {

// Instantiated once, in VehicleDepot.cpp.
extern template class BuildableWithEngineEquivalent<EngineVehicleDepot>;
extern template class Equipment<EngineVehicleDepot>;

class VehicleDepot : public Equipment<EngineVehicleDepot> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(VehicleDepotRow, DatabaseUserSave::VehicleDepotTable, VehicleDepotRow(*this, Twin().ParkingSlotsUnlocked.Value(), Twin().MaintenanceAgentsAssigned.Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and authored points from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // The next authored parking spot not handed out yet, as a scene transform under the depot;
    // null once every spot is taken.
    engine::Transform* TakeParkingSpot();

private:
    bool twinSetUp_ = false;
    size_t parkingSpotsTaken_ = 0;
};

}  // namespace airport
