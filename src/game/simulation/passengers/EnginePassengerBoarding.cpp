// The two ends of a passenger's journey in play: boarding (the call, the boarding desk, the walk
// and warp to the aircraft door) and arrival (the door, the warp into the terminal, police control,
// the exit), and the clean-up of passengers whose flight left or was cancelled without them.
#include "game/simulation/passengers/EnginePassenger.h"

#include <string>
#include <vector>

#include "base/Rounding.h"
#include "engine/Random.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Pathfinding.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/passengers/PassengerCustomException.h"
#include "game/simulation/passengers/PassengerProcessInEquipmentWithQueue.h"

namespace airport {
namespace {

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(PassengerCustomException(DebugUtils::CreateDebugMessage(reason)));
}

// The first passenger aircraft in the world that flies this flight (the same flight object).
airport::EngineAircraft* FindAircraftOf(const PAXFlight* flight) {
    for (IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList()) {
        auto* pax = dynamic_cast<airport::EngineAircraft*>(aircraft);
        if (pax && pax->Flight() == flight) return pax;
    }
    return nullptr;
}

// True for the two statuses in which the passenger itself claims the action point of a piece of
// equipment. Any other status, such as waiting in the queue, gives false, and
// ClearCurrentlyUsedEquipments relies on that to decide whether there is something to release.
bool HoldsOrHeadsForActionPoint(EquipmentProcessStatus status) {
    return status == EquipmentProcessStatus::GoingToActionPoint || status == EquipmentProcessStatus::InProgress;
}

}  // namespace

// ---- boarding ----

void EnginePassenger::CallForBoarding(airport::EngineAircraft* aircraft, int64_t currentDate) {
    // The given aircraft replaces whatever was stored. If it is null, InitBoardingDeskProcess
    // looks one up by flight.
    _engineAircraft = aircraft;
    InitBoardingDeskProcess(currentDate);
    if (_needsDestroy) return;
    // Done with the gate area: off to the desk now. A passenger still shopping, seated or searching
    // is sent there by the gate area, one still at check-in or security by its security gate. A
    // passenger without a satisfaction record has no gate-area stage: it is over once security is.
    const bool gateAreaOver = _satisfaction ? _satisfaction->CurrentStatus == PAXSatisfaction::TerminalStatus::Done
                                            : PassedSecurityGate() && !_shopping;
    // The desk is already chosen at this point, so a passenger that stays behind keeps it, and
    // GoToBoardingDesk(aircraft) later sends it there without choosing again.
    if (!gateAreaOver) return;
    NotShoppingAnymore();
    GoToBoardingDesk(false);
}

// Chooses the desk but does not move the passenger. A missing ramp or desk ends in the passenger's
// removal, so code that goes on afterwards has to look at _needsDestroy or at the desk pointer. A
// missing aircraft is no failure here: the pointer may stay null, and CountPassengerAsBoarded
// searches once more.
void EnginePassenger::InitBoardingDeskProcess(int64_t boardingStartTime) {
    if (!_engineAircraft) _engineAircraft = FindAircraftOf(_flight);
    _boardingRealStartTime = boardingStartTime;
    if (!_engineRamp) {
        Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() + " has no ramp " +
               _flight->RampUID() + " to board at: it leaves the airport");
        DestroyPassenger(false);
        return;
    }
    _engineBoardingDesk = AffectEquipmentWithQueue(_engineRamp->BoardingDesks, boardingStartTime, BoardingDeskSeedKey);
    if (!_engineBoardingDesk) {
        DestroyForMissingDesk("boarding desk");
        return;
    }
    SetHygieneSatisfaction();
}

void EnginePassenger::GoToBoardingDesk(bool fromSecurityGate) {
    // This guard lets callers run InitBoardingDeskProcess and then come here without testing its
    // outcome: after a failed choice the call does nothing.
    if (_needsDestroy || !_engineBoardingDesk) return;
    GoToEquipment(_engineBoardingDesk, _boardingDeskProcessStatus, fromSecurityGate);
}

void EnginePassenger::GoToBoardingDesk(airport::EngineAircraft* engineAircraft) {
    _engineAircraft = engineAircraft;
    NotShoppingAnymore();
    // Released by the gate area before its call reached it: the desk is chosen now.
    if (!_engineBoardingDesk) InitBoardingDeskProcess(GameEngine::GetTime());
    GoToBoardingDesk(false);
}

