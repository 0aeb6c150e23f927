/*
 * Turns each forecast event into a change of state, position and log line. A landing, take-off,
 * parking or taxiway call opens a state through BeginState, and its counterpart stamps the end of
 * whichever state is current, so the calls must come in pairs that do not overlap. StartLanding
 * and EndParking switch _isInFlowIn, which decides whether a taxiway counts as the way in or the
 * way out. Taxilanes open no state. Delays are worked out on demand from the stamps and the normal
 * durations, for which the subclasses supply the parking part.
 */
#include "game/simulation/forecast/GenericAircraft.h"

#include "engine/Debug.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/forecast/Airport.h"

namespace airport::AircraftFlowSimulator {
namespace {

std::string T(int64_t value) { return std::to_string(value); }
const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

bool VerboseLogsOn() { return engine::Debug::MinimumLevel() == engine::LogType::Verbose; }

GenericAircraft::GenericAircraft(const AircraftSpeedInfo* speedInfo, const GenericAircraftType* aircraftType, std::string uid)
    : _speedInfo(speedInfo), _aircraftType(aircraftType), _uid(std::move(uid)) {}

void GenericAircraft::Log(const std::string& text) const {
    if (!VerboseLogsOn()) return;
    engine::Debug::LogVerbose("<color=" + GetLogColor() + ">[" + ClassName() + "]" + text + "</color>");
}

void GenericAircraft::BeginState(AircraftState state, int64_t time) {
    _currentState = state;
    _start[Index(state)] = time;
    // The flag is kept apart from the time because a state that never started also reads as 0.
    _hasStart[Index(state)] = true;
}

// Takes no state argument: it closes whatever BeginState opened last, so an end call made after
// another state has begun would stamp the wrong state.
void GenericAircraft::EndCurrentState(int64_t time) {
    _end[Index(_currentState)] = time;
    _hasEnd[Index(_currentState)] = true;
}

void GenericAircraft::StartLanding(const Runway& runway, int64_t time) {
    BeginState(AircraftState::Landing, time);
    _runwayUID = runway.UID();
    // The start position depends on the haul type, which the subclass answers; the end position
    // does not.
    _position = runway.EngineRunwayRef().RunwayStartPosition(GetHaulType());
    _isInFlowIn = true;
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " started landing at " + T(time));
}

void GenericAircraft::EndLanding(const Runway& runway, int64_t time) {
    _position = runway.EngineRunwayRef().RunwayEndPosition();
    EndCurrentState(time);
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " ended landing at " + T(time));
}

void GenericAircraft::StartTakeOff(const Runway& runway, int64_t time) {
    BeginState(AircraftState::TakeOff, time);
    _position = runway.EngineRunwayRef().RunwayEndPosition();
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " started takeoff at " + T(time));
}

void GenericAircraft::EndTakeOff(const Runway& runway, int64_t time) {
    _position = runway.EngineRunwayRef().RunwayStartPosition(GetHaulType());
    EndCurrentState(time);
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " ended takeoff at " + T(time));
}

void GenericAircraft::StartParking(const GenericRamp& ramp, int64_t time) {
    BeginState(AircraftState::Parking, time);
    _position = ramp.EnterPosition();
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " started parking at " + T(time));
}

void GenericAircraft::EndParking(const GenericRamp& ramp, int64_t time) {
    _position = ramp.EnterPosition();
    EndCurrentState(time);
    // From here on EnterTaxiway opens TaxiwayOut instead of TaxiwayIn.
    _isInFlowIn = false;
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " ended parking at " + T(time));
}

void GenericAircraft::EnterTaxiway(const Taxiway& taxiway, int64_t time) {
    _taxiwayUID = taxiway.UID();
    // The taxiway itself does not know the direction; only the flow flag tells the two taxi states
    // apart.
    BeginState(_isInFlowIn ? AircraftState::TaxiwayIn : AircraftState::TaxiwayOut, time);
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " entered taxiway at " + T(time) + ", flow in " + Bool(_isInFlowIn));
}

void GenericAircraft::LeaveTaxiway(const Taxiway& taxiway, int64_t time) {
    _taxiwayUID = taxiway.UID();
    EndCurrentState(time);
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " left taxiway at " + T(time) + ", flow in " + Bool(_isInFlowIn));
}

