#pragma once
// The configuration of a vehicle depot: its parking slots and what its maintenance agents cost.
//
// Content-pack form (besides EquipmentInfo's): "initialParkingSlots" (>= 0), "maximumParkingSlots"
// (>= initialParkingSlots), "additionalParkingSlotPrice" (>= 0), "dailyCostForNeededAgent" (>= 0),
// "costPerAgent" (> 0) and "optimalAdditionalAgentPercentage" (above 0, at most 1), all required:
// the repair cost divides by the agent cost and by the optimal number of extra agents.
// "maintenanceAgentLevelInfo" (MaintenanceAgentLevelInfo id) and "maintenanceAgentCountInfo"
// (MaintenanceAgentCountInfo id), optional: a depot without them has no such upgrade (no repair
// cost reduction, no upgrade cost).
#include <cstdint>

#include "game/data/config/EquipmentInfo.h"

namespace airport {

class MaintenanceAgentCountInfo;
class MaintenanceAgentLevelInfo;

class VehicleDepotInfo : public EquipmentInfo {
public:
    int32_t InitialParkingSlots() const { return _initialParkingSlots; }
    int32_t MaximumParkingSlots() const { return _maximumParkingSlots; }
    int64_t AdditionalParkingSlotPrice() const { return _additionalParkingSlotPrice; }
    int32_t DailyCostForNeededAgent() const { return _dailyCostForNeededAgent; }
    int32_t CostPerAgent() const { return _costPerAgent; }
    float OptimalAdditionalAgentPercentage() const { return _optimalAdditionalAgentPercentage; }
    MaintenanceAgentLevelInfo* GetMaintenanceAgentLevelInfo() const { return maintenanceAgentLevelInfo; }
    MaintenanceAgentCountInfo* GetMaintenanceAgentCountInfo() const { return _maintenanceAgentCountInfo; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetAgents(int32_t dailyCostForNeededAgent, int32_t costPerAgent, float optimalAdditionalAgentPercentage) {
        _dailyCostForNeededAgent = dailyCostForNeededAgent;
        _costPerAgent = costPerAgent;
        _optimalAdditionalAgentPercentage = optimalAdditionalAgentPercentage;
    }
    void SetMaintenanceAgentUpgrades(MaintenanceAgentLevelInfo* level, MaintenanceAgentCountInfo* count) {
        maintenanceAgentLevelInfo = level;
        _maintenanceAgentCountInfo = count;
    }
    void SetParkingSlots(int32_t initial, int32_t maximum, int64_t additionalPrice) {
        _initialParkingSlots = initial;
        _maximumParkingSlots = maximum;
        _additionalParkingSlotPrice = additionalPrice;
    }

private:
    MaintenanceAgentLevelInfo* maintenanceAgentLevelInfo = nullptr;
    MaintenanceAgentCountInfo* _maintenanceAgentCountInfo = nullptr;
    int32_t _initialParkingSlots = 0;
    int32_t _maximumParkingSlots = 0;
    int64_t _additionalParkingSlotPrice = 0;
    int32_t _dailyCostForNeededAgent = 0;
    int32_t _costPerAgent = 0;
    float _optimalAdditionalAgentPercentage = 0.0f;
};

}  // namespace airport