// Unlike the overload taking an aircraft, this one runs the desk choice even if a desk is already
// held, and the moment of leaving also becomes _boardingRealStartTime.
void EnginePassenger::DirectlyGoToBoardingDesk(int64_t now, bool fromSecurityGate) {
    _directlyGoToBoardingDeskTime = now;
    NotShoppingAnymore();
    InitBoardingDeskProcess(now);
    GoToBoardingDesk(fromSecurityGate);
}

void EnginePassenger::BoardingProcess() {
    if (!_engineBoardingDesk) return;
    PassengerProcessInEquipmentWithQueue::EquipmentProcess(*this, *_engineBoardingDesk, _boardingDeskProcessStatus, RemainingDistance(),
                                                           [this] {
                                                               CountPassengerAsBoarded();
                                                               // CountPassengerAsBoarded removes the passenger if
                                                               // its flight has no aircraft, so the walk to the
                                                               // ramp must come second and only for a passenger
                                                               // still in play.
                                                               if (!_needsDestroy) GoToRampInsideWarpPoint();
                                                           });
}

// Must run once per passenger: each call adds one to the flight's count and, if there is an
// aircraft, to the aircraft's count, without testing _countAsBoarded. The missing aircraft is
// handled last, so such a passenger still counts as boarded for the flight and for the listeners
// of both broadcasts.
void EnginePassenger::CountPassengerAsBoarded() {
    if (!_engineAircraft) _engineAircraft = FindAircraftOf(_flight);
    _flight->IncreaseBoardedPassengerCount();
    if (_engineAircraft) _engineAircraft->SetCurrentPaxInAircraft(_engineAircraft->CurrentPaxInAircraft() + 1);
    platform::Messenger::Broadcast<EnginePassenger*>(BroadcastEvents::PAXBoarded, this);
    platform::Messenger::Broadcast<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Boarded, 1);
    _countAsBoarded = true;
    MarkPassedBoardingDesk();
    if (!_engineAircraft) {
        Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               " boarded with no aircraft of its flight in the world: it leaves the airport");
        DestroyPassenger(false);
    }
}

// Progress is read from the position, not from a stored step. On the way to the inside warp point
// and from the outside one to the door, the call falls through to the door check. At the inside
// point it warps, after which the first test no longer matches as long as the two points lie
// further apart than RampWarpPointDelta.
void EnginePassenger::ManageBoardingAfterBoardingDesk() {
    if (!_engineAircraft || !_engineRamp) {
        Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               " has passed its boarding desk with no aircraft or ramp to walk to: it leaves the airport");
        DestroyPassenger(false);
        return;
    }
    if (IsAtRampInsideWarpPoint()) {
        RampWarp(_engineRamp->OutsideWarpPoint().Position(), [this] { ChangeDestination(_engineAircraft->DoorPosition(), true); });
        return;
    }
    CheckIfIsAtAircraft();
}

// Compares with a tolerance because a walking passenger may stop near the point without matching
// its coordinates exactly. Without a ramp the answer is false.
bool EnginePassenger::IsAtRampInsideWarpPoint() const {
    return _engineRamp && Pathfinding::EqualsPosition(Position(), _engineRamp->InsideWarpPoint().Position(), RampWarpPointDelta);
}

void EnginePassenger::GoToRampInsideWarpPoint() {
    if (_engineRamp) ChangeDestination(_engineRamp->InsideWarpPoint().Position(), true);
}

// Shared by both directions, boarding and arrival. The callback comes last, when position, last
// destination and warp flag already describe the new place, so the next destination is set from
// there. An empty callback is allowed and leaves the passenger at the warp point.
void EnginePassenger::RampWarp(engine::Vector3 warpToPosition, const std::function<void()>& goToAfterWarp) {
    SetPosition(warpToPosition);
    _lastExactDestination = warpToPosition;
    _needsWarp = true;
    _rampExitTime = GameEngine::GetTime();
    if (goToAfterWarp) goToAfterWarp();
}

// Reaching the door ends the journey of a boarded passenger. Nothing is counted here, since that
// was done at the desk.
void EnginePassenger::CheckIfIsAtAircraft() {
    if (!_engineAircraft) return;
    if (engine::Vector3::Distance(Position(), _engineAircraft->DoorPosition()) < AircraftDoorReachedDistance) DestroyPassenger(false);
}

// ---- arrival ----

void EnginePassenger::GoToRampFromAircraft() {
    // Keeping the ramp in the field matters beyond this method: WarpInsideAirportIfNeeded does
    // nothing while it is null.
    _engineRamp = SimulationEngine::FindEngineRamp(_flight->RampUID());
    if (!_engineRamp) {
        Report("Arriving passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() + " has no ramp " +
               _flight->RampUID() + " to leave by: it leaves the airport");
        DestroyPassenger(false);
        return;
    }
    ChangeDestination(_engineRamp->OutsideWarpPoint().Position(), true);
    Walk();
}

