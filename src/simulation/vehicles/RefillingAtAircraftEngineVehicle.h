#pragma once
// The life cycle of a vehicle that fills up at the aircraft and unloads at its service building
// (the inspection car): to the ramp, collecting at the vehicle's flow speed, on to the next queued
// aircraft while the room left on board covers its need, then to the building to unload, and home
// once nothing is queued. What it collects on one trip is bounded by the sum of the needs of the
// aircraft served since the last unload (_currentMaxCapacity).
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/Rounding.h"
#include "foundation/Pathfinding.h"
#include "simulation/GameEngine.h"
#include "simulation/aircraft/IEngineAircraft.h"
#include "simulation/vehicles/EngineServiceVehicle.h"
#include "simulation/vehicles/EngineVehicleFailure.h"
#include "simulation/vehicles/RefillingAtServiceEngineVehicle.h"

namespace airport {

template <class T>
class RefillingAtAircraftEngineVehicle : public EngineServiceVehicle<T> {
public:
    using EngineServiceVehicle<T>::RefillVehicle;

    // ---- what the kind adds ----
    virtual bool TruckIsRefilled() const = 0;

    // ---- the vehicle's slots ----
    // Unloading (from what is on board), the four legs parking → hook → building (x first), and
    // the collection; the drive home is not counted.
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft* aircraft) override {
        const int32_t need = this->AircraftCapacity(aircraft);
        const float speed = this->Speed();
        const engine::Vector3 p = this->ParkingPosition();
        IEngineServiceEquipment* building = this->_associatedServiceEquipment.Value();
        const engine::Vector3 b = building ? building->Position() : p;
        const engine::Vector3 h = this->GetRampHookPoint(aircraft ? aircraft->EngineRamp() : nullptr);
        const engine::Vector3 ph(h.x, p.y, p.z);
        const engine::Vector3 hb(b.x, h.y, h.z);
        return this->TimeToRefillOrEmptyVehicle(static_cast<float>(need)) + Pathfinding::TimeToGoTo(p, ph, speed) +
               Pathfinding::TimeToGoTo(ph, h, speed) + Pathfinding::TimeToGoTo(h, hb, speed) + Pathfinding::TimeToGoTo(hb, b, speed) +
               this->TimeForRefillAtAircraft(static_cast<float>(need));
    }
    void StartProcess() override {
        this->StartGoToRampProcess();
        _currentMaxCapacity = static_cast<float>(this->AircraftCapacity());
        this->_servingAircraft.SetValue(true);
    }
    void InGameSimulation() override {
        switch (this->_status.Value()) {
            case VehicleStatus::Available: CheckIfNeedsToBeUsed(); break;
            case VehicleStatus::GoingToServiceBuilding: this->GoToServiceBuilding(); break;
            case VehicleStatus::ActionAtServiceBuilding: ActionAtServiceBuilding(); break;
            case VehicleStatus::GoingToRamp: this->GoToRamp(); break;
            case VehicleStatus::Waiting: break;
            case VehicleStatus::ActionAtRamp: ActionAtRamp(); break;
            case VehicleStatus::BackToParkingPosition: this->GoToVehicleDepot(); break;
            default: throw std::out_of_range("Status");
        }
    }
    void CheckIfNeedsToBeUsed() override {
        if (this->_engineAircraftQueue.empty()) return;
        if (this->_currentLoad >= static_cast<float>(this->AircraftCapacity())) {
            this->StartGoToRampProcess();
            this->_servingAircraft.SetValue(true);
            return;
        }
        if (this->IsOnActionPoint()) {
            this->_status.SetValue(VehicleStatus::ActionAtServiceBuilding);
            return;
        }
        this->DefineAndSetServiceBuildingAsDestination();
    }
    // One frame of collection at the aircraft.
    void ActionAtRamp() override {
        if (this->AircraftPercentage() > 1.0f) this->SetAircraftPercentage(1.0f);
        if (this->ItIsTimeToAbort()) {
            EndTruckRefill(refilling::kAircraftLeftReason);
            return;
        }
        const float increase = refilling::FrameStep() * this->FlowSpeed();
        const int32_t need = this->AircraftCapacity();
        if (need > 0) {
            this->IncreaseAircraftPercentage(increase / static_cast<float>(need));
            this->RefillVehicle(increase, _currentMaxCapacity);
        } else {
            // Nothing to collect: done as it is.
            this->SetAircraftPercentage(1.0f);
        }
        if (this->_currentLoad >= static_cast<float>(this->Capacity()) && !TruckIsRefilled() &&
            this->AircraftPercentage() >= 1.0f - refilling::kWholeNeedTolerance)
            this->SetAircraftPercentage(1.0f);
        if (TruckIsRefilled())
            EndTruckRefill(std::string());
        else if (this->_currentLoad >= static_cast<float>(this->Capacity()))
            EndTruckRefill(refilling::kNotEnoughToRefillReason);
    }
    void EndTruckRefill(const std::string& reason) {
        // The last frame may overshoot: the service ends at 100 percent at most.
        if (this->AircraftPercentage() > 1.0f) this->SetAircraftPercentage(1.0f);
        if (!reason.empty()) {
            if (IEngineAircraft* aircraft = this->CurrentAircraftValue())
                aircraft->TagVehicleFailure(EngineVehicleFailure(this->GetVehicleServiceType(), reason));
        }
        this->_currentLoad = std::min(Rounding::Round(this->_currentLoad), _currentMaxCapacity);
        const int64_t now = GameEngine::GetTime();
        this->SetAircraftProcessEndTime(now);
        this->EarnMoney(now);
        this->UpdateBuildingInSave();
        this->RecordDeliveryInHistory();
        this->DequeueAircraft();
        if (!this->_engineAircraftQueue.empty()) {
            const float need = static_cast<float>(this->AircraftCapacity());
            if (static_cast<float>(this->Capacity()) - this->_currentLoad >= need) {
                _currentMaxCapacity += need;
                this->StartGoToRampProcess();
                return;
            }
        }
        this->DefineAndSetServiceBuildingAsDestination();
    }
    void StartActionAtServiceBuilding(int64_t) override {
        _currentMaxCapacity = 0.0f;
        this->SetRotation(this->RotationAtServiceBuilding());
        this->_status.SetValue(VehicleStatus::ActionAtServiceBuilding);
    }
    // One frame of unloading at the building. A flow that moves nothing (no flow upgrade, or a
    // service of no volume) unloads the whole load at once rather than holding the car forever.
    void ActionAtServiceBuilding() {
        const float rate = this->_buildingFlow.GetFlowRate();
        EmptyVehicle(rate > 0.0f ? refilling::FrameStep() * rate : this->_currentLoad);
        if (this->_currentLoad <= 0.0f) {
            this->_currentLoad = 0.0f;
            EndOfVehicleEmptying();
        }
    }
    void EmptyVehicle(float increaseValue) { this->_currentLoad -= increaseValue; }
    virtual void EndOfVehicleEmptying() {
        if (!this->_engineAircraftQueue.empty()) {
            _currentMaxCapacity = static_cast<float>(this->AircraftCapacity());
            // The place at the building is given up for the trip, so that coming back takes a
            // fresh one (never listed twice, never waiting behind itself).
            if (this->_serviceBuildingVehicleActionPoint) this->_serviceBuildingVehicleActionPoint->Vehicles().Remove(this);
            this->StartGoToRampProcess();
            return;
        }
        this->_servingAircraft.SetValue(false);
        this->_theoreticalNextTimeItIsAvailable = GameEngine::GetTime();
        this->GoBackToVehicleDepot();
    }
    // Collected data is not taken from anywhere.
    float RefillVehicle(float increaseValue) override { return increaseValue; }
    void Reset() override {
        EngineServiceVehicle<T>::Reset();
        _currentMaxCapacity = 0.0f;
    }
    // The offline collection of one aircraft is the offline refilling service's; until it is
    // built an aircraft caught up offline is not inspected by this vehicle and nothing is placed.
    void LightSimulate(int64_t, int64_t, int64_t, IEngineAircraft*, float) override {}

    float CurrentMaxCapacity() const { return _currentMaxCapacity; }

protected:
    explicit RefillingAtAircraftEngineVehicle(airport::ReservationReason reason) : EngineServiceVehicle<T>(reason) {}

    float _currentMaxCapacity = 0.0f;
};

}  // namespace airport
