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

#include "game/data/config/EquipmentInfo.h"

namespace airport {

class CapacityInfo;
class FlowUpgradeInfo;
class ItemProductionInfo;
class Service;

class ServiceInfo : public EquipmentInfo {
public:
    airport::Service* Service() const override { return _service; }
    // A service building always serves an aircraft service; the designer cannot say otherwise.
    bool IsRelatedToService() const override { return true; }
    bool DisplayServiceRelation() override;
    FlowUpgradeInfo* Flow() const { return _flow; }
    int32_t MaxVehicles() const { return _maxVehicles; }
    int32_t VehicleMaintenanceCost() const { return _vehicleMaintenanceCost; }
    bool VehiclesNeedToGoThroughWaitingPoint() const { return _vehiclesNeedToGoThroughWaitingPoint; }
    // Catering service only: asked of a building whose service is not the catering service they
    // throw std::bad_cast (a configuration fault, not a 0 that would pass for a value).
    int32_t StartingMeals() const;
    float StorageCostMultiplier() const;
    CapacityInfo* Capacity() const;
    ItemProductionInfo* ProductionInfo() const;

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
    void CheckCateringService() const;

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
