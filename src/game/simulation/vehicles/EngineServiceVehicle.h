#pragma once
// The base of the vehicles that serve aircraft from a service building: the catering and fuel
// trucks load there and deliver to the aircraft, the inspection car collects at the aircraft and
// unloads there. On top of the ramp trips of EngineVehicle it holds the vehicle's building, its
// place in the building's waiting lines (in play a reactive list per action point, offline the
// places' OccupiedUntil times), the load on board, the loading times, the cut-off before the
// aircraft leaves, and the money and history of a delivery from figures the kinds supply.
//
// Waiting lines in play: the n-th vehicle of an action point stops on waiting point n - 2 and
// stays there until it is first of the point's list, then drives to the action point (x first).
// A vehicle that finds every point full waits where it is until any vehicle leaves any point of
// the building. Each vehicle keeps at most one such wait (_waitingDisposable), disposed on reset.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Rounding.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/core/Utils.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/data/core/FinancialOperationId.h"
#include "rx/CompositeDisposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/vehicles/EngineVehicle.h"
#include "game/simulation/vehicles/EngineVehicleActionPoint.h"
#include "game/simulation/vehicles/IEngineServiceEquipment.h"
#include "game/simulation/vehicles/IEngineServiceVehicle.h"
#include "game/simulation/vehicles/ServiceFlow.h"

namespace airport {

template <class T>
class EngineServiceVehicle : public EngineVehicle<T>, public IEngineServiceVehicle {
    static_assert(std::is_base_of_v<ServiceVehicleInfo, T>, "a service vehicle's configuration is a ServiceVehicleInfo");

public:
    // The expiration handed with a delivery's history entry.
    static constexpr int64_t kDeliveryHistoryExpiration = 600;

    ~EngineServiceVehicle() override {
        _operationalSubscriptions.Dispose();
        _enqueueDisposable.Dispose();
        _enqueueWaits.Dispose();
        _offlineWaits.Dispose();
    }

    // ---- IEngineServiceVehicle ----
    rx::Disposable& EnqueueDisposable() override { return _enqueueDisposable; }
    void SetEnqueueDisposable(rx::Disposable disposable) override { _enqueueDisposable = std::move(disposable); }
    void AddEnqueueDisposable(rx::Disposable disposable) override { _enqueueWaits.Add(disposable); }
    size_t PendingEnqueueWaits() const override { return _enqueueWaits.Count(); }
    rx::Subject<IEngineAircraft*>& OnEndServiceAction() override { return _onEndServiceAction; }
    rx::ReactiveProperty<IEngineServiceEquipment*>& AssociatedServiceEquipment() override { return _associatedServiceEquipment; }
    void SetBuildingFlow(ServiceFlow outflow) override { _buildingFlow = outflow; }
    bool VehicleIsAvailableForSimulation(IEngineAircraft* aircraft, int64_t requestTime, int64_t maximumTime) override {
        return SimulationFirstStart(aircraft, requestTime, maximumTime).has_value();
    }
    std::optional<int64_t> SimulationFirstStart(IEngineAircraft* aircraft, int64_t requestTime, int64_t maximumTime) override {
        if (!this->HasRequiredAgents()) return std::nullopt;
        const int64_t firstStart =
            Utils::FindFirstAvailabilityInReservations(this->_simulationReservations, requestTime, this->TimeForTheoreticalFullProcess(aircraft));
        if (firstStart >= maximumTime - AbortRefillXSecondsBeforeTaxiwayOut()) return std::nullopt;
        if (!(this->CreationTime() < requestTime)) return std::nullopt;
        return firstStart;
    }
    IEngineServiceVehicle* AsServiceVehicle() override { return this; }

