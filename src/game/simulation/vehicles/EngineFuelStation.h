#pragma once
// The simulation twin of a fuel station: it routes the fuel of the depots in its reach to its fuel
// trucks, spreading each draw over the depots, emptiest first.
#include <string>
#include <vector>

#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/EngineServiceEquipment.h"

namespace airport {

class EngineFuelDepot;

// Instantiated once, in EngineFuelStation.cpp.
extern template class EngineServiceEquipment<ServiceInfo, EngineFuelTruck>;

class EngineFuelStation : public EngineServiceEquipment<ServiceInfo, EngineFuelTruck> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::FuelStation; }
    std::string TypeName() const override { return "EngineFuelStation"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    // The registered depots that list this station, in registry order.
    void InitFuelDepots();
    const std::vector<EngineFuelDepot*>& FuelDepots() const { return _fuelDepots; }

    float RemoveFromCapacity(float quantity) override;
    bool SupplyBuildingsAreEmpty() const override { return SupplyBuildingsValue() <= 0.0f; }
    float SupplyBuildingsValue() const override;
    int32_t ComputeDailyOperatingServiceCosts() const override { return 0; }
    int32_t UpgradeDailyCosts() const override { return FlowDailyCosts(); }
    void Reset() override { ResetAssignedVehicles(); }

private:
    std::vector<EngineFuelDepot*> _fuelDepots;
};

}  // namespace airport
