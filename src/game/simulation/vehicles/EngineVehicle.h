#pragma once
// The simulation twin of one ground vehicle: its status, the queue of aircraft it serves one at a
// time in the order queued, its maintenance agents, its L-shaped drives in play (first along x to
// a ramp, first along z back to its parking spot) and the bookkeeping of the offline simulation
// (reservations, the latest position placed by time). T is the configuration class of the kind.
//
// The subclasses say where the hook point is, how long a service takes, what happens at the ramp
// and what the vehicle does each frame. The vehicle references the aircraft of its queue through
// handles that know when an aircraft is gone; it owns nothing else but its own state.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/core/SimulationReservation.h"
#include "game/data/config/VehicleInfo.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"
#include "game/simulation/vehicles/EngineVehicleLevel.h"
#include "game/simulation/vehicles/IEngineVehicle.h"
#include "game/simulation/vehicles/VehicleStatus.h"

namespace airport {

class IEngineRamp;

namespace vehicle_detail {
inline std::string FlightIdOf(const IEngineAircraft* aircraft) {
    const IFlight* flight = aircraft ? aircraft->GetFlight() : nullptr;
    return flight ? flight->FlightId() : std::string();
}
}  // namespace vehicle_detail

template <class T>
class EngineVehicle : public EngineObjectWithRotation, public IEngineVehicle {
public:
    // Squared distance below which the vehicle is on its destination.
    static constexpr float kArrivalSquaredDistance = 9.9999994e-11f;
    // A leg is done within this distance on its leading axis.
    static constexpr float kLegTolerance = 0.1f;
    static constexpr const char* kReservationNotFound = "Reservation not found for flight ";

    ~EngineVehicle() override {
        _operationalDisposable.Dispose();
        _waitingDisposable.Dispose();
    }
    EngineVehicle(const EngineVehicle&) = delete;
    EngineVehicle& operator=(const EngineVehicle&) = delete;

    // ---- IEngineVehicle ----
    const rx::IReadOnlyReactiveProperty<bool>& ServingAircraft() const override { return _servingAircraft; }
    int64_t TheoreticalNextTimeItIsAvailable() const override { return _theoreticalNextTimeItIsAvailable; }
    const std::vector<SimulationReservation>& SimulationReservations() const override { return _simulationReservations; }
    int32_t RequiredAgentsCount() const override { return _vehicleInfo ? _vehicleInfo->RequiredAgentsCount() : 0; }
    const rx::IReadOnlyReactiveProperty<int32_t>& AssignedAgentsCount() const override { return _assignedAgentsCount; }
    const rx::IReadOnlyReactiveProperty<VehicleStatus>& Status() const override { return _status; }
    const rx::IReadOnlyReactiveProperty<IEngineAircraft*>& CurrentAircraft() const override { return _currentAircraft; }