    // ---- overrides of the vehicle ----
    // Operational while the agents are there and the vehicle has a building.
    const rx::IReadOnlyReactiveProperty<bool>& IsOperational() const override { return _serviceOperational; }
    // Never counted busy for an aircraft past the time it has to leave it.
    int64_t EndTime(IEngineAircraft* engineAircraft, int64_t theoreticalEndTime) const override {
        return std::min(theoreticalEndTime, AbortRefillTime(engineAircraft));
    }
    void SetCurrentAircraft(IEngineAircraft* engineAircraft) override {
        EngineVehicle<T>::SetCurrentAircraft(engineAircraft);
        UpdateFlowMaxVolume(engineAircraft);
    }
    void DequeueAircraft() override {
        if (!this->_engineAircraftQueue.empty())
            if (IEngineAircraft* served = this->_engineAircraftQueue.front().Get()) _onEndServiceAction.OnNext(served);
        EngineVehicle<T>::DequeueAircraft();
    }
    VehicleStatus ArrivedAtRampStatus() const override { return VehicleStatus::ActionAtRamp; }
    void StartActionAtRamp(int64_t currentTime) override { SetAircraftProcessStartTime(currentTime); }
    void Reset() override {
        // The waits go first: the base reset frees the vehicle, which would start every one.
        _enqueueDisposable.Dispose();
        _enqueueWaits.Clear();
        _offlineWaits.Clear();
        EngineVehicle<T>::Reset();
        _serviceBuildingVehicleActionPoint = nullptr;
        _waitingPoint = nullptr;
        _currentLoad = 0.0f;
        this->_positionAtEndOfSimulation = {std::nullopt, engine::Vector3()};
        _vehicleRefillEnd = 0;
        this->_destination = this->Position();
    }

    // ---- what the kinds supply ----
    // The service id of the building kind ("catering", "fuel", "inspection").
    virtual std::string GetVehicleServiceType() const = 0;
    virtual void StartActionAtServiceBuilding(int64_t time) = 0;
    virtual engine::Quaternion RotationAtServiceBuilding() const = 0;
    virtual engine::Quaternion RotationAtRamp() const = 0;
    virtual void UpdateBuildingInSave() = 0;
    // Sets the building flow's volume to what the aircraft needs of the kind.
    virtual void UpdateFlowMaxVolume(IEngineAircraft* engineAircraft) = 0;
    virtual void StartVehicleRefill(int64_t currentTime) { _vehicleRefillStart = currentTime; }
    // The quantity really taken (what the building's stock allows, for instance).
    virtual float RefillVehicle(float increaseValue) = 0;
    virtual int32_t AircraftCapacity(IEngineAircraft* aircraft) const = 0;
    // Fraction of the aircraft's need delivered (1: done).
    virtual float AircraftPercentage() const = 0;
    virtual void SetAircraftPercentage(float percentage) = 0;
    virtual void IncreaseAircraftPercentage(float increaseValue) = 0;
    virtual void SetAircraftProcessStartTime(int64_t currentTime) = 0;
    virtual void SetAircraftProcessEndTime(int64_t currentTime) = 0;
    virtual int64_t GetSimulationRefillProcessStartTime(const CurrentFlightStateRow& flightState) const = 0;
    virtual void SetVehicleProcessRealStartTime(int64_t refillStartTime) = 0;
    virtual FinancialOperationId ServiceRevenuesId() const = 0;
    virtual std::string ServiceRevenuesIcon() const = 0;
    virtual std::string ServiceRevenuesLocalizationKey() const = 0;
    // Whole dollars of the current delivery.
    virtual int32_t EarnedMoney() const = 0;
    virtual std::string DeliveryHistoryRecordMessage() const = 0;
    virtual HistoryRecordId DeliveryHistoryRecordId() const = 0;

