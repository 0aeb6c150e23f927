// The landing of an aircraft: in play the flight to the touch-down point and the roll to the
// runway exit; offline the padded landing time, the runway reservation and the postponements or
// cancellations that a booked runway or a saturated taxiway cause. And the wear met on the
// runway, the taxiway and the ramp.
#include "game/simulation/aircraft/GenericEngineAircraft.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/DateTime.h"
#include "base/Rounding.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/messenger/Messenger.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"
#include "game/simulation/airside/AirsideCustomExceptions.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayTrafficComputer.h"

namespace airport {
namespace {

// Both thresholds are distances in world units. The approach becomes a roll once the aircraft is
// strictly nearer than this to the runway start, while the delta below is the tolerance for having
// reached the runway exit.
constexpr float kTouchDownDistance = 1.0f;
constexpr float kRunwayExitDelta = 0.5f;
constexpr int64_t kLandedHistoryExpiration = 1000;

// Whole seconds of a float time, halves to even, saturating at the 64-bit limits.
int64_t WholeSeconds(float seconds) {
    // With halves going to even, 2.5 gives 2 and 3.5 gives 4.
    const float rounded = Rounding::Round(seconds);
    constexpr float kLimit = 9.2233715e18f;  // the largest float below 2^63
    // The test has to come before the cast: converting a float of 2^63 or more to int64_t is
    // undefined behaviour in C++.
    if (rounded >= kLimit) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(rounded);
}

std::string PositionText(engine::Vector3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// Does nothing when there is no user save, so callers need not check for one.
void SaveWears(const IFlight& flight) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateWears(flight);
}

// A surface that cannot wear out has no wear (its wear is not even readable).
float WearOf(const IEngineEquipment& equipment) { return equipment.CanWearOut() ? equipment.WearPercentage().Value() : 0.0f; }

// A null equipment is skipped. A null model still yields a list of one entry, and that entry is
// null; the list is never empty.
template <class TEquipment>
void WearBy(TEquipment* equipment, const IAircraftModel* model, bool instantSave) {
    if (!equipment) return;
    std::vector<WearType*> wearTypes{model ? model->GetWearType() : nullptr};
    equipment->IncreaseWearIfNeeded(wearTypes, instantSave);
}

}  // namespace

template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::LandingOnTaxiwayDurationInSeconds(const engine::AnimationCurve& curve,
                                                                                          float maxSpeed, float totalDistance,
                                                                                          int stepsCount) {
    // Guards the division by the step count below.
    if (stepsCount < 1) return 0;
    const float steps = static_cast<float>(stepsCount);
    const float pieceLength = totalDistance / steps;
    float total = 0.0f;
    for (int i = 0; i < stepsCount; ++i) {
        const float meanSpeed =
            (curve.Evaluate(static_cast<float>(i) / steps) + curve.Evaluate(static_cast<float>(i + 1) / steps)) * maxSpeed * 0.5f;
        // Written as a negation so that a NaN speed is caught along with zero and negative ones. A
        // curve that reaches zero only at the very end passes, because the mean of the last piece
        // is still positive.
        if (!(meanSpeed > 0.0f)) {
            DebugUtils::ReportIssue(AircraftMovementCustomException(
                DebugUtils::CreateDebugMessage(AircraftMovementCustomException::NoPositiveSpeedReason("The runway roll"))));
            // The whole roll counts as 0, dropping the pieces already summed, so the caller never
            // gets a partial time.
            return 0;
        }
        total += pieceLength / meanSpeed;
    }
    return WholeSeconds(total);
}

// Adds a straight approach at full landing speed to the slowing roll. It reads the runway start
// and end positions, so one of the two position updates must run first, as StartLanding and
// LightSimulateLanding both do. Without speed info the duration is 0.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::LandingDuration() const {
    if (!_aircraftSpeedInfo) return 0;
    const int64_t approach = Pathfinding::GetPathDuration({AircraftGenerator::AircraftStartPosition(), _runwayStartPosition},
                                                          _aircraftSpeedInfo->LandingSpeed());
    const int64_t roll = LandingOnTaxiwayDurationInSeconds(_aircraftSpeedInfo->LandingSpeedCurve(), _aircraftSpeedInfo->LandingSpeed(),
                                                           RunwayDistance(), LandingStepsCount);
    return approach + roll;
}

template <class TFlight, class TAircraftModel>
float GenericEngineAircraft<TFlight, TAircraftModel>::RunwayDistance() const {
    return engine::Vector3::Distance(_runwayStartPosition, _runwayEndPosition);
}