    // Takes the configuration of the kind's level in force now (none when it is not a T), and
    // stands on the parking spot.
    void Init(engine::Transform* parkingSpotTransform, int64_t creationTime) override {
        _parkingPlace = parkingSpotTransform;
        airport::EngineVehicleLevel* level = this->EngineVehicleLevel();
        _vehicleInfo = level ? dynamic_cast<T*>(level->GetVehicleInfo(GameEngine::GetTime())) : nullptr;
        RefreshOperational();
        SetPosition(ParkingPosition());
        SetRotation(ParkingRotation());
        _creationTime = creationTime;
    }
    void EnqueueAircraft(int64_t now, IEngineAircraft* engineAircraft) override {
        if (_engineAircraftQueue.empty()) SetCurrentAircraft(engineAircraft);
        _engineAircraftQueue.emplace_back(engineAircraft);
        IncreaseNextTimeItIsAvailable(now, engineAircraft);
    }
    int32_t AssignAgents(int32_t i) override {
        const int64_t before = _assignedAgentsCount.Value();
        const int64_t wanted = std::clamp<int64_t>(before + i, 0, std::max<int32_t>(RequiredAgentsCount(), 0));
        _assignedAgentsCount.SetValue(static_cast<int32_t>(wanted));
        return static_cast<int32_t>(wanted - before);
    }
    VehicleInfo* GetVehicleInfo() const override { return _vehicleInfo; }
    // Follows HasRequiredAgents whenever the assigned count changes.
    const rx::IReadOnlyReactiveProperty<bool>& IsOperational() const override { return _isOperational; }
    bool HasRequiredAgents() const override { return _assignedAgentsCount.Value() >= RequiredAgentsCount(); }
    void UpdateVehicleInfo(VehicleInfo* vehicleInfo) override {
        _vehicleInfo = dynamic_cast<T*>(vehicleInfo);
        RefreshOperational();
    }
    void UpdateVehiclePositionIfNeeded() override {
        if (_status.Value() != VehicleStatus::Available) return;
        SetPosition(ParkingPosition());
        SetRotation(ParkingRotation());
    }
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft* engineAircraft) override = 0;
    void SetFinalPositionAfterSimulation() override {
        if (!_positionAtEndOfSimulation.first) return;
        SetPosition(_positionAtEndOfSimulation.second);
        _positionAtEndOfSimulation = {std::nullopt, engine::Vector3()};
    }
    engine::Vector3 Position() const override { return EngineObject::Position(); }

    // ---- the kind's answers ----
    virtual airport::EngineVehicleLevel* EngineVehicleLevel() const = 0;
    virtual int32_t GetVehicleLevel() const = 0;
    virtual int64_t EndTime(IEngineAircraft* engineAircraft, int64_t theoreticalEndTime) const = 0;
    virtual void StartProcess() = 0;
    virtual void InGameSimulation() = 0;
    virtual void CheckIfNeedsToBeUsed() = 0;
    virtual engine::Vector3 GetRampHookPoint(IEngineRamp* ramp) const = 0;
    virtual engine::Vector3 GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const = 0;
    virtual VehicleStatus ArrivedAtRampStatus() const = 0;
    virtual void StartActionAtRamp(int64_t currentTime) = 0;
    virtual void ActionAtRamp() = 0;

    // ---- queue ----
    // Reports setting none, and still sets it.
    virtual void SetCurrentAircraft(IEngineAircraft* engineAircraft) {
        if (!engineAircraft)
            DebugUtils::ReportIssue(DequeueEmptyVehicleException(
                DebugUtils::CreateDebugMessage(DequeueEmptyVehicleException::kNullAircraftReason)));
        _currentAircraft.SetValue(engineAircraft);
    }
    // Takes the head off, and with it the aircraft gone while they waited (never made current); an
    // empty queue is reported and the vehicle stays usable.
    virtual void DequeueAircraft() {
        if (_engineAircraftQueue.empty()) {
            IEngineAircraft* current = _currentAircraft.Value();
            if (current && current->GetFlight()) {
                DebugUtils::ReportIssue(DequeueEmptyVehicleException(DebugUtils::CreateDebugMessage(
                    DequeueEmptyVehicleException::CurrentAircraftReason(vehicle_detail::FlightIdOf(current)))));
                _currentAircraft.SetValue(nullptr);
            } else {
                DebugUtils::ReportIssue(
                    DequeueEmptyVehicleException(DebugUtils::CreateDebugMessage(DequeueEmptyVehicleException::kNoAircraftReason)));
            }
            return;
        }
        _engineAircraftQueue.pop_front();
        while (!_engineAircraftQueue.empty() && _engineAircraftQueue.front().IsGone()) _engineAircraftQueue.pop_front();
        if (_engineAircraftQueue.empty())
            _currentAircraft.SetValue(nullptr);
        else
            SetCurrentAircraft(_engineAircraftQueue.front().Get());
    }
    void IncreaseNextTimeItIsAvailable(int64_t now, IEngineAircraft* engineAircraft) {
        const int64_t start = std::max(now, _theoreticalNextTimeItIsAvailable);
        _theoreticalNextTimeItIsAvailable = EndTime(engineAircraft, start + TimeForTheoreticalFullProcess(engineAircraft));
    }