    // ---- load and times ----
    void UnassignServiceEquipment() { _associatedServiceEquipment.SetValue(nullptr); }
    int32_t Capacity() const { return this->_vehicleInfo ? this->_vehicleInfo->Capacity() : 0; }
    float FlowSpeed() const { return this->_vehicleInfo ? this->_vehicleInfo->FlowSpeed() : 0.0f; }
    int64_t AbortRefillXSecondsBeforeTaxiwayOut() const {
        return this->_vehicleInfo ? this->_vehicleInfo->AbortRefillXSecondsBeforeTaxiwayOut() : 0;
    }
    // The aircraft's theoretical taxi-out start less the vehicle's margin; never for an aircraft
    // without a flight.
    int64_t AbortRefillTime(IEngineAircraft* aircraft) const {
        const IFlight* flight = aircraft ? aircraft->GetFlight() : nullptr;
        if (!flight) return std::numeric_limits<int64_t>::max();
        return flight->TheoreticalTaxiwayOutStartTime() - AbortRefillXSecondsBeforeTaxiwayOut();
    }
    int64_t AbortRefillTime() const { return AbortRefillTime(this->CurrentAircraftValue()); }
    bool ItIsTimeToAbort() const { return GameEngine::GetTime() >= AbortRefillTime(); }
    // amount / FlowSpeed in whole seconds (halves to even), at least 1. The flow speed is positive
    // by the content pack's rules; without a configuration the service takes the one second.
    int64_t TimeForRefillAtAircraft(float amountToRefill) const {
        const float speed = FlowSpeed();
        if (!(speed > 0.0f)) return 1;
        const float seconds = amountToRefill / speed;
        if (!(seconds < 9.0e18f)) return std::numeric_limits<int64_t>::max();
        return std::max<int64_t>(1, Rounding::RoundToInt64(seconds));
    }
    int64_t TimeToRefillOrEmptyVehicle(float amountToRefill) const { return _buildingFlow.GetTimeFromVolume(amountToRefill - _currentLoad); }
    int64_t TimeToEmptyVehicle() const { return _buildingFlow.GetTimeFromVolume(_currentLoad); }
    // What fits is taken: the increase is cut to the room left below maxCapacity.
    void RefillVehicle(float increaseValue, float maxCapacity) {
        if (_currentLoad + increaseValue > maxCapacity) increaseValue = maxCapacity - _currentLoad;
        _currentLoad += RefillVehicle(increaseValue);
    }
    void ResetCurrentLoad() { _currentLoad = 0.0f; }
    int32_t AircraftCapacity() const { return AircraftCapacity(this->CurrentAircraftValue()); }

