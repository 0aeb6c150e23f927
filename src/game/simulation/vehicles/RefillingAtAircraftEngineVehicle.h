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
#include "game/data/core/Pathfinding.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/EngineServiceVehicle.h"
#include "game/simulation/vehicles/EngineVehicleFailure.h"
#include "game/simulation/vehicles/RefillingAtServiceEngineVehicle.h"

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
    // ---- offline service ----
    // The whole collection of one aircraft from game-second times: the drive to the ramp, the
    // collection, the way back and the unload, each phase compared with `now` to leave the car
    // where it stands then. Money is booked only for a collection that ends after saveTime.
    void LightSimulate(int64_t saveTime, int64_t now, int64_t theoreticalRequestTime, IEngineAircraft* aircraft,
                       float quantityToDeliver) override {
        this->_currentLoad = 0.0f;
        this->SimulationEnqueueAircraft(theoreticalRequestTime, aircraft, this->_reservationReason);
        this->_servingAircraft.SetValue(true);
        this->SetVehicleProcessRealStartTime(theoreticalRequestTime);
        if (now < theoreticalRequestTime) {
            this->WaitForAPlaceUntilPlay([this] { StartProcess(); });
            return;
        }
        SimulationAfterStart(saveTime, now, theoreticalRequestTime, quantityToDeliver);
    }
    void SimulationAfterStart(int64_t saveTime, int64_t now, int64_t realProcessStartTime, float quantityToFetch) {
        this->SetRampAsDestination();
        const int64_t d = this->GoToRampDuration();
        const int64_t arrival = realProcessStartTime + d;
        if (now < arrival) {
            _currentMaxCapacity = quantityToFetch;
            this->SetupGoToRamp(now, realProcessStartTime, d);
            return;
        }
        this->StartActionAtRamp(arrival);
        const float amount = std::max(0.0f, std::min(quantityToFetch, static_cast<float>(this->Capacity()) - this->_currentLoad));
        const int64_t duration = this->TimeForRefillAtAircraft(amount);
        // An arrival after the abort time collects nothing.
        const int64_t end = std::max(arrival, std::min(arrival + duration, this->AbortRefillTime()));
        this->SetAircraftProcessEndTime(end);
        const float f = duration <= 0 ? 1.0f
                                      : std::clamp(static_cast<float>(std::min(end, now) - arrival) / static_cast<float>(duration), 0.0f, 1.0f);
        this->SetAircraftPercentage(quantityToFetch > 0.0f ? amount / quantityToFetch * f : 1.0f);
        this->_currentLoad += amount * f;
        if (now < end) {
            // Play collects the rest frame by frame, up to this aircraft's need.
            _currentMaxCapacity = quantityToFetch;
            this->_status.SetValue(VehicleStatus::ActionAtRamp);
            this->SetPositionInSimulation(now, this->_destination);
            this->SetRotation(this->RotationAtRamp());
            return;
        }
        if (f < 1.0f) {
            if (IEngineAircraft* aircraft = this->CurrentAircraftValue())
                aircraft->TagVehicleFailure(EngineVehicleFailure(this->GetVehicleServiceType(), refilling::kAircraftLeftReason));
        }
        // A collection that ended before the save was paid in play (or by an earlier chunk).
        if (saveTime < end) this->EarnMoney(end);
        this->SetPositionInSimulation(end, this->GetHookPoint());
        this->DequeueAircraft();
        const auto [d2, back] = this->SimulateGoBackToServiceBuilding(now, end);
        if (d2 == 0 && back == 0) {
            this->WaitForAPlaceUntilPlay([this] { this->DefineAndSetServiceBuildingAsDestination(); });
            return;
        }
        if (now < back) {
            this->SetupVehicleIsGoingToServiceBuilding(now, end, d2);
            return;
        }
        if (this->_serviceBuildingVehicleActionPoint) this->SetPositionInSimulation(back, this->_serviceBuildingVehicleActionPoint->Position());
        const int64_t e = this->TimeToEmptyVehicle();
        const int64_t unloadEnd = back + e;
        if (unloadEnd <= now || e <= 0)
            this->_currentLoad = 0.0f;
        else
            this->_currentLoad *= 1.0f - static_cast<float>(now - back) / static_cast<float>(e);
        if (now < unloadEnd) {
            _currentMaxCapacity = 0.0f;
            this->_status.SetValue(VehicleStatus::ActionAtServiceBuilding);
            this->SetPositionInSimulation(now, this->_destination);
            this->SetRotation(this->RotationAtServiceBuilding());
            if (this->_serviceBuildingVehicleActionPoint) this->_serviceBuildingVehicleActionPoint->Vehicles().Add(this);
            return;
        }
        this->SetPositionInSimulation(unloadEnd, this->_destination);
        this->_serviceBuildingVehicleActionPoint = nullptr;
        this->_waitingPoint = nullptr;
        // Heading home with nothing queued is not serving (play would never ask it again); free
        // only once placed, since an aircraft waiting for it starts at once.
        const auto [d3, home] = this->SimulateGoBackToParkingPosition(unloadEnd);
        if (now < home)
            this->SetupVehicleBackFromRamp(now, unloadEnd, d3);
        else
            this->SetVehiclesAvailableAtVehicleDepot(home);
        this->_servingAircraft.SetValue(false);
    }

    float CurrentMaxCapacity() const { return _currentMaxCapacity; }

protected:
    explicit RefillingAtAircraftEngineVehicle(airport::ReservationReason reason) : EngineServiceVehicle<T>(reason) {}

    float _currentMaxCapacity = 0.0f;
};

}  // namespace airport
