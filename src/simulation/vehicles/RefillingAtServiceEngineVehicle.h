#pragma once
// The life cycle of a vehicle that loads at its service building and unloads into the aircraft
// (the catering and fuel trucks): to the building, loading frame by frame from the building's
// stock up to the aircraft's need, waiting there until the aircraft disembarks, to the ramp,
// delivering at the vehicle's flow speed, and on to the next queued aircraft: straight to its
// ramp when the load covers its need, else back to the building. A load left when the queue is
// empty goes back to the building before the vehicle drives home.
//
// The wait for the disembarkation is one subscription on the aircraft's status, kept so that it
// ends with the aircraft's service (dequeue), on Reset and with the vehicle: a truck is never sent
// to an aircraft it no longer serves. An aircraft that is gone by then is given up.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Rounding.h"
#include "engine/Time.h"
#include "foundation/Pathfinding.h"
#include "foundation/history/HistoryRecordId.h"
#include "simulation/history/PlayerHistoryData.h"
#include "foundation/lingwell/LocalizedString.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "save/rows/CurrentFlightStateRow.h"
#include "simulation/GameEngine.h"
#include "simulation/aircraft/AircraftStatus.h"
#include "simulation/aircraft/IEngineAircraft.h"
#include "simulation/vehicles/EngineServiceVehicle.h"
#include "simulation/vehicles/EngineVehicleFailure.h"
#include "simulation/vehicles/IRefillingAtServiceEngineVehicle.h"

namespace airport {

namespace refilling {
inline constexpr const char* kAircraftLeftReason = "Menus/PopupInfos/Aircraft/Status/AircraftLeft";
inline constexpr const char* kNotEnoughToRefillReason = "Menus/PopupInfos/Aircraft/Status/NotEnoughToRefill";
inline constexpr const char* kNotEnoughCapacityHistoryKey = "Logs/History/FuelTrucksNotEnoughCapacity";
inline constexpr int64_t kHistoryExpiration = 600;
// The per-frame shares of a need are summed in floats: a service whose load ran out (or whose
// vehicle is full) this close to the whole need delivered it all.
inline constexpr float kWholeNeedTolerance = 1e-4f;
// The frame's share of game time: frame seconds × the game speed.
inline float FrameStep() { return engine::Time::DeltaTime() * static_cast<float>(GameEngine::Speed()); }
}  // namespace refilling

template <class T>
class RefillingAtServiceEngineVehicle : public EngineServiceVehicle<T>, public IRefillingAtServiceEngineVehicle {
public:
    using EngineServiceVehicle<T>::RefillVehicle;

    ~RefillingAtServiceEngineVehicle() override {
        _disembarkationDisposable.Dispose();
        _endOfParkingDisposable.Dispose();
    }

    // ---- IRefillingAtServiceEngineVehicle ----
    void SetVehicleRefillFromSupplyBuildingsFunction(std::function<float(float)> function) override {
        _refillVehicleFromSupplyBuildings = std::move(function);
    }
    void SetSupplyBuildingsAreEmptyFunction(std::function<bool()> function) override { _supplyBuildingsAreEmpty = std::move(function); }
    void SetSupplyBuildingsValueFunction(std::function<float()> function) override { _supplyBuildingsValue = std::move(function); }
    // Unbound (no building yet): nothing moves and the stock reads empty.
    float RefillVehicleFromSupplyBuildings(float amountNeeded) {
        return _refillVehicleFromSupplyBuildings ? _refillVehicleFromSupplyBuildings(amountNeeded) : 0.0f;
    }
    bool SupplyBuildingsAreEmpty() const { return _supplyBuildingsAreEmpty ? _supplyBuildingsAreEmpty() : true; }
    float SupplyBuildingsValue() const { return _supplyBuildingsValue ? _supplyBuildingsValue() : 0.0f; }