    // ---- place at the service building, in play ----
    // The least busy action point that is not full (equal counts keep the building's order); the
    // vehicle joins its line. All full: nothing changes.
    void DefineServiceBuildingActionPoint() {
        IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
        if (!building) return;
        std::vector<EngineVehicleActionPoint*> points;
        for (const auto& point : building->ActionPoints())
            if (point) points.push_back(point.get());
        std::stable_sort(points.begin(), points.end(), [](const EngineVehicleActionPoint* a, const EngineVehicleActionPoint* b) {
            return a->Vehicles().Count() < b->Vehicles().Count();
        });
        for (EngineVehicleActionPoint* point : points) {
            if (point->IsFull()) continue;
            _serviceBuildingVehicleActionPoint = point;
            point->Vehicles().Add(this);
            return;
        }
    }
    bool DefineAndSetServiceBuildingAsDestination() {
        DefineServiceBuildingActionPoint();
        if (!_serviceBuildingVehicleActionPoint) {
            SetupVehicleAsWaitingForWaitingPointToBeFreed();
            return false;
        }
        SetServiceBuildingAsDestination();
        this->_status.SetValue(VehicleStatus::GoingToServiceBuilding);
        this->_servingAircraft.SetValue(true);
        return true;
    }
    // Waits where it is for the first vehicle to leave any action point of the building.
    void SetupVehicleAsWaitingForWaitingPointToBeFreed() {
        this->_status.SetValue(VehicleStatus::Waiting);
        this->_waitingDisposable.Dispose();
        IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
        if (!building) return;
        std::vector<rx::Observable<rx::CollectionRemoveEvent<IEngineVehicle*>>> removals;
        for (const auto& point : building->ActionPoints())
            if (point) removals.push_back(point->Vehicles().ObserveRemove());
        if (removals.empty()) return;
        this->_waitingDisposable = rx::Merge(std::move(removals)).First().Subscribe([this](const auto&) {
            DefineAndSetServiceBuildingAsDestination();
        });
    }
    // The n-th vehicle of the point (this one included) heads for waiting point n - 2; the first
    // for waiting point 0 when the building asks for it, else for the action point itself.
    void SetServiceBuildingAsDestination() {
        EngineVehicleActionPoint* point = _serviceBuildingVehicleActionPoint;
        if (!point) return;
        const int n = point->Vehicles().Count();
        const std::vector<EnginePoint>& waiting = point->WaitingPoints();
        engine::Vector3 target = point->Position();
        if (n > 1 && static_cast<size_t>(n - 2) < waiting.size())
            target = waiting[static_cast<size_t>(n - 2)].Position();
        else if (n == 1 && BuildingWantsWaitingPoint() && !waiting.empty())
            target = waiting.front().Position();
        SetDestinationFirstAlongX(target);
    }
    // One frame of the drive to the building.
    void GoToServiceBuilding() {
        const VehicleStatus arrival = IsOnActionPoint() ? VehicleStatus::ActionAtServiceBuilding : VehicleStatus::Waiting;
        this->MoveToWithAngle(arrival, [this] { ArrivedAtServiceBuilding(); }, true);
    }
    void ArrivedAtServiceBuilding() {
        EngineVehicleActionPoint* point = _serviceBuildingVehicleActionPoint;
        if (!point || IsOnActionPoint()) {
            StartActionAtServiceBuilding(GameEngine::GetTime());
            return;
        }
        if (IsFirstOf(*point))
            SetActionPointAsDestination();
        else
            SetVehicleAsWaitingAtWaitingPoint();
    }
    // Waits on its waiting point until it is first of the line, then drives to the action point.
    void SetVehicleAsWaitingAtWaitingPoint() {
        this->_status.SetValue(VehicleStatus::Waiting);
        EngineVehicleActionPoint* point = _serviceBuildingVehicleActionPoint;
        if (!point) return;
        this->LookAt(point->Position());
        this->_waitingDisposable.Dispose();
        this->_waitingDisposable = point->Vehicles()
                                       .ObserveRemove()
                                       .Where([this, point](const auto&) { return IsFirstOf(*point); })
                                       .First()
                                       .Subscribe([this](const auto&) { SetActionPointAsDestination(); });
    }
    void SetActionPointAsDestination() {
        if (_serviceBuildingVehicleActionPoint) SetDestinationFirstAlongX(_serviceBuildingVehicleActionPoint->Position());
        this->_status.SetValue(VehicleStatus::GoingToServiceBuilding);
    }
    // Leaves its place (the next vehicle moves up) and drives back to its parking spot.
    void GoBackToVehicleDepot() {
        if (_serviceBuildingVehicleActionPoint) _serviceBuildingVehicleActionPoint->Vehicles().Remove(this);
        this->SetParkingAsDestination();
        this->_status.SetValue(VehicleStatus::BackToParkingPosition);
    }