// The reverse of the boarding warp, from outside to inside. It can be called repeatedly while the
// passenger walks, as nothing happens until it is within RampWarpPointDelta of the outside point.
void EnginePassenger::WarpInsideAirportIfNeeded() {
    if (!_engineRamp || !Pathfinding::EqualsPosition(Position(), _engineRamp->OutsideWarpPoint().Position(), RampWarpPointDelta)) return;
    _rampExitTime = GameEngine::GetTime();
    RampWarp(_engineRamp->InsideWarpPoint().Position(), [this] { GoToPoliceControl(); });
}

void EnginePassenger::GoToExit() {
    _goToExitTime = GameEngine::GetTime();
    // Keep this ahead of the Random::Range draw below, so that the entry is picked after the seed
    // update for EntrySeedKey.
    UpdateRandomSeed(EntrySeedKey);
    platform::Messenger::Broadcast<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::PoliceControl, 1);
    const std::vector<airport::EngineEntry*>& entries = SimulationEngine::EngineEntries();
    if (entries.empty()) {
        Report("Arriving passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               " has no terminal entry to leave by: it leaves the airport");
        DestroyPassenger(false);
        return;
    }
    // The empty list was ruled out above, so count is at least 1. With 3 entries the index has to
    // be 0, 1 or 2, which relies on Range leaving out its upper bound.
    const int32_t count = Rounding::SaturateToInt32(static_cast<int64_t>(entries.size()));
    _engineEntry = entries[static_cast<size_t>(engine::Random::Range(0, count))];
    if (_engineEntry) ChangeDestination(_engineEntry->Position(), true);
}

// Heads for the entry GoToExit already picked, with no new draw, so the passenger does not switch
// exits.
void EnginePassenger::SetIsGoingToTerminalExit() {
    if (_engineEntry) ChangeDestination(_engineEntry->Position(), true);
    Walk();
}

// Measures what is left to the current destination, whatever that is, so it should be called only
// once the entry has been set as destination.
void EnginePassenger::CheckIfIsAtEntry() {
    if (RemainingDistance() < ExitReachedDistance) DestroyPassenger(false);
}

// ---- flight left or cancelled ----

bool EnginePassenger::AircraftAlreadyLeftRamp(int64_t time) const { return time >= _flight->TheoreticalTaxiwayOutStartTime(); }

// The limit is the flight's theoretical time, not where the aircraft really is, and it is
// inclusive: with a start time of 5000, 4999 returns false and 5000 returns true. Only the flag is
// set here; the return value tells the caller that the passenger is finished.
bool EnginePassenger::DestroyPassengerIfAircraftLeft(int64_t time) {
    if (!AircraftAlreadyLeftRamp(time)) return false;
    _needsDestroy = true;
    return true;
}

// Undoes two separate claims: the action point, released only if this passenger held or was
// heading for it, since otherwise equipment in use by someone else would be freed, and the place
// in the waiting list.
void EnginePassenger::ClearCurrentlyUsedEquipments(int64_t currentDate) {
    if (!_departing) {
        if (_enginePoliceControl) {
            if (HoldsOrHeadsForActionPoint(_policeControlProcessStatus)) _enginePoliceControl->NotUsedAnymore(currentDate);
            _enginePoliceControl->RemoveWaitingPassenger(this);
        }
        return;
    }
    // At most one action point is released, the first match in journey order from check-in to
    // boarding desk.
    if (HoldsOrHeadsForActionPoint(_checkInProcessStatus) && _engineCheckInDesk)
        _engineCheckInDesk->NotUsedAnymore(currentDate);
    else if (HoldsOrHeadsForActionPoint(_securityGateProcessStatus) && _engineSecurityGate)
        _engineSecurityGate->NotUsedAnymore(currentDate);
    else if (HoldsOrHeadsForActionPoint(_boardingDeskProcessStatus) && _engineBoardingDesk)
        _engineBoardingDesk->NotUsedAnymore(currentDate);
    // Done whatever the statuses say, for each piece of equipment that was assigned, so that none
    // keeps this passenger in its queue.
    if (_engineCheckInDesk) _engineCheckInDesk->RemoveWaitingPassenger(this);
    if (_engineSecurityGate) _engineSecurityGate->RemoveWaitingPassenger(this);
    if (_engineBoardingDesk) _engineBoardingDesk->RemoveWaitingPassenger(this);
}

}  // namespace airport