    // ---- what the kinds add ----
    virtual bool AircraftIsRefilled() const = 0;
    virtual float GetSimulationAlreadyWithdrawnQuantity(const CurrentFlightStateRow& flightState) const = 0;

    // ---- the vehicle's slots ----
    // Loading (from what is on board), the four legs parking → building → hook (x first), and
    // the delivery; the drive home is not counted.
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft* aircraft) override {
        const int32_t need = this->AircraftCapacity(aircraft);
        const float speed = this->Speed();
        const engine::Vector3 p = this->ParkingPosition();
        const engine::Vector3 b = BuildingPosition();
        const engine::Vector3 h = this->GetRampHookPoint(aircraft ? aircraft->EngineRamp() : nullptr);
        const engine::Vector3 pb(b.x, p.y, p.z);
        const engine::Vector3 bh(h.x, b.y, b.z);
        return this->TimeToRefillOrEmptyVehicle(static_cast<float>(need)) + Pathfinding::TimeToGoTo(p, pb, speed) +
               Pathfinding::TimeToGoTo(pb, b, speed) + Pathfinding::TimeToGoTo(b, bh, speed) + Pathfinding::TimeToGoTo(bh, h, speed) +
               this->TimeForRefillAtAircraft(static_cast<float>(need));
    }
    void StartProcess() override {
        this->DefineAndSetServiceBuildingAsDestination();
        this->_servingAircraft.SetValue(true);
    }
    void InGameSimulation() override {
        switch (this->_status.Value()) {
            case VehicleStatus::Available: CheckIfNeedsToBeUsed(); break;
            case VehicleStatus::GoingToServiceBuilding: this->GoToServiceBuilding(); break;
            case VehicleStatus::ActionAtServiceBuilding: VehicleRefill(); break;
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
            StartGoToRampProcess();
            // Off to serve: not free for another aircraft's request meanwhile.
            this->_servingAircraft.SetValue(true);
            return;
        }
        if (this->IsOnActionPoint()) {
            this->_status.SetValue(VehicleStatus::ActionAtServiceBuilding);
            return;
        }
        this->DefineAndSetServiceBuildingAsDestination();
        this->_servingAircraft.SetValue(true);
    }
    // Leaves its place at the building (the next vehicle moves up), then to the hook point.
    void StartGoToRampProcess() {
        LeaveActionPoint();
        EngineVehicle<T>::StartGoToRampProcess();
    }
    void StartActionAtServiceBuilding(int64_t currentTime) override {
        this->SetRotation(this->RotationAtServiceBuilding());
        if (!this->_engineAircraftQueue.empty()) {
            this->StartVehicleRefill(currentTime);
            this->_status.SetValue(VehicleStatus::ActionAtServiceBuilding);
            return;
        }
        EmptyVehicleAndGoBackToVehicleDepot();
    }
    // The load goes back to the building as far as it takes it; the rest stays on board.
    void EmptyVehicleAndGoBackToVehicleDepot() {
        this->_currentLoad += RefillVehicleFromSupplyBuildings(-this->_currentLoad);
        this->GoBackToVehicleDepot();
        if (this->_engineAircraftQueue.empty()) HeadHomeIdle(GameEngine::GetTime());
    }
    float RefillVehicle(float increaseValue) override { return RefillVehicleFromSupplyBuildings(increaseValue); }