    // ---- offline simulation ----
    // The saved service progress of the current aircraft's flight, or none.
    const CurrentFlightStateRow* CurrentSaveFlightState() const {
        const std::string flightId = vehicle_detail::FlightIdOf(this->CurrentAircraftValue());
        for (const CurrentFlightStateRow& row : LightSimulation::CurrentFlightRows())
            if (row.FlightId() == flightId) return &row;
        return nullptr;
    }
    // (found, time the place is free): a free action point, else a free waiting point, else the
    // waiting point that frees first (the first among equal times).
    std::pair<bool, int64_t> DefineServiceBuildingActionPointInSimulation(int64_t requestTime) {
        IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
        if (!building) return {false, 0};
        const auto& points = building->ActionPoints();
        for (const auto& point : points) {
            if (point && point->OccupiedUntil() < requestTime) {
                _serviceBuildingVehicleActionPoint = point.get();
                return {true, requestTime};
            }
        }
        for (const auto& point : points) {
            if (!point) continue;
            for (EnginePoint& waiting : point->WaitingPoints()) {
                if (waiting.OccupiedUntil() < requestTime) {
                    _serviceBuildingVehicleActionPoint = point.get();
                    _waitingPoint = &waiting;
                    return {true, requestTime};
                }
            }
        }
        int64_t minimum = std::numeric_limits<int64_t>::max();
        bool chosen = false;
        for (const auto& point : points) {
            if (!point) continue;
            for (EnginePoint& waiting : point->WaitingPoints()) {
                if (waiting.OccupiedUntil() < minimum) {
                    _waitingPoint = &waiting;
                    _serviceBuildingVehicleActionPoint = point.get();
                    minimum = waiting.OccupiedUntil();
                    chosen = true;
                }
            }
        }
        return chosen ? std::pair<bool, int64_t>{true, minimum} : std::pair<bool, int64_t>{false, 0};
    }
    void SetServiceBuildingAsDestinationInSimulation() {
        EngineVehicleActionPoint* point = _serviceBuildingVehicleActionPoint;
        engine::Vector3 target = this->Position();
        if (_waitingPoint)
            target = _waitingPoint->Position();
        else if (point && BuildingWantsWaitingPoint() && !point->WaitingPoints().empty())
            target = point->WaitingPoints().front().Position();
        else if (point)
            target = point->Position();
        SetDestinationFirstAlongX(target);
    }
    void SetupVehicleIsGoingToServiceBuilding(int64_t now, int64_t processStartTime, int64_t goToServiceBuildingDuration) {
        this->SetupVehicleInMovement(now, processStartTime, goToServiceBuildingDuration, VehicleStatus::GoingToServiceBuilding);
        if (_serviceBuildingVehicleActionPoint) _serviceBuildingVehicleActionPoint->Vehicles().Add(this);
    }
    // (drive duration, arrival) back to a place at the building; (0, 0) when no place is free by now.
    std::pair<int64_t, int64_t> SimulateGoBackToServiceBuilding(int64_t now, int64_t refillEndTime) {
        _serviceBuildingVehicleActionPoint = nullptr;
        _waitingPoint = nullptr;
        const auto [found, time] = DefineServiceBuildingActionPointInSimulation(refillEndTime);
        if (!found || now < time) return {0, 0};
        SetServiceBuildingAsDestinationInSimulation();
        const int64_t duration = this->PositionToDestinationDuration();
        return {duration, time + duration};
    }

    // Runs `resume` once the catch-up has ended (a vehicle the replay leaves waiting goes on in
    // play from there); dropped on Reset. Offline nothing of play's waits may run: the places
    // the replay books change under them.
    void ContinueInPlayAfterCatchUp(std::function<void()> resume) {
        _offlineWaits.Add(LightSimulation::SimulationIsRunning()
                              .Where([](bool running) { return !running; })
                              .First()
                              .Subscribe([resume = std::move(resume)](bool) { resume(); }));
    }
    // Waiting where it stands for a place at the building (or for its start) until play takes
    // over; then play's own start for the same aircraft, unless something else moved it.
    void WaitForAPlaceUntilPlay(std::function<void()> start) {
        this->_status.SetValue(VehicleStatus::Waiting);
        IEngineAircraft* aircraft = this->CurrentAircraftValue();
        ContinueInPlayAfterCatchUp([this, aircraft, start = std::move(start)] {
            if (this->_status.Value() != VehicleStatus::Waiting || this->CurrentAircraftValue() != aircraft) return;
            if (_serviceBuildingVehicleActionPoint) _serviceBuildingVehicleActionPoint->Vehicles().Remove(this);
            _serviceBuildingVehicleActionPoint = nullptr;
            _waitingPoint = nullptr;
            start();
        });
    }
    size_t PendingOfflineWaits() const { return _offlineWaits.Count(); }