// Measured from the current position in a straight line, so it shrinks as the aircraft rolls;
// LandOnRunway turns it into the share of the runway covered.
template <class TFlight, class TAircraftModel>
float GenericEngineAircraft<TFlight, TAircraftModel>::RemainingLandingOnTaxiwayDistance() const {
    return engine::Vector3::Distance(Position(), _runwayEndPosition);
}

// Takes the runway start for this haul type and, as the end, the exit link closest to the ramp
// entry. A missing runway, ramp entry or link is thrown as a logic_error so that all failures meet
// in the one handler, which reports and rethrows. A failure after the first assignment leaves the
// new start position in place with the old end.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::UpdateRunwayStartAndEndPositionsInGame(int64_t currentDate) {
    engine::Vector3 entry;
    const bool hasEntry = RampEntryPosition(entry);
    // Declared outside the try so that the handler can tell whether a link had been found.
    TaxiwayLink* endLink = nullptr;
    try {
        if (!_engineRunway) throw std::logic_error("no runway");
        _runwayStartPosition = _engineRunway->RunwayStartPosition(GetHaulType());
        if (!hasEntry) throw std::logic_error("the ramp has no entry point");
        // Reads _landingStartTime, which StartLanding therefore sets before calling this method.
        endLink = _engineRunway->ClosestRunwayEndLink(entry, currentDate, GetHaulType(), _landingStartTime);
        if (!endLink) throw std::logic_error("the runway has no end link");
        _runwayEndPosition = endLink->Position();
    } catch (const std::exception& error) {
        const std::string entryText = hasEntry ? PositionText(entry) : "null";
        const std::string reason =
            hasEntry ? UpdateRunwayStartAndEndPositionsInGameCustomException::Reason(entryText, endLink ? endLink->TaxiwayLinkId() : "null")
                     : UpdateRunwayStartAndEndPositionsInGameCustomException::Reason(entryText);
        const std::string message = DebugUtils::CreateDebugMessage(reason);
        DebugUtils::ReportIssue(UpdateRunwayStartAndEndPositionsInGameCustomException(message, std::current_exception()));
        engine::Debug::LogError(message + " (" + error.what() + ")");
        // Rethrows the original exception; StartLanding depends on it to undo the start of the
        // landing.
        throw;
    }
}

// Offline the roll runs to the runway's own end rather than to an exit link chosen for the ramp.
// Without a runway the positions keep their former values.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::UpdateRunwayStartAndEndPositionsSimulation(int64_t) {
    if (!_engineRunway) return;
    _runwayStartPosition = _engineRunway->Start().Position;
    _runwayEndPosition = _engineRunway->End().Position;
}

// Begins the played landing, or does nothing while the aircraft is held approaching. Times and
// status are set first because the position update reads the start time; if that update throws,
// they are rolled back and the landing is put off.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartLanding(int64_t currentTime) {
    if (_heldApproaching) return;
    _landingStartTime = currentTime;
    _flight->SetRealLandingStartTime(currentTime);
    _status.SetValue(AircraftStatus::Landing);
    try {
        UpdateRunwayStartAndEndPositionsInGame(currentTime);
    } catch (const std::exception&) {
        // Reported already. The landing did not start: the aircraft waits approaching without
        // landing times, and its landing action is tried again after the landing delay.
        _status.SetValue(AircraftStatus::Approaching);
        _landingStartTime = 0;
        _flight->SetRealLandingStartTime(0);
        // The floor of 1 puts the retry strictly in the future even when the landing delay is 0:
        // at time 5000 the next try is then at 5001 rather than at 5000 again.
        _flight->DelayFlightAction(currentTime + std::max<int64_t>(LightSimulationLandingDelay(), 1));
        return;
    }
    // The runway is not null here, since the position update throws without one. The duration has
    // to be computed after that update, because it is measured between the new positions.
    _engineRunway->TagAsUsed(currentTime, LandingDuration());
    // Aims at the runway start but at the aircraft's own height, so that it turns level instead of
    // pitching down.
    LookAt({_runwayStartPosition.x, Position().y, _runwayStartPosition.z});
    platform::Messenger::Broadcast<IAircraftModel*>(BroadcastEvents::FlightLanded, _aircraftModel);
    // The time shown is the start of the landing, in UTC, and turns red when the delay is notable.
    std::string time = Utils::ToDateTime(_flight->RealLandingStartTime(), DateTimeKind::Utc).ToString("HH:mm");
    if (AircraftFlowDelay::DelayIsNotable(*this)) time = "<color=#FF0000FF>" + time + "</color>";
    const std::string name = _aircraftModel ? _aircraftModel->Name() : std::string();
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::FlightLanded,
                                         "The flight " + _flight->FlightId() + " (" + name + ") landed at " + time,
                                         kLandedHistoryExpiration, true);
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateRealStartTime(*_flight);
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ShouldLandOnRunway() const {
    return engine::Vector3::Distance(Position(), _runwayStartPosition) < kTouchDownDistance;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ShouldGoToRampViaTaxiway() const {
    return Pathfinding::EqualsPosition(Position(), _runwayEndPosition, kRunwayExitDelta);
}

// One step of the approach: a call either moves the aircraft or switches it to the roll, not both,
// so the roll's first movement comes with a later call.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameLanding() {
    if (ShouldLandOnRunway())
        StartLandingOnRunway();
    else
        Land();
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::Land() {
    if (_aircraftSpeedInfo) MoveTo(_runwayStartPosition, _aircraftSpeedInfo->LandingSpeed(), false);
}

// Reached from play, at touch-down, and from SetAircraftAsCurrentlyLanding, when an offline
// landing is resumed in the middle of its roll.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartLandingOnRunway() {
    _status.SetValue(AircraftStatus::LandingOnRunway);
    ComputeRunwayDistance();
}

