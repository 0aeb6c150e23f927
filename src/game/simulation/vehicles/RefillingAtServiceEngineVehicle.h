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
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Rounding.h"
#include "engine/Time.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/lingwell/LocalizedString.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/EngineServiceVehicle.h"
#include "game/simulation/vehicles/EngineVehicleFailure.h"
#include "game/simulation/vehicles/IRefillingAtServiceEngineVehicle.h"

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
    // ---- offline service ----
    // The whole service of one aircraft from game-second times: loading at the building, the wait
    // for the aircraft's end of parking, the delivery and the way back, each phase compared with
    // `now` to leave the vehicle where it stands then. Money is booked only for what ends after
    // saveTime, and stock moves only for the loading after it (what came before was taken in play
    // or by an earlier chunk).
    void LightSimulate(int64_t saveTime, int64_t now, int64_t theoreticalRequestTime, IEngineAircraft* aircraft,
                       float quantityToDeliver) override {
        this->_currentLoad = 0.0f;
        this->SimulationEnqueueAircraft(theoreticalRequestTime, aircraft, this->_reservationReason);
        this->_servingAircraft.SetValue(true);
        const CurrentFlightStateRow* row = this->CurrentSaveFlightState();
        int64_t start = theoreticalRequestTime;
        if (row) start = std::max(start, this->GetSimulationRefillProcessStartTime(*row));
        this->SetVehicleProcessRealStartTime(start);
        if (now < start) {
            this->WaitForAPlaceUntilPlay([this] { StartProcess(); });
            return;
        }
        SimulateGoToServiceBuildingAndAfter(saveTime, now, quantityToDeliver, start, row);
    }
    void SimulateGoToServiceBuildingAndAfter(int64_t saveTime, int64_t now, float quantityToDeliver, int64_t processStartTime,
                                             const CurrentFlightStateRow* currentSaveFlightState) {
        this->_serviceBuildingVehicleActionPoint = nullptr;
        this->_waitingPoint = nullptr;
        const auto [found, t] = this->DefineServiceBuildingActionPointInSimulation(processStartTime);
        EngineVehicleActionPoint* point = this->_serviceBuildingVehicleActionPoint;
        if (!found || !point) {
            AbortVehicleRefillOffline(saveTime, now, std::max(processStartTime, this->AbortRefillTime()), refilling::kAircraftLeftReason);
            return;
        }
        if (now < t) {
            this->_serviceBuildingVehicleActionPoint = nullptr;
            this->_waitingPoint = nullptr;
            this->WaitForAPlaceUntilPlay([this] { StartProcess(); });
            return;
        }
        this->SetServiceBuildingAsDestinationInSimulation();
        const int64_t d = this->PositionToDestinationDuration();
        const int64_t arrive = t + d;
        EnginePoint* waiting = this->_waitingPoint;
        (waiting ? *waiting : static_cast<EnginePoint&>(*point)).SetOccupiedUntil(arrive);
        if (now < arrive) {
            this->SetupVehicleIsGoingToServiceBuilding(now, t, d);
            return;
        }
        int64_t a = arrive;
        std::optional<int64_t> driveStart;
        if (waiting) {
            const int64_t leave = std::max(point->OccupiedUntil(), arrive);
            waiting->SetOccupiedUntil(leave);
            if (now < leave) {
                this->SetPositionInSimulation(now, this->_destination);
                point->Vehicles().Add(this);
                this->_status.SetValue(VehicleStatus::Waiting);
                this->LookAt(point->Position());
                this->ContinueInPlayAfterCatchUp([this, point] {
                    if (this->_status.Value() != VehicleStatus::Waiting || this->_serviceBuildingVehicleActionPoint != point) return;
                    if (this->IsFirstOf(*point))
                        this->SetActionPointAsDestination();
                    else
                        this->SetVehicleAsWaitingAtWaitingPoint();
                });
                return;
            }
            driveStart = leave;
        } else if (this->BuildingWantsWaitingPoint() && !point->WaitingPoints().empty()) {
            driveStart = arrive;
        }
        if (driveStart) {
            // The last leg, from the waiting place onto the action point, at the vehicle's speed.
            this->SetPositionInSimulation(*driveStart, this->_destination);
            this->SetDestinationFirstAlongX(point->Position());
            const int64_t leg = this->PositionToDestinationDuration();
            a = *driveStart + leg;
            point->SetOccupiedUntil(a);
            if (now < a) {
                this->SetupVehicleIsGoingToServiceBuilding(now, *driveStart, leg);
                return;
            }
        }
        this->SetPositionInSimulation(a, point->Position());
        this->_destination = point->Position();
        const int64_t refillEnd = a + this->TimeToRefillOrEmptyVehicle(quantityToDeliver);
        this->SetVehicleRefillEnd(refillEnd);
        const int64_t abort = this->AbortRefillTime();
        if (now < refillEnd) {
            if (now < abort) {
                SetupVehicleRefillInProgress(currentSaveFlightState, quantityToDeliver, a, now, refillEnd, saveTime);
                point->SetOccupiedUntil(refillEnd);
            } else {
                point->SetOccupiedUntil(abort);
                AbortVehicleRefillOffline(saveTime, now, std::max(a, abort), refilling::kAircraftLeftReason);
            }
            return;
        }
        if (abort < refillEnd) {
            point->SetOccupiedUntil(abort);
            AbortVehicleRefillOffline(saveTime, now, std::max(a, abort), refilling::kAircraftLeftReason);
            return;
        }
        if (!(quantityToDeliver > 0.0f)) {
            // Nothing needed: served as it is, as in play.
            point->SetOccupiedUntil(refillEnd);
            this->SetAircraftPercentage(1.0f);
            this->SetAircraftProcessEndTime(refillEnd);
            this->DequeueAircraft();
            DriveHomeOffline(now, refillEnd);
            this->_servingAircraft.SetValue(false);
            return;
        }
        SimulateVehicleRefill(currentSaveFlightState, quantityToDeliver, TakenBeforeSave(quantityToDeliver, a, refillEnd, saveTime));
        point->SetOccupiedUntil(refillEnd);
        this->_currentLoad = Rounding::Round(this->_currentLoad);
        if (this->_currentLoad <= 0.0f) {
            AbortVehicleRefillOffline(saveTime, now, refillEnd, refilling::kNotEnoughToRefillReason);
            return;
        }
        // Held until the vehicle leaves for the ramp.
        point->SetOccupiedUntil(this->AbortRefillTime());
        IEngineAircraft* served = this->CurrentAircraftValue();
        _endOfParkingDisposable.Dispose();
        if (!served) return;
        rx::Observable<bool> parked =
            served->EndOfParking().Where([](int64_t time) { return time != 0; }).Select([](int64_t) { return true; });
        rx::Observable<bool> catchUpEnded =
            LightSimulation::SimulationIsRunning().Where([](bool running) { return !running; }).Select([](bool) { return false; });
        auto fired = std::make_shared<bool>(false);
        auto onFirst = [this, served, saveTime, now, quantityToDeliver, point, fired](bool catchUpRunning) {
            *fired = true;
            _endOfParkingDisposable.Dispose();
            if (this->CurrentAircraftValue() != served || this->_engineAircraftQueue.empty() || this->_engineAircraftQueue.front().IsGone())
                return;
            if (!catchUpRunning) {
                point->Vehicles().Add(this);
                WaitForAircraftDisembarkationAndThenGoToRamp();
                return;
            }
            SimulationAfterAircraftDisembarkationStart(saveTime, now, quantityToDeliver);
        };
        this->_status.SetValue(VehicleStatus::Waiting);
        this->SetRotation(this->RotationAtServiceBuilding());
        rx::Disposable wait = parked.Merge(catchUpEnded).First().Subscribe(onFirst);
        // The wait may have fired (and ended) within the subscription already.
        if (!*fired) _endOfParkingDisposable = std::move(wait);
    }
    // Loading under way at `now`: the elapsed share of the quantity is on board.
    void SetupVehicleRefillInProgress(const CurrentFlightStateRow* currentSaveFlightState, float amountToRefill, int64_t refillStartTime,
                                      int64_t now, int64_t refillEndTime, int64_t saveTime) {
        this->_status.SetValue(VehicleStatus::ActionAtServiceBuilding);
        this->SetRotation(this->RotationAtServiceBuilding());
        if (this->_serviceBuildingVehicleActionPoint) this->_serviceBuildingVehicleActionPoint->Vehicles().Add(this);
        const float f = Fraction(now - refillStartTime, refillEndTime - refillStartTime);
        const float needed = f * (amountToRefill - this->_currentLoad);
        SimulateVehicleRefill(currentSaveFlightState, needed, TakenBeforeSave(needed, refillStartTime, now, saveTime));
    }
    // What the save says was already taken for the flight (or, without a row, the share of the
    // loading that lies before saveTime) counts as on board; only the rest comes from the stock.
    void SimulateVehicleRefill(const CurrentFlightStateRow* currentSaveFlightState, float neededQuantity, float takenBeforeSave) {
        // A row of the real save and a loading re-run by a later chunk both count once: the
        // larger of the two is what is on board already.
        const float already =
            std::max(takenBeforeSave, currentSaveFlightState ? GetSimulationAlreadyWithdrawnQuantity(*currentSaveFlightState) : 0.0f);
        const float rest = std::max(0.0f, neededQuantity - already);
        this->_currentLoad = already + (rest > 0.0f ? RefillVehicleFromSupplyBuildings(rest) : 0.0f);
    }
    void SimulationAfterAircraftDisembarkationStart(int64_t saveTime, int64_t now, float quantityToDeliver) {
        IEngineAircraft* aircraft = this->CurrentAircraftValue();
        if (!aircraft) return;
        EngineVehicleActionPoint* point = this->_serviceBuildingVehicleActionPoint;
        this->SetRampAsDestination();
        const int64_t d = this->GoToRampDuration();
        const int64_t leave = std::max(aircraft->EndOfParking().Value(), this->VehicleRefillEnd());
        if (point) point->SetOccupiedUntil(leave);
        const int64_t arrival = leave + d;
        if (now < leave) {
            // Still loaded at the building at `now`: it leaves in play, when the aircraft disembarks.
            this->_status.SetValue(VehicleStatus::Waiting);
            this->ContinueInPlayAfterCatchUp([this, aircraft, point] {
                if (this->CurrentAircraftValue() != aircraft || this->_status.Value() != VehicleStatus::Waiting) return;
                if (point) point->Vehicles().Add(this);
                WaitForAircraftDisembarkationAndThenGoToRamp();
            });
            return;
        }
        if (now < arrival) {
            LeaveActionPoint();
            this->SetupGoToRamp(now, leave, d);
            return;
        }
        this->StartActionAtRamp(arrival);
        const float amount = std::min(this->_currentLoad, quantityToDeliver);
        const int64_t duration = this->TimeForRefillAtAircraft(amount);
        const int64_t full = arrival + duration;
        // An arrival after the abort time delivers nothing.
        const int64_t end = std::max(arrival, std::min(full, this->AbortRefillTime()));
        this->SetAircraftProcessEndTime(end);
        const float f = Fraction(std::min(end, now) - arrival, duration);
        // The share of the aircraft's need, as play counts it: a delivery cut short by an empty
        // stock leaves the aircraft short and is paid for what it got.
        const int32_t need = this->AircraftCapacity();
        this->SetAircraftPercentage(need > 0 ? std::min(1.0f, amount * f / static_cast<float>(need)) : 1.0f);
        this->_currentLoad = std::max(0.0f, this->_currentLoad - f * amount);
        if (now < end) {
            SetupAircraftRefillInProgress(now);
            return;
        }
        if (f < 1.0f) FailCurrentAircraft(end == full ? refilling::kNotEnoughToRefillReason : refilling::kAircraftLeftReason);
        // A delivery that ended before the save was paid in play (or by an earlier chunk).
        if (saveTime < end) this->EarnMoney(end);
        this->SetPositionInSimulation(end, this->GetHookPoint());
        this->DequeueAircraft();
        // Free for the next aircraft only once placed: an aircraft waiting for it starts at once.
        int64_t t = end;
        this->_currentLoad = Rounding::Round(this->_currentLoad);
        if (this->_currentLoad > 0.0f) {
            const auto [d2, back] = this->SimulateGoBackToServiceBuilding(now, end);
            if (d2 == 0 && back == 0) {
                this->WaitForAPlaceUntilPlay([this] { this->DefineAndSetServiceBuildingAsDestination(); });
                this->_servingAircraft.SetValue(false);
                return;
            }
            if (now < back) {
                this->SetupVehicleIsGoingToServiceBuilding(now, end, d2);
                this->_servingAircraft.SetValue(false);
                return;
            }
            // The load goes back to the stock (when it came back after the save).
            if (saveTime < back)
                this->_currentLoad += RefillVehicleFromSupplyBuildings(-this->_currentLoad);
            else
                this->_currentLoad = 0.0f;
            if (this->_serviceBuildingVehicleActionPoint)
                this->SetPositionInSimulation(back, this->_serviceBuildingVehicleActionPoint->Position());
            t = back;
        }
        this->_serviceBuildingVehicleActionPoint = nullptr;
        this->_waitingPoint = nullptr;
        DriveHomeOffline(now, t);
        this->_servingAircraft.SetValue(false);
    }
    void SetupAircraftRefillInProgress(int64_t timestamp) {
        this->_status.SetValue(VehicleStatus::ActionAtRamp);
        this->SetPositionInSimulation(timestamp, this->_destination);
        this->SetRotation(this->RotationAtRamp());
    }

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

    // (elapsed / duration) clamped to [0, 1]; a duration of none counts as done.
    static float Fraction(int64_t elapsed, int64_t duration) {
        if (duration <= 0) return 1.0f;
        return std::clamp(static_cast<float>(elapsed) / static_cast<float>(duration), 0.0f, 1.0f);
    }
    // The share of `quantity`, loaded evenly over [from, to], that was loaded before saveTime.
    static float TakenBeforeSave(float quantity, int64_t from, int64_t to, int64_t saveTime) {
        if (saveTime <= from) return 0.0f;
        if (to <= saveTime) return quantity;
        return quantity * Fraction(saveTime - from, to - from);
    }
    // The service failed at the building: paid for what was delivered, then home from `time`.
    void AbortVehicleRefillOffline(int64_t saveTime, int64_t now, int64_t time, const std::string& reason) {
        if (!reason.empty()) FailCurrentAircraft(reason);
        if (saveTime < time && this->EarnedMoney() > 0) this->EarnMoney(time);
        this->DequeueAircraft();
        this->_serviceBuildingVehicleActionPoint = nullptr;
        this->_waitingPoint = nullptr;
        DriveHomeOffline(now, time);
        this->_servingAircraft.SetValue(false);
    }
    // From where it stands at `from` to its parking spot.
    void DriveHomeOffline(int64_t now, int64_t from) {
        const auto [duration, home] = this->SimulateGoBackToParkingPosition(from);
        if (now < home)
            this->SetupVehicleBackFromRamp(now, from, duration);
        else
            this->SetVehiclesAvailableAtVehicleDepot(home);
    }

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
