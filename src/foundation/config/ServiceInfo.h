#pragma once
// The configuration of a service building (catering building, fuel station, inspection building):
// the service it gives, its flow upgrade, how many vehicles it takes and what each costs a day.
// The catering building adds its starting meals, its storage cost and its capacity and production
// upgrades.
//
// Content-pack form (besides EquipmentInfo's): "service" (Service id), "flow" (FlowUpgradeInfo id),
// "maxVehicles" (>= 0), "vehicleMaintenanceCost" (dollars a vehicle a day, >= 0),
// "vehiclesNeedToGoThroughWaitingPoint" (boolean, default false), all but the last required.
// The catering service's "startingMeals" (>= 0), "storageCostMultiplier" (>= 0), "capacity"
// (CapacityInfo id) and "productionInfo" (ItemProductionInfo id) come all four or none.
#include <cstdint>

#include "foundation/config/EquipmentInfo.h"

namespace airport {

class CapacityInfo;
class FlowUpgradeInfo;
class ItemProductionInfo;
class Service;

class ServiceInfo : public EquipmentInfo {
public:
    airport::Service* Service() const { return _service; }
    FlowUpgradeInfo* Flow() const { return _flow; }
    int32_t MaxVehicles() const { return _maxVehicles; }
    int32_t VehicleMaintenanceCost() const { return _vehicleMaintenanceCost; }
    bool VehiclesNeedToGoThroughWaitingPoint() const { return _vehiclesNeedToGoThroughWaitingPoint; }
    // Catering service only (0 or null on the others).
    int32_t StartingMeals() const { return _startingMeals; }
    float StorageCostMultiplier() const { return _storageCostMultiplier; }
    CapacityInfo* Capacity() const { return _capacity; }
    ItemProductionInfo* ProductionInfo() const { return _productionInfo; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetService(airport::Service* service, FlowUpgradeInfo* flow, int32_t maxVehicles, int32_t vehicleMaintenanceCost,
                    bool vehiclesNeedToGoThroughWaitingPoint) {
        _service = service;
        _flow = flow;
        _maxVehicles = maxVehicles;
        _vehicleMaintenanceCost = vehicleMaintenanceCost;
        _vehiclesNeedToGoThroughWaitingPoint = vehiclesNeedToGoThroughWaitingPoint;
    }
    void SetCatering(int32_t startingMeals, float storageCostMultiplier, CapacityInfo* capacity, ItemProductionInfo* productionInfo) {
        _startingMeals = startingMeals;
        _storageCostMultiplier = storageCostMultiplier;
        _capacity = capacity;
        _productionInfo = productionInfo;
    }

private:
    airport::Service* _service = nullptr;
    FlowUpgradeInfo* _flow = nullptr;
    int32_t _maxVehicles = 0;
    int32_t _vehicleMaintenanceCost = 0;
    bool _vehiclesNeedToGoThroughWaitingPoint = false;
    int32_t _startingMeals = 0;
    float _storageCostMultiplier = 0.0f;
    CapacityInfo* _capacity = nullptr;
    ItemProductionInfo* _productionInfo = nullptr;
};

}  // namespace airport