    // ---- movement in play ----
    void StartGoToRampProcess() {
        SetRampAsDestination();
        _status.SetValue(VehicleStatus::GoingToRamp);
    }
    // The hook point of the current aircraft's ramp; the corner first along x.
    void SetRampAsDestination() {
        _destination = GetHookPoint();
        const engine::Vector3 position = Position();
        _tempDestination = engine::Vector3(_destination.x, position.y, position.z);
    }
    // The parking spot; the corner first along z.
    void SetParkingAsDestination() {
        _destination = ParkingPosition();
        const engine::Vector3 position = Position();
        _tempDestination = engine::Vector3(position.x, position.y, _destination.z);
    }
    engine::Vector3 GetRampServiceHookPoint() const {
        IEngineAircraft* current = CurrentAircraftValue();
        return GetRampHookPoint(current ? current->EngineRamp() : nullptr);
    }
    engine::Vector3 GetHookPoint() const {
        IEngineAircraft* current = CurrentAircraftValue();
        return GetHookPoint(current ? current->EngineRamp() : nullptr, current);
    }
    void GoToRamp() {
        MoveToWithAngle(ArrivedAtRampStatus(), [this] { StartActionAtRamp(GameEngine::GetTime()); }, true);
    }
    void GoToVehicleDepot() {
        MoveToWithAngle(VehicleStatus::Available, [this] { BackAtVehicleDepot(); }, false);
    }
    // The ramp trucks' (stair, pushback) steps: off to the ramp, serving; one frame of the drive
    // there or back; off again when aircraft wait in the queue.
    void StartServingAtRamp() {
        StartGoToRampProcess();
        _servingAircraft.SetValue(true);
    }
    void DriveToRampOrDepot() {
        switch (_status.Value()) {
            case VehicleStatus::BackToParkingPosition: GoToVehicleDepot(); break;
            case VehicleStatus::GoingToRamp: GoToRamp(); break;
            default: break;
        }
    }
    void GoToRampIfQueued() {
        if (!_engineAircraftQueue.empty()) StartGoToRampProcess();
    }
    // A ramp truck asked for an aircraft: queued and started in play; queued with its reservation
    // and headed for the ramp offline.
    void EnqueueAndStartServing(int64_t now, IEngineAircraft* engineAircraft) {
        EnqueueAircraft(now, engineAircraft);
        StartProcess();
    }
    void EnqueueForRampOffline(int64_t now, IEngineAircraft* engineAircraft, std::optional<ReservationReason> reason) {
        SimulationEnqueueAircraft(now, engineAircraft, reason);
        SetRampAsDestination();
        _servingAircraft.SetValue(true);
    }
    void BackAtVehicleDepot() {
        SetRotation(ParkingRotation());
        if (!_engineAircraftQueue.empty()) StartProcess();
    }
    // One frame of the drive: arrival (status then action, once), else a step on the current leg.
    template <class Action>
    void MoveToWithAngle(VehicleStatus afterMovementStatus, Action afterMovementAction, bool alignXFirst) {
        const engine::Vector3 position = Position();
        if (SquaredLength(position - _destination) < kArrivalSquaredDistance) {
            _status.SetValue(afterMovementStatus);
            afterMovementAction();
            return;
        }
        const float gap = alignXFirst ? position.x - _destination.x : position.z - _destination.z;
        MoveTo(std::abs(gap) < kLegTolerance ? _destination : _tempDestination);
    }
    void MoveTo(engine::Vector3 destination) { EngineObjectWithRotation::MoveTo(destination, Speed(), true); }

