/*
 * Drives one stair truck between its parking spot and an aircraft's ramp, both in play and in the
 * offline catch-up. In play the truck goes to the ramp, turns to the aircraft's stair hook, and on
 * release serves the next queued aircraft or drives back to park. Offline, LightSimulateCall and
 * LightSimulateLeave place the truck where it would be at a given time, from request and departure
 * times. Most process methods forward to helpers inherited from the vehicle base.
 */
#include "game/simulation/vehicles/EngineStairTruck.h"

#include "engine/Debug.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/detail/RampHookPoints.h"

namespace airport {

// The cast leaves _engineAircraft null for no aircraft or for one of another kind, so its users
// must check it.
EngineStairTruck::EngineStairTruck() {
    // The truck's scene object would copy CurrentAircraft here; the twin follows it itself so that
    // the offline simulation, which has no scene objects, sees the same aircraft.
    _currentAircraftDisposable = _currentAircraft.Subscribe(
        [this](IEngineAircraft* const& aircraft) { _engineAircraft = dynamic_cast<airport::EngineAircraft*>(aircraft); });
}

// The subscription's callback captures this, so it is ended before the members go.
EngineStairTruck::~EngineStairTruck() { _currentAircraftDisposable.Dispose(); }

airport::EngineVehicleLevel* EngineStairTruck::EngineVehicleLevel() const { return GlobalUpgradesManager::StairTruckLevel(); }

int32_t EngineStairTruck::GetVehicleLevel() const { return GlobalUpgradesManager::GetStairTruckLevel(); }

int64_t EngineStairTruck::TimeForTheoreticalFullProcess(IEngineAircraft* engineAircraft) {
    const engine::Vector3 parking = ParkingPosition();
    const engine::Vector3 hook = GetRampHookPoint(engineAircraft ? engineAircraft->EngineRamp() : nullptr);
    // The drive is timed in two legs, along x first: from (0,0,0) to (30,0,40) it counts 30 and
    // then 40 units, not the diagonal of 50.
    const engine::Vector3 corner(hook.x, parking.y, parking.z);
    const int64_t drive = Pathfinding::TimeToGoTo(parking, corner, Speed()) + Pathfinding::TimeToGoTo(corner, hook, Speed());
    const auto* aircraft = dynamic_cast<const airport::EngineAircraft*>(engineAircraft);
    if (!aircraft) {
        // Only passenger aircraft call stair trucks: there is no use to time beyond the drive.
        engine::Debug::LogError("Stair truck timed for an aircraft that is not a passenger aircraft, aircraft " +
                                vehicle_detail::FlightIdOf(engineAircraft));
        return drive;
    }
    const PAXAircraftType* type = aircraft->AircraftType();
    const AircraftFlowInfo* flow = aircraft->FlowInfo();
    // A zero inspection start selects the disembarkation times, any other value the boarding
    // times. LightSimulateCall picks its reservation reason by the same test, so the two must stay
    // in step.
    if (aircraft->InspectionStartTime() == 0)
        return drive + (type ? type->DisembarkationDuration() : 0) + (flow ? flow->StairTruckRequestBeforeParking() : 0);
    return drive + (type ? type->BoardingDuration() : 0) + (flow ? flow->StairTruckRequestBeforeBoarding() : 0);
}

void EngineStairTruck::StartProcess() { StartServingAtRamp(); }

void EngineStairTruck::InGameSimulation() { DriveToRampOrDepot(); }

void EngineStairTruck::CheckIfNeedsToBeUsed() { GoToRampIfQueued(); }

engine::Vector3 EngineStairTruck::GetRampHookPoint(IEngineRamp* ramp) const {
    if (!ramp) return Position();
    // A ramp without a stair hook point takes the truck to the ramp itself.
    return vehicle_detail::StairTruckHookPoint(ramp).value_or(vehicle_detail::RampPosition(ramp));
}

engine::Vector3 EngineStairTruck::GetHookPoint(IEngineRamp* ramp, IEngineAircraft* engineAircraft) const {
    if (!ramp) return Position();
    const auto* aircraft = dynamic_cast<const airport::EngineAircraft*>(engineAircraft);
    const engine::Vector3 hook = aircraft ? aircraft->StairTruckHookPosition() : engine::Vector3::zero();
    // A hook at (3, 0, -5) becomes (-3, 0, 5) before the ramp position is added. Without a
    // passenger aircraft the offset is zero and the result is the ramp position.
    const engine::Vector3 turned(-hook.x, hook.y, -hook.z);  // 180° about the vertical axis
    return vehicle_detail::RampPosition(ramp) + turned;
}

void EngineStairTruck::StartActionAtRamp(int64_t) { DoRotationAtRamp(); }

void EngineStairTruck::StartProcess(int64_t now, IEngineAircraft* engineAircraft) { EnqueueAndStartServing(now, engineAircraft); }

void EngineStairTruck::StartProcessSimulation(int64_t now, IEngineAircraft* engineAircraft, std::optional<ReservationReason> reason) {
    EnqueueForRampOffline(now, engineAircraft, reason);
}

void EngineStairTruck::StartActionAtRamp() {
    _status.SetValue(VehicleStatus::ActionAtRamp);
    DoRotationAtRamp();
}

void EngineStairTruck::DoRotationAtRamp() {
    // A zero hook position counts as no hook, and the truck then keeps its present rotation.
    if (!_engineAircraft || _engineAircraft->StairTruckHookPosition() == engine::Vector3::zero()) return;
    SetRotation(_engineAircraft->StairTruckHookRotation());
}

void EngineStairTruck::EndActionAtRamp() {
    // The served aircraft must leave the queue before the test below, or the truck would be sent
    // to it again.
    DequeueAircraft();
    if (!_engineAircraftQueue.empty()) {
        StartGoToRampProcess();
        return;
    }
    SetParkingAsDestination();
    _status.SetValue(VehicleStatus::BackToParkingPosition);
    _servingAircraft.SetValue(false);
}

void EngineStairTruck::LightSimulateCall(int64_t now, int64_t theoreticalRequestTime, airport::EngineAircraft* aircraft) {
    const ReservationReason reason = aircraft && aircraft->InspectionStartTime() != 0 ? ReservationReason::StairTruckBoarding
                                                                                    : ReservationReason::StairTruckDisembark;
    StartProcessSimulation(theoreticalRequestTime, aircraft, reason);
    _callTime = theoreticalRequestTime;
    const int64_t duration = GoToRampDuration();
    _arrivalAtRampTime = theoreticalRequestTime + duration;
    // With a request at 1000 and a drive of 40, arrival is 1040: at 1039 the truck is still
    // driving, at 1040 it already waits at the hook.
    if (now < _arrivalAtRampTime) {
        SetupGoToRamp(now, theoreticalRequestTime, duration);
        return;
    }
    _status.SetValue(VehicleStatus::Waiting);
    SetPositionInSimulation(_arrivalAtRampTime, GetRampHookPoint(aircraft ? aircraft->EngineRamp() : nullptr));
}

void EngineStairTruck::LightSimulateLeave(int64_t now, int64_t disembarkationEndTime) {
    _servingAircraft.SetValue(false);
    DequeueAircraft();
    _status.SetValue(VehicleStatus::BackToParkingPosition);
    const auto [duration, arrival] = SimulateGoBackToParkingPosition(disembarkationEndTime);
    // Arrival counts as parked: for an arrival of 2050, the truck is on the road at 2049 and
    // available at 2050.
    if (now < arrival)
        SetupVehicleBackFromRamp(now, disembarkationEndTime, duration);
    else
        SetVehiclesAvailableAtVehicleDepot(arrival);
}

template class EngineVehicle<StairTruckInfo>;

}  // namespace airport