// One step of the roll: goes on towards the runway end until it is within the exit tolerance, then
// hands over to the taxiway.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameLandingOnRunway(int64_t currentDate) {
    if (ShouldGoToRampViaTaxiway())
        StartTaxiwayIn(currentDate);
    else
        LandOnRunway();
}

// Takes the speed from the share of the runway covered, with the same curve that
// LandingOnTaxiwayDurationInSeconds integrates. With a runway distance of 200 and 50 remaining,
// the share is 0.75; if the curve gives 0.5 there, a landing speed of 40 becomes 20.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::LandOnRunway() {
    if (!_aircraftSpeedInfo) return;
    // A roll of no length has nothing covered: it is at its start.
    const float covered = _runwayDistance > 0.0f ? 1.0f - RemainingLandingOnTaxiwayDistance() / _runwayDistance : 0.0f;
    MoveTo(_runwayEndPosition, _aircraftSpeedInfo->LandingSpeed() * _aircraftSpeedInfo->LandingSpeedCurve().Evaluate(covered), false);
}

// Asks about the traffic at _landingStartTime, not at the present, so that time must be moved
// before the question is asked again. A count equal to the threshold is already saturated.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::TaxiwayIsTotallySaturatedAtLanding() const {
    return TaxiwayTrafficComputer::GetTaxiwayTotalAircraftCount(_landingStartTime) >=
           TaxiwayTrafficComputer::TaxiwayTotallySaturatedThreshold();
}

// Cancels a cancellable flight when the runway frees up later than one landing delay after the
// planned start; otherwise the flight waits. With a start at 1000 and a delay of 300, availability
// at 1400 cancels, while 1300 or 1200 postpones. A flight that cannot be cancelled waits however
// long it takes.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::SetRunwayAsUnavailableForLanding(int64_t runwayAvailability) {
    _status.SetValue(AircraftStatus::Approaching);
    if (FlightCanBeCancelled() && _landingStartTime + LightSimulationLandingDelay() < runwayAvailability) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightCancelled,
                                                  _flight->FlightId() + " cancelled from runway delay ingame");
        CancelFlight();
    } else {
        _flight->DelayFlightAction(runwayAvailability);
    }
}

// Places the aircraft where a landing under way should be at this moment. The path has two legs,
// approach and roll, so segment 1 means it is already on the runway.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::SetAircraftAsCurrentlyLanding(int64_t now, int64_t landingDuration) {
    const std::vector<engine::Vector3> path{AircraftGenerator::AircraftStartPosition(), _runwayStartPosition, _runwayEndPosition};
    const auto [segment, position] = Pathfinding::GetObjectPositionInPath(now, _landingStartTime, landingDuration, path);
    // The position comes first, so that the runway distance and the heading are worked out from
    // the new place.
    SetPosition(position);
    if (segment == 1) {
        StartLandingOnRunway();
        LookAt(_runwayEndPosition);
    } else {
        _status.SetValue(AircraftStatus::Landing);
        LookAt(_runwayStartPosition);
    }
    // Tagged from the start of the landing, not from now, so the use covers the part already
    // flown.
    if (_engineRunway) _engineRunway->TagAsUsed(_landingStartTime, landingDuration);
}