    // One frame of loading at the building.
    void VehicleRefill() {
        if (this->ItIsTimeToAbort()) {
            AbortVehicleRefill(GameEngine::GetTime(), refilling::kAircraftLeftReason);
            PlayerHistoryData::RecordHistoryItem(HistoryRecordId::FuelTrucksNotEnoughCapacity,
                                                 Lingwell::LocalizedString::FromKey(refilling::kNotEnoughCapacityHistoryKey).ToString(),
                                                 refilling::kHistoryExpiration, true);
            return;
        }
        const float target = static_cast<float>(this->AircraftCapacity());
        const float rate = this->_buildingFlow.GetFlowRateFromVolume(target);
        this->RefillVehicle(refilling::FrameStep() * rate, target);
        if (target <= this->_currentLoad || SupplyBuildingsAreEmpty()) EndOfVehicleRefill();
    }
    virtual void EndOfVehicleRefill() {
        if (this->AircraftCapacity() <= 0) {
            // Nothing needed (no figure for the need): served as it is, not failed.
            this->SetAircraftPercentage(1.0f);
            EndAircraftRefill(std::string());
            return;
        }
        this->_currentLoad = Rounding::Round(this->_currentLoad);
        if (this->_currentLoad > 0.0f)
            WaitForAircraftDisembarkationAndThenGoToRamp();
        else
            AbortVehicleRefill(GameEngine::GetTime(), refilling::kNotEnoughToRefillReason);
    }
    // Waits where it is until the current aircraft disembarks (at once when it already does).
    void WaitForAircraftDisembarkationAndThenGoToRamp() {
        this->_status.SetValue(VehicleStatus::Waiting);
        this->SetRotation(this->RotationAtServiceBuilding());
        _disembarkationDisposable.Dispose();
        IEngineAircraft* aircraft = this->CurrentAircraftValue();
        if (!aircraft) return;
        const AircraftStatus status = aircraft->Status().Value();
        if (IsDisembarkingOrLater(status)) {
            OnAircraftDisembarking(aircraft, status);
            return;
        }
        _disembarkationDisposable = aircraft->Status()
                                        .Where([](AircraftStatus value) { return IsDisembarkingOrLater(value); })
                                        .First()
                                        .Subscribe([this, aircraft](AircraftStatus value) { OnAircraftDisembarking(aircraft, value); });
    }
    // The service failed at the building: paid for what was delivered (nothing), then the next
    // aircraft, or home.
    void AbortVehicleRefill(int64_t time, const std::string& reason) {
        if (!reason.empty()) FailCurrentAircraft(reason);
        this->EarnMoney(time);
        this->DequeueAircraft();
        if (this->_engineAircraftQueue.empty()) {
            this->_servingAircraft.SetValue(false);
            this->_theoreticalNextTimeItIsAvailable = time;
            EmptyVehicleAndGoBackToVehicleDepot();
            return;
        }
        if (this->_status.Value() < VehicleStatus::Waiting || this->_currentLoad < static_cast<float>(this->AircraftCapacity())) {
            // A fresh place at the building: the one it holds is given up first, so that it is
            // never listed twice on a point (and never waits behind itself).
            LeaveActionPoint();
            this->DefineAndSetServiceBuildingAsDestination();
            this->_servingAircraft.SetValue(true);
            return;
        }
        WaitForAircraftDisembarkationAndThenGoToRamp();
    }
    // One frame of delivery at the aircraft.
    void ActionAtRamp() override {
        if (this->ItIsTimeToAbort()) {
            EndAircraftRefill(refilling::kAircraftLeftReason);
            return;
        }
        const float delta = refilling::FrameStep() * this->FlowSpeed();
        const int32_t need = this->AircraftCapacity();
        if (need > 0) {
            this->IncreaseAircraftPercentage(delta / static_cast<float>(need));
            this->_currentLoad -= delta;
        } else {
            // Nothing needed: served as it is.
            this->SetAircraftPercentage(1.0f);
        }
        if (this->_currentLoad <= 0.0f && !AircraftIsRefilled() && this->AircraftPercentage() >= 1.0f - refilling::kWholeNeedTolerance)
            this->SetAircraftPercentage(1.0f);
        if (AircraftIsRefilled())
            EndAircraftRefill(std::string());
        else if (this->_currentLoad <= 0.0f)
            EndAircraftRefill(refilling::kNotEnoughToRefillReason);
    }
    void EndAircraftRefill(const std::string& reason) {
        if (this->AircraftPercentage() > 1.0f) this->SetAircraftPercentage(1.0f);
        if (!reason.empty()) FailCurrentAircraft(reason);
        this->_currentLoad = std::max(0.0f, Rounding::Round(this->_currentLoad));
        const int64_t now = GameEngine::GetTime();
        this->SetAircraftProcessEndTime(now);
        this->EarnMoney(now);
        this->UpdateBuildingInSave();
        this->RecordDeliveryInHistory();
        this->DequeueAircraft();
        // A service ended at the building (nothing needed) gives its place up like one at the ramp.
        LeaveActionPoint();
        if (this->_engineAircraftQueue.empty()) {
            if (this->_currentLoad > 0.0f) {
                this->DefineAndSetServiceBuildingAsDestination();
                return;
            }
            this->SetParkingAsDestination();
            this->_status.SetValue(VehicleStatus::BackToParkingPosition);
            HeadHomeIdle(now);
            return;
        }
        if (this->_currentLoad >= static_cast<float>(this->AircraftCapacity())) {
            WaitForAircraftDisembarkationAndThenGoToRamp();
            return;
        }
        this->DefineAndSetServiceBuildingAsDestination();
        this->_servingAircraft.SetValue(true);
    }

