#pragma once
// The simulation twin of an inspection building, where inspection cars unload their data. It has
// no stock: asking for one is a logic error (inspection cars never do).
#include <stdexcept>
#include <string>
#include <vector>

#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/EngineServiceEquipment.h"

namespace airport {

// Instantiated once, in EngineInspectionCar.cpp.
extern template class EngineServiceEquipment<ServiceInfo, EngineInspectionCar>;

class EngineInspectionBuilding : public EngineServiceEquipment<ServiceInfo, EngineInspectionCar> {
public:
    static constexpr const char* kNoStockError = "EngineInspectionBuilding has no stock: not implemented";

    EngineBuildableKind Kind() const override { return EngineBuildableKind::InspectionBuilding; }
    std::string TypeName() const override { return "EngineInspectionBuilding"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    float RemoveFromCapacity(float) override { throw std::logic_error(kNoStockError); }
    bool SupplyBuildingsAreEmpty() const override { throw std::logic_error(kNoStockError); }
    float SupplyBuildingsValue() const override { throw std::logic_error(kNoStockError); }
    int32_t ComputeDailyOperatingServiceCosts() const override { return 0; }
    int32_t UpgradeDailyCosts() const override { return FlowDailyCosts(); }
    void Reset() override { ResetAssignedVehicles(); }
};

}  // namespace airport