// Settles a landing that was due while the game was not running: first the runway booking, then
// the taxiway traffic, then the effects. Returns true only if the landing is still under way at
// now; false covers a missing runway, a postponement, a cancellation and a landing already
// finished.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateLanding(int64_t saveTime, int64_t now) {
    if (!_engineRunway) return false;
    // The later of the two times wins, so an earlier postponement is kept, and a real start still
    // at 0 falls back on the theoretical one.
    _landingStartTime = std::max(_flight->RealLandingStartTime(), _flight->TheoreticalLandingStartTime());
    // Must precede LandingDuration, which measures between these positions.
    UpdateRunwayStartAndEndPositionsSimulation(_landingStartTime);
    const int64_t duration = WholeSeconds(static_cast<float>(LandingDuration()) * LandingDurationDelta);

    // Finds the earliest time, from the planned start on, at which the reservations leave room for
    // the whole padded duration.
    const int64_t first = Utils::FindFirstAvailabilityInReservations(EngineRunway::SimulationReservations(), _landingStartTime, duration);
    if (_landingStartTime < first) {
        // The gap still lies ahead of now, so the flight is put back to approaching and waits for
        // it, or is cancelled.
        if (now < first) {
            SetRunwayAsUnavailableForLanding(first);
            return false;
        }
        // The gap is already past, so the outcome is settled at once under the same limit of one
        // landing delay. With a start at 1000, a delay of 300 and now at 2000, a gap at 1200 is
        // used as the new start, while one at 1400 cancels a cancellable flight.
        if (_landingStartTime + LightSimulationLandingDelay() < first && FlightCanBeCancelled()) {
            PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightCancelled,
                                                      _flight->FlightId() + " cancelled from runway delay in simulation");
            CancelFlight();
            return false;
        }
        _landingStartTime = first;
    }

    // Checked after the runway shift, because the traffic is counted at the start time that the
    // shift may have moved.
    if (TaxiwayIsTotallySaturatedAtLanding()) {
        const int64_t delay = LightSimulationLandingDelay();
        // A flight that can be cancelled may enter the loop even without a delay, since its first
        // pass either finds room or cancels it. Only one that cannot be cancelled would go round
        // forever.
        if (delay <= 0 && !FlightCanBeCancelled()) {
            // No delay to wait by: the landing could never leave a saturation that lasts; it lands as booked.
            DebugUtils::ReportIssue(AircraftMovementCustomException(
                DebugUtils::CreateDebugMessage(AircraftMovementCustomException::NoLandingDelayReason(_flight->FlightId()))));
        } else {
            // Each pass tries one delay later. A cancellable flight gets a single retry; another
            // keeps trying until there is room or the time passes now. With a start at 1000, a
            // delay of 300 and now at 1700, it tries 1300, 1600 and 1900, and is then postponed to
            // 1900.
            while (true) {
                _landingStartTime += delay;
                if (!TaxiwayIsTotallySaturatedAtLanding()) break;
                if (FlightCanBeCancelled()) {
                    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightCancelled,
                                                              _flight->FlightId() + " cancelled from taxiway delay in simulation");
                    CancelFlight();
                    return false;
                }
                if (now < _landingStartTime) {
                    _flight->DelayFlightAction(_landingStartTime);
                    _status.SetValue(AircraftStatus::Approaching);
                    return false;
                }
            }
        }
    }

    _flight->SetRealLandingStartTime(_landingStartTime);
    // Events are sent only for what happened after the save; a landing that had started by then is
    // not announced again. The delay sent is real minus theoretical start, so 1200 against 1000
    // gives 200.
    if (saveTime < _landingStartTime)
        platform::Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, _flight->GetContractId(),
                                                             _flight->RealLandingStartTime() - _flight->TheoreticalLandingStartTime());
    _landingEndTime = _landingStartTime + duration;
    // Booked with the same padded duration that was searched for, so that flights simulated
    // afterwards find this slot taken.
    _engineRunway->AddRunwayReservation(_landingStartTime, duration, _flight->FlightId());
    if (saveTime < _landingStartTime) platform::Messenger::Broadcast<IAircraftModel*>(BroadcastEvents::FlightLanded, _aircraftModel);
    // The runway wear is not applied on this path, because the roll has not ended yet.
    if (now < _landingEndTime) {
        SetAircraftAsCurrentlyLanding(now, duration);
        return true;
    }
    // Only a landing that ended after the save wears the runway here; one that had ended by then
    // is skipped. Nothing is written at once, as instantSave is false.
    if (saveTime < _landingEndTime) OnRunwayPassed(false, false);
    // With the landing over, the simulation carries straight on to refuelling over the same span
    // of time.
    if (CanRefuel()) LightSimulateFuelService(saveTime, now);
    return false;
}