    // ---- offline simulation ----
    void SimulationEnqueueAircraft(int64_t startTime, IEngineAircraft* engineAircraft, std::optional<ReservationReason> reason) {
        if (_engineAircraftQueue.empty()) SetCurrentAircraft(engineAircraft);
        _engineAircraftQueue.emplace_back(engineAircraft);
        if (reason)
            AddReservation(startTime, TimeForTheoreticalFullProcess(engineAircraft), vehicle_detail::FlightIdOf(engineAircraft), *reason);
    }
    // The drive Position -> TempDestination -> Destination at the vehicle's speed.
    int64_t PositionToDestinationDuration() const { return Pathfinding::GetPathDuration(DrivePath(), Speed()); }
    int64_t GoToRampDuration() const { return PositionToDestinationDuration(); }
    // Places the vehicle at `now` on the drive that started at processStartTime.
    void SetupVehicleInMovement(int64_t now, int64_t processStartTime, int64_t duration, VehicleStatus status) {
        const std::vector<engine::Vector3> path = DrivePath();
        const auto [segment, position] = Pathfinding::GetObjectPositionInPath(now, processStartTime, duration, path);
        SetPositionInSimulation(now, position);
        LookAt(segment == 0 ? _tempDestination : _destination);
        _status.SetValue(status);
    }
    void SetupGoToRamp(int64_t now, int64_t processStartTime, int64_t goToRampDuration) {
        SetupVehicleInMovement(now, processStartTime, goToRampDuration, VehicleStatus::GoingToRamp);
    }
    void SetupVehicleBackFromRamp(int64_t now, int64_t processStartTime, int64_t backFromRampDuration) {
        SetupVehicleInMovement(now, processStartTime, backFromRampDuration, VehicleStatus::BackToParkingPosition);
    }
    // (drive duration, arrival at the parking spot).
    std::pair<int64_t, int64_t> SimulateGoBackToParkingPosition(int64_t refillEndTime) {
        SetParkingAsDestination();
        const int64_t duration = PositionToDestinationDuration();
        return {duration, refillEndTime + duration};
    }
    void SetVehiclesAvailableAtVehicleDepot(int64_t timestamp) {
        _status.SetValue(VehicleStatus::Available);
        SetPositionInSimulation(timestamp, ParkingPosition());
        SetRotation(engine::Quaternion::identity());
    }
    // Moves the vehicle; the latest position by time is kept for the end of the run.
    void SetPositionInSimulation(int64_t time, engine::Vector3 position) {
        SetPosition(position);
        if (_positionAtEndOfSimulation.first && *_positionAtEndOfSimulation.first > time) return;
        _positionAtEndOfSimulation = {time, position};
    }
    // The list stays ordered by start, a new reservation after those starting at the same time (as
    // appending and sorting stably would leave it, without re-sorting the chunk's whole list).
    void AddReservation(int64_t fromTime, int64_t duration, const std::string& flightId, ReservationReason reason) {
        _simulationReservations.insert(InsertionPoint(fromTime), SimulationReservation(fromTime, fromTime + duration, reason, flightId));
        _theoreticalNextTimeItIsAvailable = std::max(_theoreticalNextTimeItIsAvailable, fromTime + duration);
    }
    // The updated reservation keeps the list ordered by start (the first-availability search reads
    // it in that order; left at the end, a later booking could overlap it).
    // The updated reservation moves after every other one of its start, as moving it to the end and
    // sorting stably would (without re-sorting the chunk's whole list).
    void UpdateReservation(const std::string& flightId, ReservationReason reason, int64_t newDuration) {
        auto found = std::find_if(_simulationReservations.begin(), _simulationReservations.end(), [&](const SimulationReservation& r) {
            return r.Reason && *r.Reason == reason && r.FlightId == flightId;
        });
        if (found == _simulationReservations.end()) {
            engine::Debug::LogError(kReservationNotFound + flightId);
            return;
        }
        SimulationReservation updated = std::move(*found);
        _simulationReservations.erase(found);
        updated.UpdateDuration(newDuration);
        const int64_t from = updated.FromTime;
        _simulationReservations.insert(InsertionPoint(from), std::move(updated));
        int64_t latest = _simulationReservations.front().ToTime;
        for (const SimulationReservation& r : _simulationReservations) latest = std::max(latest, r.ToTime);
        _theoreticalNextTimeItIsAvailable = latest;
    }
    // Where a reservation starting at fromTime goes: after every one that starts at or before it.
    std::vector<SimulationReservation>::iterator InsertionPoint(int64_t fromTime) {
        return std::upper_bound(_simulationReservations.begin(), _simulationReservations.end(), fromTime,
                                [](int64_t from, const SimulationReservation& r) { return from < r.FromTime; });
    }
    // Keeps the work already taken in play blocked: one reservation from 0 to the estimate.
    void ClearReservations() {
        _simulationReservations.clear();
        _simulationReservations.emplace_back(0, _theoreticalNextTimeItIsAvailable);
    }

