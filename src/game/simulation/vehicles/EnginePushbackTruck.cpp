/*
 * Runs the pushback truck in two modes. In play, the truck is queued for a ramp, waits there, and
 * StartPushback and EndPushback move it through the push and on to the next aircraft or its
 * parking position. Offline, LightSimulateCall works out the arrival and LightSimulate then
 * derives the push and the return from it, so they must be called in that order. Aircraft without
 * a ramp and ramps without a hook point are reported, and a fallback keeps the truck going.
 */
#include "game/simulation/vehicles/EnginePushbackTruck.h"

#include <algorithm>

#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/detail/RampHookPoints.h"

namespace airport {

namespace {
// The trailing space matters, as the flight id is appended directly.
constexpr const char* kNoRampReason = "Aircraft has no ramp: aircraft ";

void ReportNoRamp(const IEngineAircraft* aircraft) {
    DebugUtils::ReportIssue(
        PushbackHookPointCustomException(DebugUtils::CreateDebugMessage(kNoRampReason + vehicle_detail::FlightIdOf(aircraft))));
}

void ReportNoHookPoint(const IEngineRamp* ramp, const IEngineAircraft* aircraft) {
    DebugUtils::ReportIssue(PushbackHookPointCustomException(DebugUtils::CreateDebugMessage(
        PushbackHookPointCustomException::Reason(vehicle_detail::RampUid(ramp), vehicle_detail::FlightIdOf(aircraft)))));
}
}  // namespace

airport::EngineVehicleLevel* EnginePushbackTruck::EngineVehicleLevel() const { return GlobalUpgradesManager::PushbackTruckLevel(); }

int32_t EnginePushbackTruck::GetVehicleLevel() const { return GlobalUpgradesManager::GetPushbackTruckLevel(); }

int64_t EnginePushbackTruck::TimeForTheoreticalFullProcess(IEngineAircraft* engineAircraft) {
    const engine::Vector3 parking = ParkingPosition();
    IEngineRamp* ramp = engineAircraft ? engineAircraft->EngineRamp() : nullptr;
    int64_t drive = 0;
    if (!ramp) {
        // Nothing to drive to: the truck is timed for the pushback alone.
        ReportNoRamp(engineAircraft);
    } else if (const std::optional<engine::Vector3> hook = vehicle_detail::PushbackHookPoint(ramp)) {
        // The drive is timed as two legs, first along x and then to the hook, not along the
        // diagonal. From parking (0, 0, 0) to a hook at (30, 0, 40) that is 30 plus 40 units of
        // road, where a straight line would be 50.
        const engine::Vector3 corner(hook->x, parking.y, parking.z);
        drive = Pathfinding::TimeToGoTo(parking, corner, Speed()) + Pathfinding::TimeToGoTo(corner, *hook, Speed());
    } else {
        ReportNoHookPoint(ramp, engineAircraft);
        // With no hook there is no corner to turn at, so a straight drive to the ramp's position
        // stands in for both legs.
        drive = Pathfinding::TimeToGoTo(parking, vehicle_detail::RampPosition(ramp), Speed());
    }
    int64_t lead = 0;
    // Only an EngineAircraft with flow info adds a request lead; for others, null included, it
    // stays 0.
    if (const auto* aircraft = dynamic_cast<const airport::EngineAircraft*>(engineAircraft))
        lead = aircraft->FlowInfo() ? aircraft->FlowInfo()->PushbackRequestBeforeTaxiwayOut() : 0;
    return drive + airport::EngineAircraft::PushbackDuration + lead;
}

void EnginePushbackTruck::StartProcess() { StartServingAtRamp(); }

void EnginePushbackTruck::InGameSimulation() { DriveToRampOrDepot(); }

void EnginePushbackTruck::CheckIfNeedsToBeUsed() { GoToRampIfQueued(); }

engine::Vector3 EnginePushbackTruck::GetRampHookPoint(IEngineRamp* ramp) const {
    // Callers get a point in every case: the truck's own position without a ramp, so it has
    // nowhere to move, or the ramp's position when the hook is absent.
    if (!ramp) {
        ReportNoRamp(CurrentAircraftValue());
        return Position();
    }
    if (const std::optional<engine::Vector3> hook = vehicle_detail::PushbackHookPoint(ramp)) return *hook;
    ReportNoHookPoint(ramp, CurrentAircraftValue());
    return vehicle_detail::RampPosition(ramp);
}

bool EnginePushbackTruck::HasRequiredAgents() const { return _isDefaultPushback || EngineVehicle::HasRequiredAgents(); }

void EnginePushbackTruck::SetIsDefaultPushback(bool isDefault) {
    // The flag is written before the refresh because HasRequiredAgents reads it; in the other
    // order a refresh that consults it would still see the old value.
    _isDefaultPushback = isDefault;
    RefreshOperational();
}

void EnginePushbackTruck::StartProcess(int64_t now, IEngineAircraft* engineAircraft) { EnqueueAndStartServing(now, engineAircraft); }

void EnginePushbackTruck::StartProcessSimulation(int64_t now, IEngineAircraft* engineAircraft, std::optional<ReservationReason> reason) {
    EnqueueForRampOffline(now, engineAircraft, reason);
}

void EnginePushbackTruck::StartPushback() { _status.SetValue(VehicleStatus::ActionAtRamp); }

void EnginePushbackTruck::EndPushback() {
    // The finished aircraft leaves the queue first, so the check below sees only those still
    // waiting. If one is left, the truck drives straight to it and _servingAircraft is not cleared
    // here.
    DequeueAircraft();
    if (!_engineAircraftQueue.empty()) {
        StartGoToRampProcess();
        return;
    }
    SetParkingAsDestination();
    _status.SetValue(VehicleStatus::BackToParkingPosition);
    _servingAircraft.SetValue(false);
}

void EnginePushbackTruck::LightSimulateCall(int64_t, int64_t now, int64_t theoreticalRequestTime, IEngineAircraft* aircraft) {
    StartProcessSimulation(theoreticalRequestTime, aircraft, ReservationReason::PushbackTruck);
    const int64_t duration = GoToRampDuration();
    // Counted from the request, not from now. A request at 1000 with a drive of 60 arrives at
    // 1060: at 1059 the truck is set up on its way, at 1060 it is already waiting at the hook
    // point.
    _arrivalAtRampTime = theoreticalRequestTime + duration;
    if (now < _arrivalAtRampTime) {
        SetupGoToRamp(now, theoreticalRequestTime, duration);
        return;
    }
    _status.SetValue(VehicleStatus::Waiting);
    SetPositionInSimulation(_arrivalAtRampTime, GetRampHookPoint(aircraft ? aircraft->EngineRamp() : nullptr));
}

int EnginePushbackTruck::LightSimulate(int64_t, int64_t now, IEngineAircraft* aircraft, int64_t pushbackDuration) {
    // The push waits for both the truck and the aircraft's earliest time. With an arrival at 1060,
    // a minimum of 1100 and a duration of 120, it runs from 1100 to 1220: the answer is not
    // started at 1099, in progress from 1100 to 1220 and done from 1221.
    _pushbackStartTime = std::max(_minimumPushbackTime, _arrivalAtRampTime);
    // Reserved ahead of the early returns, so a push that still lies in the future is booked as
    // well.
    AddReservation(_pushbackStartTime, pushbackDuration, vehicle_detail::FlightIdOf(aircraft), ReservationReason::PushbackTruck);
    if (now < _pushbackStartTime) return kPushbackNotStarted;
    const int64_t end = _pushbackStartTime + pushbackDuration;
    if (now <= end) return kPushbackInProgress;
    _pushbackEndTime = end;
    _servingAircraft.SetValue(false);
    DequeueAircraft();
    _status.SetValue(VehicleStatus::BackToParkingPosition);
    // The way back starts at the end of the push, not at now, so time already elapsed counts
    // towards it. If the arrival has passed too, the truck is made available at the depot as of
    // that arrival.
    const auto [duration, arrival] = SimulateGoBackToParkingPosition(end);
    if (now < arrival)
        SetupVehicleBackFromRamp(now, end, duration);
    else
        SetVehiclesAvailableAtVehicleDepot(arrival);
    return kPushbackDone;
}

template class EngineVehicle<PushBackTruckInfo>;

}  // namespace airport