void GenericAircraft::EnterTaxilane(TaxiLane& taxiLane, int64_t time) {
    // The aircraft does not remember its lane, so LeaveTaxilane must be given the same one.
    taxiLane.AddAircraft(this);
    _isOnTaxilane = true;
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " entered in taxilane at " + T(time) + ", flow in " + Bool(_isInFlowIn));
}

void GenericAircraft::LeaveTaxilane(TaxiLane& taxiLane, int64_t time) {
    taxiLane.RemoveAircraft(this);
    _isOnTaxilane = false;
    if (VerboseLogsOn()) Log("Aircraft " + _uid + " left taxilane at " + T(time) + ", flow in " + Bool(_isInFlowIn));
}

// Meaningful only once the state has started, since the start otherwise counts as 0. With a start
// of 1000, no end, a normal duration of 60 and a time of 1100, the delay is 1100 - 1000 - 60 = 40;
// an end stamped at 1050 would fix it at -10 whatever the time.
int64_t GenericAircraft::GetDelayInState(int64_t time, AircraftState state) const {
    const size_t i = Index(state);
    const int64_t until = _hasEnd[i] ? _end[i] : time;
    return until - _start[i] - GetStateNormalDurationInSec(state);
}

// Without an aircraft type the normal duration is 0, so the whole time spent in the state counts
// as delay.
int64_t GenericAircraft::GetStateNormalDurationInSec(AircraftState state) const {
    switch (state) {
        case AircraftState::Landing: return _aircraftType ? _aircraftType->LandingDuration() : 0;
        case AircraftState::TaxiwayIn: return _aircraftType ? _aircraftType->TaxiwayInDuration() : 0;
        case AircraftState::Parking: return GetParkingNormalDurationSec();
        case AircraftState::TaxiwayOut: return _aircraftType ? _aircraftType->TaxiwayOutDuration() : 0;
        case AircraftState::TakeOff: return _aircraftType ? _aircraftType->TakeOffDuration() : 0;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

Aircraft::Aircraft(const AircraftSpeedInfo* speedInfo, const PAXFlight& flight, std::string uid)
    : GenericAircraft(speedInfo, flight.AircraftType(), std::move(uid)), _flight(flight), _paxType(flight.AircraftType()) {
    // Log calls virtual methods, which works here because the base is already built and the object
    // is an Aircraft by now; the base constructor could not do it.
    if (VerboseLogsOn())
        Log("Aircraft " + UID() + " of flight " + flight.FlightId() + ": landing " + T(flight.TheoreticalLandingStartTime()) +
            ", taxiway in " + T(flight.TheoreticalTaxiwayInStartTime()) + ", taxiway out " + T(flight.TheoreticalTaxiwayOutStartTime()) +
            ", takeoff " + T(flight.TheoreticalTakeOffStartTime()) + " to " + T(flight.TheoreticalTakeOffEndTime()));
}

// The flight is held by reference, so it must outlive this aircraft.
const std::string& Aircraft::GetRampUID() const { return _flight.RampUID(); }
const std::string& Aircraft::GetFlightId() const { return _flight.FlightId(); }
int64_t Aircraft::GetParkingNormalDurationSec() const { return _paxType ? _paxType->RampStayDuration() : 0; }
HaulType Aircraft::GetHaulType() const { return _paxType ? _paxType->GetHaulType() : HaulType::ShortHaul; }

// The base is built before _model is set, so the type is read from the flight's model here, with
// its own null check.
GeneralAviationAircraft::GeneralAviationAircraft(const GeneralAviationFlight& flight, const AircraftSpeedInfo* speedInfo, std::string uid)
    : GenericAircraft(speedInfo, flight.AircraftModel() ? flight.AircraftModel()->AircraftType() : nullptr, std::move(uid)),
      _flight(flight),
      _model(flight.AircraftModel()) {}

const std::string& GeneralAviationAircraft::GetRampUID() const { return _flight.RampUID(); }

int64_t GeneralAviationAircraft::GetParkingNormalDurationSec() const {
    // Stays of 1800 and 3601 give 5401 / 2 = 2700.
    return _model ? (_model->ParkingMinDuration() + _model->ParkingMaxDuration()) / 2 : 0;
}

}  // namespace airport::AircraftFlowSimulator
