#pragma once
// What every service building twin has (T: its ServiceInfo; U: the vehicle class it is assigned):
// its action points, the vehicles assigned to it, the flow upgrade that sets their loading speed,
// and a daily cost that adds the vehicles' maintenance and the service's running cost.
//
// Calling order from the placed building: construction, SetInfo, InitializeUpgrades,
// RestoreUpgrades when restored, action points from the scene (AddActionPoint), vehicles one by
// one (AddVehicle), then the kind's own stock set-up.
//
// The vehicles belong to their vehicle depot; the building only lists them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "platform/messenger/Messenger.h"
#include "rx/ReactiveCollection.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/vehicles/EngineVehicleActionPoint.h"
#include "game/simulation/vehicles/IEngineServiceEquipment.h"
#include "game/simulation/vehicles/IEngineVehicle.h"
#include "game/simulation/vehicles/VehicleStatus.h"

namespace airport {

template <class T, class U>
class EngineServiceEquipment : public EngineEquipment<T>, public IEngineServiceEquipment {
    static_assert(std::is_base_of_v<ServiceInfo, T>, "a service building's configuration is a ServiceInfo");

public:
    using FlowFactory = UpgradeFactory<EngineServiceFlow, FlowUpgradeInfo, FlowUpgradeLevel>;

    const ServiceInfo* GetServiceInfo() const { return this->Config(); }
    engine::Vector3 Position() const override { return EngineEquipment<T>::Position(); }
    engine::Quaternion Rotation() const override { return EngineEquipment<T>::Rotation(); }

    // Places.
    const std::vector<std::unique_ptr<EngineVehicleActionPoint>>& ActionPoints() const override { return _actionPoints; }
    EngineVehicleActionPoint& AddActionPoint(engine::Vector3 position, const std::vector<engine::Vector3>& waitingPoints) {
        _actionPoints.push_back(std::make_unique<EngineVehicleActionPoint>(position));
        _actionPoints.back()->AddWaitingPoints(waitingPoints);
        return *_actionPoints.back();
    }
    bool VehiclesNeedToGoThroughWaitingPoint() const override {
        return this->Config() && this->Config()->VehiclesNeedToGoThroughWaitingPoint();
    }

    // The flow upgrade of this building; null without a flow configuration.
    EngineServiceFlow* Flow() const { return _flowFactory.UpgradeInstance(this->UID()); }

    // Vehicles.
    const rx::ReactiveCollection<U*>& AssignedVehicles() const { return _assignedVehicles; }
    std::vector<IEngineVehicle*> GetEngineVehicles() const override {
        std::vector<IEngineVehicle*> out;
        for (U* vehicle : _assignedVehicles) out.push_back(vehicle);
        return out;
    }
    bool HasUnusedVehicles() const {
        for (U* vehicle : _assignedVehicles)
            if (vehicle && vehicle->Status().Value() == VehicleStatus::Available) return true;
        return false;
    }
    void AddVehicle(U* vehicle) {
        if (!vehicle) return;
        _assignedVehicles.Add(vehicle);
        platform::Messenger::Broadcast<IEngineVehicle*>(BroadcastEvents::TruckAssigned, vehicle);
    }
    void RemoveVehicle(U* vehicle) {
        if (!_assignedVehicles.Remove(vehicle)) return;
        platform::Messenger::Broadcast<IEngineVehicle*>(BroadcastEvents::TruckUnassigned, vehicle);
    }
    int32_t TruckMaintenanceCost() const {
        const int64_t cost = int64_t(_assignedVehicles.Count()) * (this->Config() ? this->Config()->VehicleMaintenanceCost() : 0);
        return static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
    }

    // The equipment's base and upgrade costs, the vehicles' maintenance and the service's running cost.
    int32_t DailyCost() const override {
        return UpgradeTexts::SaturatedAdd32(UpgradeTexts::SaturatedAdd32(EngineEquipment<T>::DailyCost(), TruckMaintenanceCost()),
                                            ComputeDailyOperatingServiceCosts());
    }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override {
        EngineEquipment<T>::InitializeUpgrades(upgradeCallback);
        if (this->Config() && this->Config()->Flow()) _flowFactory.Initialize(this->Config()->Flow(), this->UID());
    }
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override {
        EngineEquipment<T>::RestoreUpgrades(row);
        if (this->Config() && this->Config()->Flow()) _flowFactory.SetUpgradeTimes(this->SavedTimesOf(row, this->Config()->Flow()->Id()));
    }

    // The stock the vehicles draw from: the quantity really taken (negative: really given back).
    virtual float RemoveFromCapacity(float quantity) = 0;
    virtual bool SupplyBuildingsAreEmpty() const = 0;
    virtual float SupplyBuildingsValue() const = 0;
    virtual int32_t ComputeDailyOperatingServiceCosts() const = 0;

protected:
    EngineServiceEquipment() = default;

    int32_t FlowDailyCosts() const {
        const EngineServiceFlow* flow = Flow();
        return flow ? flow->GetAdditionalDailyCosts() : 0;
    }
    // The assigned vehicles and the places they book back to the start of a replay run.
    void ResetAssignedVehicles() {
        for (U* vehicle : _assignedVehicles)
            if (vehicle) vehicle->Reset();
        for (const auto& point : _actionPoints)
            if (point) point->Reset();
    }

    std::vector<std::unique_ptr<EngineVehicleActionPoint>> _actionPoints;
    mutable FlowFactory _flowFactory;
    rx::ReactiveCollection<U*> _assignedVehicles;
};

// Instantiated once, in EngineCateringBuilding.cpp.
extern template class EngineBuildable<ServiceInfo>;
extern template class EngineEquipment<ServiceInfo>;

}  // namespace airport