    virtual void Reset() {
        _waitingDisposable.Dispose();
        _servingAircraft.SetValue(false);
        SetPosition(ParkingPosition());
        SetRotation(engine::Quaternion::identity());
        _engineAircraftQueue.clear();
        _currentAircraft.SetValue(nullptr);
        _theoreticalNextTimeItIsAvailable = 0;
        ClearReservations();
        _status.SetValue(VehicleStatus::Available);
    }

    // ---- record ----
    IEngineAircraft* CurrentAircraftValue() const { return _currentAircraft.Value(); }
    const std::deque<EngineAircraftHandle>& EngineAircraftQueue() const { return _engineAircraftQueue; }
    T* VehicleInfoOfKind() const { return _vehicleInfo; }
    float Speed() const { return _vehicleInfo ? _vehicleInfo->Speed() : 0.0f; }
    // The parking spot's pose; the last known one once the spot's scene object is gone.
    engine::Vector3 ParkingPosition() const {
        if (engine::IsAlive(_parkingPlace)) _lastParkingPosition = _parkingPlace->Position();
        return _lastParkingPosition;
    }
    engine::Quaternion ParkingRotation() const {
        if (engine::IsAlive(_parkingPlace)) _lastParkingRotation = _parkingPlace->Rotation();
        return _lastParkingRotation;
    }
    engine::Vector3 Destination() const { return _destination; }
    engine::Vector3 TempDestination() const { return _tempDestination; }
    const std::pair<std::optional<int64_t>, engine::Vector3>& PositionAtEndOfSimulation() const { return _positionAtEndOfSimulation; }
    int64_t CreationTime() const { return _creationTime; }
    void SetStatus(VehicleStatus status) { _status.SetValue(status); }
    void SetServingAircraft(bool serving) { _servingAircraft.SetValue(serving); }

protected:
    EngineVehicle() {
        _operationalDisposable = _assignedAgentsCount.Subscribe([this](const int32_t&) { RefreshOperational(); });
    }

    void RefreshOperational() { _isOperational.SetValue(HasRequiredAgents()); }

    std::vector<engine::Vector3> DrivePath() const { return {Position(), _tempDestination, _destination}; }
    static float SquaredLength(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

    // Fields, in the record's order.
    engine::Transform* _parkingPlace = nullptr;
    T* _vehicleInfo = nullptr;
    rx::ReactiveProperty<VehicleStatus> _status{VehicleStatus::Available};
    engine::Vector3 _destination;
    engine::Vector3 _tempDestination;
    std::pair<std::optional<int64_t>, engine::Vector3> _positionAtEndOfSimulation{std::nullopt, engine::Vector3()};
    rx::ReactiveProperty<bool> _servingAircraft{false};
    std::deque<EngineAircraftHandle> _engineAircraftQueue;
    rx::ReactiveProperty<IEngineAircraft*> _currentAircraft{nullptr};
    int64_t _creationTime = 0;
    rx::ReactiveProperty<int32_t> _assignedAgentsCount{0};
    int64_t _theoreticalNextTimeItIsAvailable = 0;
    std::vector<SimulationReservation> _simulationReservations;
    // A pending wait for a free place at the service building (service vehicles).
    rx::Disposable _waitingDisposable;

private:
    rx::ReactiveProperty<bool> _isOperational{true};
    rx::Disposable _operationalDisposable;
    mutable engine::Vector3 _lastParkingPosition;
    mutable engine::Quaternion _lastParkingRotation;
};

}  // namespace airport
