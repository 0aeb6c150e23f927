#pragma once
// The simulation twin of a vehicle depot: the ground vehicles it houses, its parking slots, and the
// maintenance agents that keep the vehicles running, whose daily cost and the vehicles' repair
// cost it books.
//
// The refilling vehicles (fuel and catering trucks, inspection cars) are listed as any vehicle
// until their classes exist. The maintenance-agent level upgrade takes its share off the repair
// cost; the count upgrade bounds the agents the placed depot may assign.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentCountUpgrade.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentLevelUpgrade.h"

namespace airport {

class EnginePushbackTruck;
class EngineStairTruck;
class IEngineVehicle;

// Instantiated once, in EngineVehicleDepot.cpp.
extern template class EngineBuildable<VehicleDepotInfo>;
extern template class EngineEquipment<VehicleDepotInfo>;

class EngineVehicleDepot : public EngineEquipment<VehicleDepotInfo> {
public:
    using LevelFactory =
        UpgradeFactory<EngineVehicleDepotMaintenanceAgentLevelUpgrade, MaintenanceAgentLevelInfo, MaintenanceAgentUpgradeLevel>;
    using CountFactory = UpgradeFactory<EngineVehicleDepotMaintenanceAgentCountUpgrade, MaintenanceAgentCountInfo, MaintenanceAgentCount>;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::VehicleDepot; }
    std::string TypeName() const override { return "EngineVehicleDepot"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    int32_t MaximumParkingSlots() const { return Config() ? Config()->MaximumParkingSlots() : 0; }
    int32_t InitialParkingSlotsAmount() const { return Config() ? Config()->InitialParkingSlots() : 0; }
    int64_t AdditionalSlotPrice() const { return Config() ? Config()->AdditionalParkingSlotPrice() : 0; }
    // Sets the count and writes it to the save at once.
    void SetParkingSlotsUnlocked(int32_t count);
    void LoadMaintenanceAgentsAssignedFromSave(int32_t count) { MaintenanceAgentsAssigned.SetValue(count); }

    // The agents every housed vehicle requires, summed.
    int32_t GetNeededAgents() const;
    // 0 while closed; the needed agents assigned at their cost, the extra ones at the agent cost.
    int32_t GetAgentsDailyCost() const;
    // The vehicles' repair cost: lower with every extra agent assigned.
    int32_t RepairDailyCost() const override;
    int32_t DailyCost() const override;
    // The two agent upgrades' daily costs.
    int32_t UpgradeDailyCosts() const override;
    // The base cost, the agents, then each housed kind's share of the repair cost.
    std::vector<FinancialOperation> DailyCostFinancialOperations(int64_t time) const override;
    FinancialOperation GetFinancialOperationForVehicles(FinancialOperationCategory category, int32_t totalVehicleCost, int32_t vehicleCount,
                                                        int32_t totalVehicleCount, int64_t time) const;

    // Null without their configuration.
    EngineVehicleDepotMaintenanceAgentLevelUpgrade* MaintenanceAgentLevelUpgrade() const {
        return _maintenanceAgentLevelUpgradeFactory.UpgradeInstance(UID());
    }
    EngineVehicleDepotMaintenanceAgentCountUpgrade* MaintenanceAgentCountUpgrade() const {
        return _maintenanceAgentCountUpgradeFactory.UpgradeInstance(UID());
    }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;
    ~EngineVehicleDepot() override { _upgradeSubscriptions.Dispose(); }

    rx::ReactiveCollection<IEngineVehicle*> FuelTrucks;
    rx::ReactiveCollection<IEngineVehicle*> CateringTrucks;
    rx::ReactiveCollection<IEngineVehicle*> InspectionCars;
    rx::ReactiveCollection<EnginePushbackTruck*> PushbackTrucks;
    rx::ReactiveCollection<EngineStairTruck*> StairTrucks;
    rx::ReactiveProperty<int32_t> ParkingSlotsUnlocked{0};
    rx::ReactiveProperty<int32_t> MaintenanceAgentsAssigned{0};

private:
    int32_t BaseDailyCost() const { return EngineEquipment<VehicleDepotInfo>::DailyCost(); }
    // The callback follows the upgrades' current purchase lists.
    void SubscribeToUpgrades();

    mutable LevelFactory _maintenanceAgentLevelUpgradeFactory;
    mutable CountFactory _maintenanceAgentCountUpgradeFactory;
    std::function<void(int32_t)> _upgradeCallback;
    rx::CompositeDisposable _upgradeSubscriptions;
};

}  // namespace airport