    // The served aircraft's wait ends with its service.
    void DequeueAircraft() override {
        _disembarkationDisposable.Dispose();
        EngineServiceVehicle<T>::DequeueAircraft();
    }
    void Reset() override {
        EngineServiceVehicle<T>::Reset();
        _disembarkationDisposable.Dispose();
        _endOfParkingDisposable.Dispose();
    }
    // The offline service of one aircraft (vehicle, building stock and aircraft progress placed by
    // time) is the offline refilling service's; until it is built an aircraft caught up offline
    // gets nothing from this vehicle and nothing is placed.
    void LightSimulate(int64_t, int64_t, int64_t, IEngineAircraft*, float) override {}

    bool IsWaitingForDisembarkation() const { return !_disembarkationDisposable.IsDisposed(); }

protected:
    explicit RefillingAtServiceEngineVehicle(airport::ReservationReason reason) : EngineServiceVehicle<T>(reason) {}

    static bool IsDisembarkingOrLater(AircraftStatus status) { return status > AircraftStatus::WaitingForDisembarkation; }

    engine::Vector3 BuildingPosition() const {
        IEngineServiceEquipment* building = this->_associatedServiceEquipment.Value();
        return building ? building->Position() : this->ParkingPosition();
    }
    void LeaveActionPoint() {
        if (this->_serviceBuildingVehicleActionPoint) this->_serviceBuildingVehicleActionPoint->Vehicles().Remove(this);
    }
    void FailCurrentAircraft(const std::string& reason) {
        if (IEngineAircraft* aircraft = this->CurrentAircraftValue())
            aircraft->TagVehicleFailure(EngineVehicleFailure(this->GetVehicleServiceType(), reason));
    }
    // Heading home with nothing queued: free for the next request from now on.
    void HeadHomeIdle(int64_t now) {
        this->_servingAircraft.SetValue(false);
        this->_theoreticalNextTimeItIsAvailable = now;
    }

    rx::Disposable _endOfParkingDisposable;

private:
    void OnAircraftDisembarking(IEngineAircraft* aircraft, AircraftStatus status) {
        _disembarkationDisposable.Dispose();
        if (aircraft != this->CurrentAircraftValue()) return;
        if (status == AircraftStatus::Gone) {
            AbortVehicleRefill(GameEngine::GetTime(), std::string());
            return;
        }
        StartGoToRampProcess();
    }

    std::function<float(float)> _refillVehicleFromSupplyBuildings;
    std::function<bool()> _supplyBuildingsAreEmpty;
    std::function<float()> _supplyBuildingsValue;
    rx::Disposable _disembarkationDisposable;
};

}  // namespace airport
