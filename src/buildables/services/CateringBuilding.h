#pragma once
// A catering building, where the meals of the flights are made. Its twin, its row hooks on its
// table and its place among the equipment of its kind; its catering trucks (ServiceEquipment);
// its meal production each frame while it is active and open; its starting and saved stock.
#include "buildables/KindSaveHooks.h"
#include "buildables/services/ServiceEquipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/vehicles/EngineCateringBuilding.h"
#include "simulation/vehicles/EngineCateringTruck.h"

namespace airport {

// Instantiated once, in CateringBuilding.cpp.
extern template class BuildableWithEngineEquivalent<EngineCateringBuilding>;
extern template class Equipment<EngineCateringBuilding>;
extern template class ServiceEquipment<EngineCateringBuilding, EngineCateringTruck>;

class CateringBuilding : public ServiceEquipment<EngineCateringBuilding, EngineCateringTruck> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(CateringBuildingRow, DatabaseUserSave::CateringBuildingTable, CateringBuildingRow(*this, static_cast<int32_t>(Twin().AssignedVehicles().Count()), Twin().CurrentMeals().Value()))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // The service's starting meals.
    void Initialize() override;
    // The saved meals, for a building that was built (active or inactive).
    void RestoreInfoFromSave(const BuildableRow& row) override;
    // frame time × production speed now × game speed, while active and not closed.
    void Update() override;

protected:
    void AddVehicleView(engine::GameObject& object, EngineCateringTruck& vehicle) override;
    rx::ReactiveCollection<IEngineVehicle*>& DepotList(EngineVehicleDepot& depot) const override { return depot.CateringTrucks; }
};

}  // namespace airport
