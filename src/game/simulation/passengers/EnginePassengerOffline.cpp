// The offline journey of a passenger: each stage computed in closed form from the end of the one
// before, up to `now`. Walks are straight lines at the passenger's speed (with the factors that
// stand for the paths play would take); a desk serves one passenger at a time through its
// LastFreedTime, its service time split over its action points. A passenger inside a stage at
// `now` is placed as play would have it there (position on its leg, destination, status), so
// that the live desk steps go on from it.
#include "game/simulation/passengers/EnginePassenger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/EquipmentInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/equipment/EngineBoardingDesk.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/equipment/EnginePassengerWaitingPoint.h"
#include "game/simulation/equipment/EnginePoliceControl.h"
#include "game/simulation/equipment/EngineSecurityGate.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/passengers/PassengerCustomException.h"

namespace airport {
namespace {

// Passed to TimeToGoTo for the three legs inside a desk. The walk up to a desk's entry point takes
// its factor from the calling stage instead.
constexpr float kEntryToWaitingPointFactor = 1.0f;
constexpr float kWaitingToActionPointFactor = 1.2f;
constexpr float kActionToExitPointFactor = 1.1f;

void ReportOffline(const std::string& reason) {
    DebugUtils::ReportIssue(PassengerCustomException(DebugUtils::CreateDebugMessage(reason)));
}

// Halves to even, held inside 64 bits.
int64_t RoundEven(double value) {
    // NaN and the infinities have no integer value, and casting one is undefined, so they become
    // 0.
    if (!std::isfinite(value)) return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // The 64-bit maximum has no exact double and rounds up to 2^63, which no longer fits. The test
    // therefore has to be >= and has to come before the cast.
    if (rounded >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

// The share of a leg done after `elapsed` seconds; a leg of no duration is done.
float Fraction(int64_t elapsed, float duration) {
    // Written as a negated comparison so that a NaN duration also counts as a finished leg.
    if (!(duration > 0.0f)) return 1.0f;
    // 30 seconds into a 120-second leg gives 0.25. An `elapsed` below zero is held at 0, so a
    // passenger is never placed behind the start of its leg.
    return std::clamp(static_cast<float>(elapsed) / duration, 0.0f, 1.0f);
}

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float p) { return from + (to - from) * p; }

// Returns nullptr when every position is held, which SimulateEquipmentWithQueue takes as a reason
// to keep the passenger waiting.
EnginePassengerActionPoint* FirstFreeActionPoint(IEngineEquipmentWithQueue& desk) {
    for (EnginePassengerActionPoint& point : desk.ActionPoints())
        if (!point.IsOccupied()) return &point;
    return nullptr;
}

}  // namespace

// Play takes passengers until its aircraft pushes back, late or not; the planned taxi-out stands in
// for a flight whose aircraft the replay has not run.
int64_t EnginePassenger::OfflineDeadline() const {
    const int64_t leave = _flight->ReplayRampLeaveTime();
    return leave != 0 ? leave : _flight->TheoreticalTaxiwayOutStartTime();
}

void EnginePassenger::LeaveCurrentPassengers(OfflineDesk& desk) {
    desk.RemoveCurrentPassenger(this);
    // The flag speaks for `_currentEquipmentUsed` alone, so leaving some other desk must not clear
    // it.
    if (&desk == _currentEquipmentUsed) _mayBeInCurrentEquipment = false;
}

// The false returned here is the same value a stage gives when it is finished. `_needsDestroy` is
// what tells the two apart, so code that goes on after a false has to test it first. `desk` may be
// null when there is no desk to leave.
bool EnginePassenger::MissFlight(OfflineDesk* desk) {
    _needsDestroy = true;
    if (desk) LeaveCurrentPassengers(*desk);
    return false;
}

// A leg begun at 1000 and lasting 60 puts the passenger a quarter of the way along when `now` is
// 1015. A leg of no duration puts it at `to`.
void EnginePassenger::PlaceOnLeg(int64_t now, int64_t legStart, float duration, engine::Vector3 from, engine::Vector3 to) {
    SetPosition(Lerp(from, to, Fraction(now - legStart, duration)));
    ChangeDestination(to, false);
    _needsWarp = true;
}

// True means the passenger is still on this walk at `now` and has been placed on it. False means
// either that it arrived, with `timeAtEntryPoint` written, or that it missed the flight, with
// `timeAtEntryPoint` left as it was and `_needsDestroy` set.
bool EnginePassenger::SimulateGoToEquipment(int64_t now, int64_t beginning, int64_t& timeAtEntryPoint,
                                            const std::function<void()>& walkAction, engine::Vector3 startPosition,
                                            OfflineDesk& equipment, float factor) {
    const EnginePoint* entry = equipment.EntryPoint();
    const engine::Vector3 target = entry ? entry->Position() : equipment.WaitingPoint().Position();
    // Without an entry point the walk takes no time: the passenger counts as arrived at
    // `beginning`, and the desk stage then takes it to be at the waiting point already.
    const int64_t walk = entry ? TimeToGoTo(startPosition, target, factor) : 0;
    const int64_t arrival = beginning + walk;
    // Tested before `now`, so a passenger bound to arrive too late is dropped at once, even while
    // it would still be walking. Arriving exactly at the deadline is already too late.
    if (arrival >= OfflineDeadline()) return MissFlight(&equipment);
    if (now < arrival) {
        PlaceOnLeg(now, beginning, static_cast<float>(walk), startPosition, target);
        // Run after the placement, so that the live walk sets out from the interpolated position
        // and not from the start of the leg.
        if (walkAction) walkAction();
        return true;
    }
    timeAtEntryPoint = arrival;
    return false;
}

// Used for the legs inside a desk. `nextStatus` names the leg being walked, which is the step live
// play resumes from.
void EnginePassenger::SimulateGoingToEquipmentStep(int64_t now, EquipmentProcessStatus& status, int64_t legStart, int64_t duration,
                                                   engine::Vector3 from, engine::Vector3 to, EquipmentProcessStatus nextStatus) {
    PlaceOnLeg(now, legStart, static_cast<float>(duration), from, to);
    _state = PassengerState::Walking;
    status = nextStatus;
}

// The passenger joins the list before its rank is read, so the size less one is the number of
// passengers ahead of it.
void EnginePassenger::LineUpBehindQueue(OfflineDesk& desk, EquipmentProcessStatus& status) {
    desk.AddWaitingPassenger(this);
    const engine::Vector3 waiting = desk.WaitingPoint().Position();
    // One unit of length per passenger ahead. With three already waiting the rank is 3, and at a
    // desk of yaw 0 whose waiting point has z = 10 the passenger stands at z = 7.
    const auto rank = static_cast<float>(desk.WaitingPassengers().size() - 1);
    // The queue runs away from the desk's front; a desk stands in quarter turns, so its yaw is
    // taken to the nearest one (a yaw just under 360 degrees is the 0-degree desk).
    float yaw = std::fmod(desk.Rotation().EulerAngles().y, 360.0f);
    // fmod keeps the sign of its first operand, so a yaw of -90 stays -90 until this line makes it
    // 270, which is quarter 3.
    if (yaw < 0.0f) yaw += 360.0f;
    // 100 degrees gives 1.11 and rounds to quarter 1; 359 degrees rounds to 4, which the remainder
    // brings back to 0.
    const int quarter = static_cast<int>(std::lround(yaw / 90.0f)) % 4;
    engine::Vector3 place(waiting.x, 0.0f, waiting.z);
    switch (quarter) {
        case 0: place.z -= rank; break;
        case 1: place.x -= rank; break;
        case 2: place.z += rank; break;
        default: place.x += rank; break;
    }
    SetPosition(place);
    ChangeDestination(waiting, false);
    status = EquipmentProcessStatus::GoingToWaitingPoint;
    _needsWarp = true;
    _state = PassengerState::Idle;
}

// Takes the passenger through waiting point, action point and exit, stopping at the first leg not
// finished by `now`. True means it is still at the desk; false means it is through, with
// `exitTime` written, or has missed the flight. The output times are written one by one as the
// stages are reached, so after a true the later ones still hold their former values.
bool EnginePassenger::SimulateEquipmentWithQueue(int64_t now, int64_t beginning, OfflineDesk& desk, EquipmentProcessStatus& status,
                                                 int64_t& goToActionPointStartTime, int64_t& actionStartTime,
                                                 int64_t& leaveActionPointTime, int64_t& exitTime) {
    const EnginePoint* entry = desk.EntryPoint();
    const engine::Vector3 waiting = desk.WaitingPoint().Position();
    // A passenger facing a full queue is not added to the waiting list. It stands idle within one
    // unit of the target on x and z, with the status of a passenger still on its way there.
    if (desk.QueueIsAlreadyFull()) {
        const engine::Vector3 target = entry ? entry->Position() : waiting;
        status = entry ? EquipmentProcessStatus::GoingToEntryPoint : EquipmentProcessStatus::GoingToWaitingPoint;
        // The two draws are separate statements because C++ leaves the evaluation order of
        // function arguments open; drawn inside the Vector3 call, x and z could swap values.
        const float r1 = engine::Random::Range(-1.0f, 1.0f);
        const float r2 = engine::Random::Range(-1.0f, 1.0f);
        SetPosition(target + engine::Vector3(r1, 0.0f, r2));
        ChangeDestination(target, false);
        _state = PassengerState::Idle;
        return true;
    }
    // The closed form below assumes nobody is ahead. Once someone is waiting, the passenger only
    // takes its place in line and the live steps decide when it is served.
    if (!desk.WaitingPassengers().empty()) {
        LineUpBehindQueue(desk, status);
        return true;
    }
    const int64_t atWaitingPoint = beginning + (entry ? TimeToGoTo(entry->Position(), waiting, kEntryToWaitingPointFactor) : 0);
    // The deadline is tested again at each later step, so the passenger drops out at the first one
    // it cannot reach in time.
    if (atWaitingPoint >= OfflineDeadline()) return MissFlight(&desk);
    if (now < atWaitingPoint) {
        // Listed while still walking up, so that passengers handled after it find a queue that is
        // not empty and line up behind it.
        desk.AddWaitingPassenger(this);
        SimulateGoingToEquipmentStep(now, status, beginning, atWaitingPoint - beginning, entry ? entry->Position() : waiting, waiting,
                                     EquipmentProcessStatus::GoingToWaitingPoint);
        return true;
    }
    // Every position held at `now` (or none at all): the passenger waits at the waiting point.
    EnginePassengerActionPoint* point = FirstFreeActionPoint(desk);
    if (!point) {
        SetPosition(waiting);
        ChangeDestination(waiting, false);
        _state = PassengerState::Idle;
        status = EquipmentProcessStatus::GoingToWaitingPoint;
        desk.AddWaitingPassenger(this);
        return true;
    }
    // The desk's average distance is used and not the distance to `point`, so the timing does not
    // depend on which position happens to be free.
    const int64_t toActionPoint = TimeToGoTo(desk.AverageDistanceFromWaitingPointToActionPoint(), kWaitingToActionPointFactor);
    // 0 is read as a desk that has not been freed yet; its record then starts at this arrival.
    if (desk.GetLastFreedTime() == 0) desk.SetLastFreedTime(atWaitingPoint);
    // A passenger at the waiting point at 1000 sets off at 1040 if the desk was last freed at
    // 1040, and at 1000 if it was freed at 950.
    const int64_t goTo = std::max(atWaitingPoint, desk.GetLastFreedTime());
    goToActionPointStartTime = goTo;
    const int64_t start = goTo + toActionPoint;
    if (start >= OfflineDeadline()) return MissFlight(&desk);
    if (now < start) {
        // The first free position: two passengers placed at one desk never share one.
        point->SetIsOccupied(true);
        _currentActionPoint = point;
        SimulateGoingToEquipmentStep(now, status, goTo, toActionPoint, waiting, point->Position(), EquipmentProcessStatus::GoingToActionPoint);
        return true;
    }
    // Written only once the start lies at or before `now` and ahead of the deadline.
    actionStartTime = start;
    const auto positions = static_cast<float>(desk.ActionPoints().size());
    // The desk is worked as a single server, so the service time is divided to keep the throughput
    // of several positions: 90 seconds over 2 positions is 45 per passenger, and over 4 it is
    // 22.5, rounded to 22. There is at least one position to divide by, since `point` was found.
    const int64_t service = RoundEven(static_cast<double>(static_cast<float>(desk.TimeAtActionPoint(start)) / positions));
    const int64_t leave = start + service;
    if (leave >= OfflineDeadline()) return MissFlight(&desk);
    if (now < leave) {
        // Occupied only for a passenger still in service at `now`. One whose service is over
        // leaves the position free and is recorded through LastFreedTime instead.
        point->SetIsOccupied(true);
        _currentActionPoint = point;
        SetPosition(point->Position());
        ChangeDestination(point->Position(), false);
        status = EquipmentProcessStatus::InProgress;
        _needsRotationUpdate = true;
        _needsWarp = true;
        _state = PassengerState::Action;
        return true;
    }
    leaveActionPointTime = leave;
    // The next passenger's `goTo` can be no earlier than this. It is booked after the deadline
    // test, so a passenger who misses the flight during service uses up none of the desk's time.
    desk.SetLastFreedTime(leave);
    // The way out is not part of the booking: the desk is free again from `leave`, while this
    // passenger is still walking.
    const int64_t toExit = TimeToGoTo(desk.AverageDistanceFromActionPointToExitPoint(), kActionToExitPointFactor);
    const int64_t exit = leave + toExit;
    if (exit >= OfflineDeadline()) return MissFlight(&desk);
    if (now < exit) {
        const EnginePoint* exitPoint = desk.ExitPoint();
        // The position that served the passenger is not recorded, so the walk out is drawn from
        // the first one. At a desk without an exit point the passenger stays there until `exit`.
        const engine::Vector3 first = desk.ActionPoints().front().Position();
        SimulateGoingToEquipmentStep(now, status, leave, toExit, first, exitPoint ? exitPoint->Position() : first,
                                     EquipmentProcessStatus::GoingToExitPoint);
        return true;
    }
    exitTime = exit;
    status = EquipmentProcessStatus::Done;
    // The passenger stays among the desk's current passengers until the exit is reached, hence the
    // removal here and not at `leave`.
    LeaveCurrentPassengers(desk);
    return false;
}

// ---- departure ----

bool EnginePassenger::SimulateGoToCheckInDesk(int64_t now) {
    // With no desk assigned the journey cannot go on, so the passenger is dropped and there is no
    // desk to take it off.
    if (!_engineCheckInDesk) return MissFlight(nullptr);
    // The walk is timed from `_spawnTime`, so its start has to be where the passenger spawns: its
    // entry, or its present position when it has none.
    const engine::Vector3 start = _engineEntry ? _engineEntry->Position() : Position();
    return SimulateGoToEquipment(now, _spawnTime, _checkInDeskEntryTime, [this] { GoToCheckInDesk(); }, start, *_engineCheckInDesk,
                                 GoToCheckinDeskEntryDelta);
}

bool EnginePassenger::SimulateCheckInDeskProcessWithQueue(int64_t now) {
    if (!_engineCheckInDesk) return MissFlight(nullptr);
    return SimulateEquipmentWithQueue(now, _checkInDeskEntryTime, *_engineCheckInDesk, _checkInProcessStatus,
                                      _checkInDeskGoToActionPointStartTime, _checkInActionProcessStartTime, _checkInDeskLeaveActionPointTime,
                                      _checkinDeskExitTime);
}

bool EnginePassenger::SimulateGoToSecurityGate(int64_t now) {
    // The check-in desk is needed as well, because the walk starts from its exit point, or from
    // its waiting point if it has no exit.
    if (!_engineSecurityGate || !_engineCheckInDesk) return MissFlight(nullptr);
    const EnginePoint* exit = _engineCheckInDesk->ExitPoint();
    const engine::Vector3 start = exit ? exit->Position() : _engineCheckInDesk->WaitingPoint().Position();
    // The gate the replay chose before this walk is kept: choosing again would list the passenger
    // at two gates.
    return SimulateGoToEquipment(
        now, _checkinDeskExitTime, _securityGateEntryTime,
        [this] { GoToEquipment(_engineSecurityGate, _securityGateProcessStatus, true); }, start, *_engineSecurityGate,
        GoToSecurityGateEntryDelta);
}

bool EnginePassenger::SimulateSecurityGateProcessWithQueue(int64_t now) {
    if (!_engineSecurityGate) return MissFlight(nullptr);
    return SimulateEquipmentWithQueue(now, _securityGateEntryTime, *_engineSecurityGate, _securityGateProcessStatus,
                                      _securityGateGoToActionPointStartTime, _securityGateActionProcessStartTime,
                                      _securityGateLeaveActionPointTime, _securityGateExitTime);
}

bool EnginePassenger::SimulateOnDepartureAfterSecurityGate(int64_t now) {
    // As in play, a passenger leaving security at or after its wave's planned boarding goes
    // straight to the boarding desk, called or not; the others wait in the gate area for the call.
    const bool direct = LeftSecurityForBoarding();
    // 0 means boarding has not begun. With boarding at 5000 and a wave delay of 300, a passenger
    // is called at 5300, so at 5200 it still wanders in the gate area.
    const int64_t boarding = _flight->RealBoardingTime();
    if (direct || (boarding != 0 && now >= boarding + _boardingWaveDelay)) {
        // The walk to the desk is dated from the moment it was due, the exit from security or the
        // call of the wave, and not from `now`; otherwise its length would depend on when the
        // replay stops.
        InitBoardingDeskProcess(direct ? _securityGateExitTime : boarding + _boardingWaveDelay);
        // The setup can mark the passenger for removal, so this has to be tested before its holds
        // are released or it is sent walking.
        if (_needsDestroy) return false;
        // Out of the gate area; its shopping is replayed after the journey, so no give-up is noted.
        ReleaseGateAreaHolds();
        _shopping = false;
        // Straight from security, the walk starts at the gate's exit, as in play.
        if (direct && _engineSecurityGate) {
            const EnginePoint* exit = _engineSecurityGate->ExitPoint();
            // Must come before SimulateGoToBoardingDesk, which starts its walk from Position()
            // when no `_engineWaitingPoint` is held.
            SetPosition(exit ? exit->Position() : _engineSecurityGate->WaitingPoint().Position());
        }
        return SimulateGoToBoardingDesk(now);
    }
    LightSimulateWalkAround(now);
    return true;
}

bool EnginePassenger::SimulateGoToBoardingDesk(int64_t now) {
    if (!_engineBoardingDesk) return MissFlight(nullptr);
    // A held waiting point takes precedence over the passenger's own position. A position of
    // exactly zero is read as never placed and is replaced by the centre of the gate area.
    engine::Vector3 start = Position();
    if (_engineWaitingPoint)
        start = _engineWaitingPoint->Position();
    else if (start.SqrMagnitude() == 0.0f)
        start = SimulationEngine::EngineTerminalGrid().GateAreaCenter();
    return SimulateGoToEquipment(now, _boardingRealStartTime, _boardingDeskEntryTime, [this] { GoToBoardingDesk(false); }, start,
                                 *_engineBoardingDesk, GoToBoardingDeskEntryDelta);
}

bool EnginePassenger::SimulateBoardingDeskProcessWithQueue(int64_t now) {
    if (!_engineBoardingDesk) return MissFlight(nullptr);
    return SimulateEquipmentWithQueue(now, _boardingDeskEntryTime, *_engineBoardingDesk, _boardingDeskProcessStatus,
                                      _boardingDeskGoToActionPointStartTime, _boardingDeskActionProcessStartTime,
                                      _boardingDeskLeaveActionPointTime, _boardingDeskExitTime);
}

// Joins the boarding desk stage to the two walks behind it. True means the passenger is still on
// its way at `now`; false means that it missed the flight or that its journey is over.
bool EnginePassenger::SimulateBoardingProcess(int64_t now, int64_t countedAfter) {
    if (SimulateBoardingDeskProcessWithQueue(now)) return true;
    // Without this test a passenger who missed the flight at the desk would go on to be counted as
    // boarded.
    if (_needsDestroy) return false;
    // Counted as boarded on leaving the desk, as in play; the event is told once over the chunks
    // of a replay (each chunk replays the flight again from its start).
    _flight->IncreaseBoardedPassengerCount();
    if (_engineAircraft) _engineAircraft->SetCurrentPaxInAircraft(_engineAircraft->CurrentPaxInAircraft() + 1);
    _countAsBoarded = true;
    MarkPassedBoardingDesk();
    // With `countedAfter` at 2000, a desk exit at 1900 is counted again by this replay but not
    // announced, while one at 2100 is announced.
    if (_boardingDeskExitTime > countedAfter) platform::Messenger::Broadcast<EnginePassenger*>(BroadcastEvents::PAXBoarded, this);
    if (!_engineRamp) return false;
    const EnginePoint* exitPoint = _engineBoardingDesk->ExitPoint();
    const engine::Vector3 deskExit = exitPoint ? exitPoint->Position() : _engineBoardingDesk->WaitingPoint().Position();
    const engine::Vector3 inside = _engineRamp->InsideWarpPoint().Position();
    // 30 units at a speed of 1.5 take 20 seconds. A passenger without speed gets a duration of 0,
    // which avoids the division and completes the leg at once.
    const float toInside = _speed > 0.0f ? engine::Vector3::Distance(deskExit, inside) / _speed : 0.0f;
    const int64_t atInside = _boardingDeskExitTime + RoundEven(static_cast<double>(toInside));
    // The deadline is not tested on the walks from here on, because the passenger already counts
    // as boarded.
    if (now < atInside) {
        PlaceOnLeg(now, _boardingDeskExitTime, toInside, deskExit, inside);
        return true;
    }
    // Moving from the inside warp point to the outside one takes no time, so the next leg starts
    // in the same second.
    _rampExitTime = atInside;
    const engine::Vector3 outside = _engineRamp->OutsideWarpPoint().Position();
    const engine::Vector3 ramp = _engineRamp->Position();
    const float toRamp = _speed > 0.0f ? engine::Vector3::Distance(outside, ramp) / _speed : 0.0f;
    if (now >= _rampExitTime + RoundEven(static_cast<double>(toRamp))) return false;
    PlaceOnLeg(now, _rampExitTime, toRamp, outside, ramp);
    // Play ends the walk at the aircraft door, so that is where the passenger heads from here.
    if (_engineAircraft) ChangeDestination(_engineAircraft->DoorPosition(), false);
    return true;
}

// ---- arrival ----

bool EnginePassenger::SimulateGoFromAircraftToPoliceControl(int64_t now) {
    // Looked up again on each call from the flight's ramp. The later arrival stages depend on the
    // `_engineRamp` set here.
    _engineRamp = SimulationEngine::FindEngineRamp(_flight->RampUID());
    if (!_engineRamp || !_engineAircraft) {
        ReportOffline("Arriving passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
                      " has no ramp or aircraft to leave: it leaves the airport");
        return MissFlight(nullptr);
    }
    const engine::Vector3 door = _engineAircraft->DoorPosition();
    const engine::Vector3 outside = _engineRamp->OutsideWarpPoint().Position();
    const int64_t walk = TimeToGoTo(door, outside, 1.0f);
    if (now >= _spawnTime + walk) {
        // The next walk is dated from this time. It is set before the police control is prepared
        // and before SimulateGoToPoliceControl reads it.
        _rampExitTime = _spawnTime + walk;
        InitEnginePoliceControlProcess();
        if (_needsDestroy) return false;
        // Runs straight on into the next walk, so a false from here means that the passenger
        // reached the police control or missed, never that it only left the aircraft.
        return SimulateGoToPoliceControl(now);
    }
    PlaceOnLeg(now, _spawnTime, static_cast<float>(walk), door, outside);
    _state = PassengerState::Walking;
    return true;
}

bool EnginePassenger::SimulateGoToPoliceControl(int64_t now) {
    if (!_enginePoliceControl || !_engineRamp) return MissFlight(nullptr);
    // The police control chosen at the ramp is kept (see the security gate).
    return SimulateGoToEquipment(
        now, _rampExitTime, _policeControlEntryTime,
        [this] { GoToEquipment(_enginePoliceControl, _policeControlProcessStatus, true); }, _engineRamp->InsideWarpPoint().Position(),
        *_enginePoliceControl, GoToPoliceControlEntryDelta);
}

bool EnginePassenger::SimulatePoliceControlProcessWithQueue(int64_t now) {
    if (!_enginePoliceControl) return MissFlight(nullptr);
    return SimulateEquipmentWithQueue(now, _policeControlEntryTime, *_enginePoliceControl, _policeControlProcessStatus,
                                      _policeControlGoToActionPointStartTime, _policeControlActionProcessStartTime,
                                      _policeControlLeaveActionPointTime, _policeControlExitTime);
}

bool EnginePassenger::SimulatePassengerGoingToTerminalExit(int64_t now) {
    // The seed is set just before the draw below, which chooses the entry the passenger leaves by.
    UpdateRandomSeed(EntrySeedKey);
    const std::vector<airport::EngineEntry*>& entries = SimulationEngine::EngineEntries();
    // Returns false without marking the passenger for removal, and `_terminalExitTime` keeps its
    // former value.
    if (entries.empty() || !_enginePoliceControl) return false;
    // The upper bound is the number of entries itself, so this relies on the integer Range leaving
    // its upper bound out. The minimum keeps the count within 32 bits for the cast.
    _engineEntry = entries[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(std::min<size_t>(entries.size(), INT32_MAX))))];
    if (!_engineEntry) return false;
    const EnginePoint* exitPoint = _enginePoliceControl->ExitPoint();
    const engine::Vector3 from = exitPoint ? exitPoint->Position() : _enginePoliceControl->WaitingPoint().Position();
    const engine::Vector3 to = _engineEntry->Position();
    const int64_t walk = TimeToGoTo(from, to, 1.0f);
    // There is no deadline test here, as the passenger has no further desk to reach.
    if (now >= _policeControlExitTime + walk) {
        _terminalExitTime = _policeControlExitTime + walk;
        return false;
    }
    SetPosition(Lerp(from, to, Fraction(now - _policeControlExitTime, static_cast<float>(walk))));
    ChangeDestination(to, true);
    _state = PassengerState::Walking;
    return true;
}

}  // namespace airport