    // ---- money and history ----
    void EarnMoney(int64_t time) {
        FinancialOperation operation(ServiceRevenuesId(), CurrencyManager::GetInfo(CurrencyType::Dollar), EarnedMoney(),
                                     FinancialOperationCategory::Default, time, false);
        CurrencyManager::Earn(operation, "none");
    }
    void RecordDeliveryInHistory() {
        PlayerHistoryData::RecordHistoryItem(DeliveryHistoryRecordId(), DeliveryHistoryRecordMessage(), kDeliveryHistoryExpiration, true);
    }

    // ---- record ----
    float CurrentLoad() const { return _currentLoad; }
    void SetCurrentLoad(float load) { _currentLoad = load; }
    const ServiceFlow& BuildingFlow() const { return _buildingFlow; }
    ServiceFlow& BuildingFlow() { return _buildingFlow; }
    int64_t VehicleRefillStart() const { return _vehicleRefillStart; }
    int64_t VehicleRefillEnd() const { return _vehicleRefillEnd; }
    void SetVehicleRefillEnd(int64_t time) { _vehicleRefillEnd = time; }
    EnginePoint* WaitingPoint() const { return _waitingPoint; }
    airport::ReservationReason ReservationReason() const { return _reservationReason; }
    EngineVehicleActionPoint* ServiceBuildingVehicleActionPoint() const { return _serviceBuildingVehicleActionPoint; }

protected:
    explicit EngineServiceVehicle(airport::ReservationReason reservationReason) : _reservationReason(reservationReason) {
        RefreshServiceOperational();
        _operationalSubscriptions.Add(EngineVehicle<T>::IsOperational().Subscribe([this](const bool&) { RefreshServiceOperational(); }));
        _operationalSubscriptions.Add(_associatedServiceEquipment.Subscribe([this](IEngineServiceEquipment* const&) { RefreshServiceOperational(); }));
    }

    bool BuildingWantsWaitingPoint() const {
        IEngineServiceEquipment* building = _associatedServiceEquipment.Value();
        return building && building->VehiclesNeedToGoThroughWaitingPoint();
    }
    bool IsOnActionPoint() const {
        return _serviceBuildingVehicleActionPoint && this->Position() == _serviceBuildingVehicleActionPoint->Position();
    }
    bool IsFirstOf(const EngineVehicleActionPoint& point) const {
        return point.Vehicles().Count() > 0 && point.Vehicles()[0] == static_cast<const IEngineVehicle*>(this);
    }
    void SetDestinationFirstAlongX(engine::Vector3 target) {
        this->_destination = target;
        const engine::Vector3 position = this->Position();
        this->_tempDestination = engine::Vector3(target.x, position.y, position.z);
    }

    float _currentLoad = 0.0f;
    ServiceFlow _buildingFlow;
    int64_t _vehicleRefillEnd = 0;
    EnginePoint* _waitingPoint = nullptr;
    airport::ReservationReason _reservationReason;
    EngineVehicleActionPoint* _serviceBuildingVehicleActionPoint = nullptr;
    int64_t _vehicleRefillStart = 0;
    rx::Subject<IEngineAircraft*> _onEndServiceAction;
    rx::Disposable _enqueueDisposable;
    // Every pending wait of an aircraft for this vehicle to stop serving (several aircraft may
    // wait for one vehicle); disposed on Reset.
    rx::CompositeDisposable _enqueueWaits;
    rx::CompositeDisposable _offlineWaits;
    rx::ReactiveProperty<IEngineServiceEquipment*> _associatedServiceEquipment{nullptr};

private:
    void RefreshServiceOperational() {
        _serviceOperational.SetValue(EngineVehicle<T>::IsOperational().Value() && _associatedServiceEquipment.Value() != nullptr);
    }

    rx::ReactiveProperty<bool> _serviceOperational{false};
    rx::CompositeDisposable _operationalSubscriptions;
};

}  // namespace airport