// Arrival stores the wear met on the runway; leaving averages it with the stored value, so 20 on
// landing and 40 on departure give 30. The wear is read before WearBy adds this aircraft's own, so
// the flight records the surface as it found it.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::OnRunwayPassed(bool leaving, bool instantSave) {
    if (!_engineRunway) return;
    const float wear = WearOf(*_engineRunway);
    _flight->SetRunwayWear(leaving ? (_flight->RunwayWear() + wear) / 2.0f : wear);
    if (instantSave) SaveWears(*_flight);
    WearBy(_engineRunway, _aircraftModel, instantSave);
}

// Same order and averaging as OnRunwayPassed, applied to the taxiway and its own wear value on the
// flight.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::OnTaxiwayPassed(bool leaving, bool instantSave) {
    if (!_engineTaxiway) return;
    const float wear = WearOf(*_engineTaxiway);
    _flight->SetTaxiwayWear(leaving ? (_flight->TaxiwayWear() + wear) / 2.0f : wear);
    if (instantSave) SaveWears(*_flight);
    WearBy(_engineTaxiway, _aircraftModel, instantSave);
}

// Only the members defined here: the class itself is instantiated once, in GenericEngineAircraft.cpp.
#define AIRPORT_LANDING_MEMBERS(F, M)                                                                                                   \
    template int64_t GenericEngineAircraft<F, M>::LandingOnTaxiwayDurationInSeconds(const engine::AnimationCurve&, float, float, int);  \
    template int64_t GenericEngineAircraft<F, M>::LandingDuration() const;                                                              \
    template float GenericEngineAircraft<F, M>::RunwayDistance() const;                                                                 \
    template float GenericEngineAircraft<F, M>::RemainingLandingOnTaxiwayDistance() const;                                              \
    template void GenericEngineAircraft<F, M>::UpdateRunwayStartAndEndPositionsInGame(int64_t);                                         \
    template void GenericEngineAircraft<F, M>::UpdateRunwayStartAndEndPositionsSimulation(int64_t);                                     \
    template void GenericEngineAircraft<F, M>::StartLanding(int64_t);                                                                   \
    template bool GenericEngineAircraft<F, M>::ShouldLandOnRunway() const;                                                              \
    template bool GenericEngineAircraft<F, M>::ShouldGoToRampViaTaxiway() const;                                                        \
    template void GenericEngineAircraft<F, M>::ManageInGameLanding();                                                                   \
    template void GenericEngineAircraft<F, M>::Land();                                                                                  \
    template void GenericEngineAircraft<F, M>::StartLandingOnRunway();                                                                  \
    template void GenericEngineAircraft<F, M>::ManageInGameLandingOnRunway(int64_t);                                                    \
    template void GenericEngineAircraft<F, M>::LandOnRunway();                                                                          \
    template bool GenericEngineAircraft<F, M>::TaxiwayIsTotallySaturatedAtLanding() const;                                              \
    template void GenericEngineAircraft<F, M>::SetRunwayAsUnavailableForLanding(int64_t);                                               \
    template void GenericEngineAircraft<F, M>::SetAircraftAsCurrentlyLanding(int64_t, int64_t);                                         \
    template bool GenericEngineAircraft<F, M>::LightSimulateLanding(int64_t, int64_t);                                                  \
    template void GenericEngineAircraft<F, M>::OnRunwayPassed(bool, bool);                                                              \
    template void GenericEngineAircraft<F, M>::OnTaxiwayPassed(bool, bool);
// The definitions live in this source file, so other files can link only to what is instantiated
// here. A new member defined above needs its own entry in the macro, with a matching signature,
// and a new pair of flight and model needs its own line.
AIRPORT_LANDING_MEMBERS(PAXFlight, AircraftModel)
AIRPORT_LANDING_MEMBERS(GeneralAviationFlight, GeneralAviationAircraftModel)
#undef AIRPORT_LANDING_MEMBERS

}  // namespace airport
