// The taxiing of an aircraft in play: the route planned over the taxiway graph, the movement link
// by link, the holds at the taxilane and runway holding positions, the distance kept behind the
// aircraft in front, the runway tagged for the take-off, and the taxi time estimates.
#include "base/SaturatingMath.h"
#include "game/simulation/aircraft/GenericEngineAircraft.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/Debug.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/AirsideCustomExceptions.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayTrafficComputer.h"
#include "game/simulation/aircraft/IEngineRamp.h"

namespace airport {
namespace {

// The tolerance TaxiwayMovement passes to EqualsPosition. A frame's move need not end exactly on
// the link, so an exact comparison could leave the aircraft beside its target without taking the
// next link.
constexpr float kLinkReachedDelta = 0.5f;

// This tests for the base class, so a link of any class derived from TaxiwayHoldingPosition counts
// as a holding position.
bool IsHoldingPosition(const TaxiwayLink& link) { return dynamic_cast<const TaxiwayHoldingPosition*>(&link) != nullptr; }

// The test is a dynamic_cast, so a link of a class derived from TKind matches too, not just TKind
// itself.
template <class TKind>
bool IsExactly(const TaxiwayLink& link) {
    return dynamic_cast<const TKind*>(&link) != nullptr;
}

// The aircraft's position; every aircraft of the registry is a simulation object.
bool PositionOf(const IEngineAircraft& aircraft, engine::Vector3& position) {
    // A cross-cast from the aircraft interface to the object base. On failure position stays as it
    // was, and callers must test the result before measuring a distance.
    const auto* object = dynamic_cast<const EngineObject*>(&aircraft);
    if (!object) return false;
    position = object->Position();
    return true;
}

// The statuses in which the aircraft in front still counts (a), and in which this aircraft still
// keeps its distance (c).
bool StillInFront(AircraftStatus s) {
    // Parking counts here but not in StillDistancing: an aircraft manoeuvring into its ramp can
    // still block the one behind it, while an aircraft that is itself parking has no one to
    // follow.
    return s == AircraftStatus::TaxiwayIn || s == AircraftStatus::Parking || s == AircraftStatus::Pushback ||
           s == AircraftStatus::TaxiwayOut;
}
bool StillDistancing(AircraftStatus s) {
    return s == AircraftStatus::TaxiwayIn || s == AircraftStatus::Pushback || s == AircraftStatus::TaxiwayOut;
}

}  // namespace

// ---- links ----

template <class TFlight, class TAircraftModel>
TaxiwayLink* GenericEngineAircraft<TFlight, TAircraftModel>::CurrentTaxiwayLink() const {
    // Null means there is no route at all. AircraftIsInFrontAndInTheSamePath turns that into a
    // reported issue.
    if (_taxiwayLinks.empty()) return nullptr;
    const int last = static_cast<int>(_taxiwayLinks.size()) - 1;
    // While parking, the link before the last is given whatever the step index says. With 5 links
    // that is index 3; with a single link, max(0, -1) gives index 0.
    if (IsParking()) return _taxiwayLinks[static_cast<size_t>(std::max(0, last - 1))];
    // TryToGoToNextLink sets the index to the route's size once the last link is behind the
    // aircraft. The clamp then still gives the last link: with 5 links, step 5 reads index 4.
    return _taxiwayLinks[static_cast<size_t>(std::clamp(_taxiwayStepIndex, 0, last))];
}

// Unlike CurrentTaxiwayLink this does not clamp: past the last link it gives null. The occupancy
// counts depend on that, since an aircraft that has released its last link must not find it again
// and release it twice.
template <class TFlight, class TAircraftModel>
TaxiwayLink* GenericEngineAircraft<TFlight, TAircraftModel>::StepLink() const {
    if (_taxiwayStepIndex < 0 || _taxiwayStepIndex >= static_cast<int>(_taxiwayLinks.size())) return nullptr;
    return _taxiwayLinks[static_cast<size_t>(_taxiwayStepIndex)];
}

// Moves this aircraft's occupancy count from the link it leaves to the link it takes, and aims it
// at the new link. The old link has to be released before the index changes, because StepLink
// reads that index.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::SetTaxiwayStep(int step) {
    // Step 0 begins a fresh route. The planning methods have already put the index at 0, so
    // StepLink would give a first link this aircraft has not counted yet, and releasing it would
    // remove a count that was not added.
    if (step != 0)
        if (TaxiwayLink* old = StepLink()) old->DecrementAircraftCount();
    _taxiwayStepIndex = step;
    if (TaxiwayLink* link = StepLink()) {
        _nextTaxiwayStepPosition = link->Position();
        link->IncrementAircraftCount();
    } else if (_taxiwayLinks.empty()) {
        // No route: the aircraft is where its route would end.
        _nextTaxiwayStepPosition = Position();
    }
    // The current link has changed, so both the aircraft to follow and the link count being
    // watched have to be renewed.
    SetClosestAircraft();
}

// The silent form of the question: a route without such a link is no error here, whereas
// GetIndexOfTaxilaneHoldingPoint reports it as an issue.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::HasTaxilaneHoldingPoint() const {
    return std::any_of(_taxiwayLinks.begin(), _taxiwayLinks.end(),
                       [](const TaxiwayLink* link) { return link && IsExactly<TaxiwayHoldingPositionForTaxilane>(*link); });
}

// Gives the first match in route order. The -1 must be tested before it is used as an index;
// LightSimulateTaxiwayIn reads it as a route off the taxilane.
template <class TFlight, class TAircraftModel>
int GenericEngineAircraft<TFlight, TAircraftModel>::GetIndexOfTaxilaneHoldingPoint() const {
    for (size_t i = 0; i < _taxiwayLinks.size(); ++i)
        if (_taxiwayLinks[i] && IsExactly<TaxiwayHoldingPositionForTaxilane>(*_taxiwayLinks[i])) return static_cast<int>(i);
    DebugUtils::ReportIssue(AircraftMovementCustomException(
        DebugUtils::CreateDebugMessage(AircraftMovementCustomException::NoTaxilaneHoldingPointReason(_flight->FlightId()))));
    return -1;
}

// Link ids in route order, joined as in "A | B | null", where a null entry is shown rather than
// dereferenced.
template <class TFlight, class TAircraftModel>
std::string GenericEngineAircraft<TFlight, TAircraftModel>::PrintTaxiwayLinks() const {
    if (_taxiwayLinks.empty()) return "No taxiway links registered";
    std::string text;
    for (size_t i = 0; i < _taxiwayLinks.size(); ++i) {
        if (i > 0) text += " | ";
        text += _taxiwayLinks[i] ? _taxiwayLinks[i]->TaxiwayLinkId() : std::string("null");
    }
    return text;
}

// ---- planning ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::InitTaxiwayInLinks(int64_t currentTime) {
    // The old route is dropped before the guard below, so an aircraft without a taxiway or runway
    // ends with an empty route. SetTaxiwayStep then makes its own position the target.
    _taxiwayLinks.clear();
    _taxiwayStepIndex = 0;
    if (!_engineTaxiway || !_engineRunway) return;
    engine::Vector3 target;
    if (!RampEntryPosition(target)) target = _runwayEndPosition;
    // The exit depends on the target, so the ramp entry (or its fallback) has to be settled first.
    // The path search then starts at this exit, or at the runway's end position when there is
    // none.
    TaxiwayLink* exit = _engineRunway->ClosestRunwayEndLink(target, currentTime, GetHaulType(), _landingStartTime);
    _engineTaxiway->FindShortestPath(currentTime, _taxiwayLinks, exit ? exit->Position() : _runwayEndPosition, target,
                                     TaxiwayLinkType::In, GetHaulType());
    // Added after the search, which fills the list, so that the exit becomes step 0 and
    // SetTaxiwayStep(0) counts the aircraft on it.
    if (exit) _taxiwayLinks.insert(_taxiwayLinks.begin(), exit);
    TaxiwayLink* entry = RampEntryTaxiwayLink();
    engine::Vector3 rampPosition;
    // A route that already ends at the ramp's link keeps it once: a link held twice would count
    // this aircraft twice.
    if (!entry || !RampPosition(rampPosition) || (!_taxiwayLinks.empty() && _taxiwayLinks.back() == entry)) return;
    // A last link nearer the ramp than the entry link is replaced, since keeping both would send
    // the aircraft forward and then back. With the last link 10 from the ramp and the entry 15,
    // the entry takes its place; with the last link 40 away, the entry is appended.
    if (!_taxiwayLinks.empty() && engine::Vector3::Distance(_taxiwayLinks.back()->Position(), rampPosition) <
                                      engine::Vector3::Distance(entry->Position(), rampPosition))
        _taxiwayLinks.back() = entry;
    else
        _taxiwayLinks.push_back(entry);
}

// Plans the way from ramp to runway. The runway positions are refreshed first because the search
// aims at _runwayStartPosition, and that step runs even when the guard below leaves the route
// empty.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::InitTaxiwayOutLinks(int64_t currentTime) {
    UpdateRunwayStartAndEndPositionsSimulation(currentTime);
    _taxiwayStepIndex = 0;
    _taxiwayLinks.clear();
    if (!_engineTaxiway || !_engineRunway) return;
    // Filled with the aircraft's own position first: RampPosition leaves it alone when there is no
    // ramp, so the search then starts where the aircraft stands.
    engine::Vector3 rampPosition = Position();
    RampPosition(rampPosition);
    _engineTaxiway->FindShortestPath(currentTime, _taxiwayLinks, rampPosition, _runwayStartPosition, TaxiwayLinkType::Out,
                                     GetHaulType());
    // The runway's entry link is chosen from where the path really ends, or from the ramp when the
    // search found no path.
    const engine::Vector3 last = _taxiwayLinks.empty() ? rampPosition : _taxiwayLinks.back()->Position();
    if (TaxiwayLink* entry = _engineRunway->ClosestRunwayStartLink(last, currentTime, GetHaulType())) {
        _taxiwayLinks.push_back(entry);
        // After the last link TryToGoToNextLinkOut steers for _runwayStartPosition, so the runway
        // start is updated with the link the route really ends at.
        UpdateRunwayStartPosition(entry->Position());
    }
}

// ---- inbound ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartTaxiwayIn(int64_t currentDate) {
    // The same date closes the landing and opens the taxiing in, which leaves no gap between the
    // two phases. LightSimulateTaxiwayIn keeps the same rule by starting from _landingEndTime.
    _taxiwayInStartTime = currentDate;
    _flight->SetRealTaxiwayInStartTime(currentDate);
    _landingEndTime = currentDate;
    _status.SetValue(AircraftStatus::TaxiwayIn);
    if (_engineRunway) _engineRunway->SetIsCurrentlyUsed(false);
    // The route has to exist before step 0 is set, as SetTaxiwayStep takes the target position and
    // the occupancy count from its first link.
    InitTaxiwayInLinks(currentDate);
    SetTaxiwayStep(0);
    OnRunwayPassed(false, true);
    AskForServices(currentDate);
}

// One call does one thing: it looks at a wait, stands still before an occupied ramp, or moves. The
// ramp test comes before the movement, so the aircraft also stops between two links.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameTaxiwayIn(int64_t currentDate) {
    if (Waiting()) return;
    if (RampIsUsedAndTooClose()) return;
    GoToRampViaTaxiway(currentDate);
}

// True is returned even when the check has just cleared the flag, so the aircraft moves again on
// the next call and not in this one.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::Waiting() {
    if (_waitingAtHoldingPosition) {
        CheckIfCanGoToRamp();
        return true;
    }
    if (_waitingForNextLinkToBeFreed) {
        CheckIfNextLinkIsNowFreed();
        return true;
    }
    return false;
}

// The condition that made the aircraft stop is asked again, so the hold ends exactly when
// TryToGoToNextLinkIn would no longer impose it.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::CheckIfCanGoToRamp() {
    if (!ShouldWaitAtHoldingPositionForTaxilane()) _waitingAtHoldingPosition = false;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::CheckIfNextLinkIsNowFreed() {
    const size_t next = static_cast<size_t>(_taxiwayStepIndex) + 1;
    // With no next link there is nothing to wait for. The test for a negative index is needed
    // because -1 converted to size_t and increased by 1 wraps to 0, which would pass as a valid
    // index.
    if (_taxiwayStepIndex < 0 || next >= _taxiwayLinks.size() || !_taxiwayLinks[next]->IsOccupied())
        _waitingForNextLinkToBeFreed = false;
}

// The aircraft stops at the minimum distance plus half its length. With a minimum of 20 and a
// length of 40 it stands still from 40 away or nearer, until the ramp is no longer used. Without a
// model or flow info the missing part counts as 0.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampIsUsedAndTooClose() const {
    engine::Vector3 rampPosition;
    if (!RampIsCurrentlyUsed() || !RampPosition(rampPosition)) return false;
    const float length = _aircraftModel ? _aircraftModel->Length() : 0.0f;
    const float minimum = aircraftFlowInfo ? aircraftFlowInfo->MinDistanceBetweenAircraftAndOccupiedRamp() : 0.0f;
    return engine::Vector3::Distance(Position(), rampPosition) <= minimum + length * 0.5f;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::GoToRampViaTaxiway(int64_t currentDate) {
    TaxiwayMovement(currentDate, [this, currentDate] { TryToGoToNextLinkIn(currentDate); });
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TryToGoToNextLinkIn(int64_t currentDate) {
    engine::Vector3 entry;
    // Checked before anything else, because the entry is where the aircraft heads after its last
    // link. The flag limits the report to one, as this method is called again while the aircraft
    // stands at its target.
    if (!RampEntryPosition(entry)) {
        // An authoring error: the aircraft has nowhere to go and stays where it is.
        if (!_reportedNoRampEntry)
            DebugUtils::ReportIssue(TryToGoToNextLinkInCustomException(
                DebugUtils::CreateDebugMessage(TryToGoToNextLinkInCustomException::Reason(RampUID(), _flight->FlightId()))));
        _reportedNoRampEntry = true;
        return;
    }
    // The parking action does not run on reaching the last link: the aircraft first drives on to
    // the ramp entry, and StartParking follows once it is there.
    TryToGoToNextLink([this, currentDate] { StartParking(currentDate); }, entry, [this] { return ShouldWaitAtHoldingPositionForTaxilane(); },
                      [this] { IncrementTaxilaneInOccupation(); });
}

// The order of the tests decides. With the flux expansion unlocked there is no wait, even for a
// used ramp. Without it, a usable taxilane leaves the ramp as the one reason to wait, and an
// unusable taxilane means waiting whatever the ramp's state.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ShouldWaitAtHoldingPositionForTaxilane() const {
    if (!_engineTaxiway) return false;
    if (_engineTaxiway->IsAircraftFluxExpansionUnlocked(GameEngine::GetTime())) return false;
    if (_engineTaxiway->CanUseTaxilaneIn()) return RampIsCurrentlyUsed();
    return true;
}

// TryToGoToNextLink calls this after the aircraft passes a holding position inbound. The
// _onTaxilane test keeps out an aircraft that PlaceAircraftOnTaxiway has already put in the list,
// which would otherwise appear there twice.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::IncrementTaxilaneInOccupation() {
    if (_engineTaxiway && RampIsOnTaxilane() && !_onTaxilane) _engineTaxiway->MovingOnTaxilaneInAircraftList().push_back(this);
}

// ---- outbound ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartGoToRunway(int64_t currentDate) {
    // The start time first: the status's observers (the delay line and marker) read it at once.
    _taxiwayOutStartTime = currentDate;
    _status.SetValue(AircraftStatus::TaxiwayOut);
    // With true, OnRampPassed also hands the flight's wears to the user save at once.
    OnRampPassed(true);
}

// The authorization check applies when the aircraft's step is the runway holding position. A hold
// at a taxilane holding position goes on to the movement instead, where TryToGoToNextLink asks
// again whether to wait.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameTaxiwayOut(int64_t currentDate) {
    const TaxiwayLink* step = StepLink();
    if (_waitingAtHoldingPosition && step && IsExactly<TaxiwayHoldingPositionForRunway>(*step)) {
        CheckIfAuthorizationIsNowGranted(currentDate);
        return;
    }
    if (_waitingForNextLinkToBeFreed) {
        CheckIfNextLinkIsNowFreed();
        return;
    }
    GoToRunwayViaTaxiway(currentDate);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::GoToRunwayViaTaxiway(int64_t currentDate) {
    TaxiwayMovement(currentDate, [this, currentDate] { TryToGoToNextLinkOut(currentDate); });
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TryToGoToNextLinkOut(int64_t currentDate) {
    // This must come before the wait test below. An unrequested authorization is 0, and since no
    // positive date is smaller than 0, the aircraft would pass the holding position without
    // asking.
    InitRequestTakeOffAuthorizationIfNeeded(currentDate);
    TryToGoToNextLink([this, currentDate] { StartTakeOffOnRunway(currentDate); }, _runwayStartPosition,
                      [this, currentDate] { return ShouldWaitAtHoldingOutPosition(currentDate); }, nullptr);
}

// The request is made once, at the runway holding position; a time other than 0 means it has been
// made. At date 1000 with a request duration of 30 the aircraft is authorized from 1030.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::InitRequestTakeOffAuthorizationIfNeeded(int64_t currentDate) {
    const TaxiwayLink* step = StepLink();
    if (_takeOffAuthorizedTime != 0 || !step || !IsExactly<TaxiwayHoldingPositionForRunway>(*step)) return;
    _takeOffAuthorizedTime = currentDate + (aircraftFlowInfo ? aircraftFlowInfo->RequestTakeOffDuration() : 0);
}

// The two kinds of hold wait for different things: at a taxilane holding position for the inbound
// taxilane to be usable, elsewhere for the authorization time. With that time still 0 there is no
// wait.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ShouldWaitAtHoldingOutPosition(int64_t currentDate) const {
    const TaxiwayLink* step = StepLink();
    if (step && IsExactly<TaxiwayHoldingPositionForTaxilane>(*step)) return _engineTaxiway && !_engineTaxiway->CanUseTaxilaneIn();
    return currentDate < _takeOffAuthorizedTime;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::CheckIfAuthorizationIsNowGranted(int64_t currentDate) {
    if (currentDate < _takeOffAuthorizedTime) return;
    // With a control tower, a waiting landing goes first: the take-off waits until the landing
    // aircraft holds the runway's end link.
    const TaxiwayLink* runwayEnd = _engineRunway ? _engineRunway->RunwayEndLink() : nullptr;
    // The waiting landing matters when at least one tower exists. A runway without an end link
    // counts as not occupied, so with a tower and a landing waiting the take-off stays held.
    if (SimulationEngine::EngineATCCount() > 0 && !SimulationEngine::AircraftWaitingForLanding().empty() &&
        !(runwayEnd && runwayEnd->IsOccupied()))
        return;
    // The aircraft moves off on the next call. TryToGoToNextLink then asks about the hold again,
    // and since the authorization time has passed, it lets the aircraft through.
    _waitingAtHoldingPosition = false;
    TagRunwayAsUsedForTakeOff(currentDate);
}

// The runway is claimed from currentDate for the rest of the taxiing, the clearance wait, the gap
// between take-offs and the take-off itself. With 20, 10, 60 and 45 that makes 135. The taxi part
// is priced from the current step, so the step index must be right before the call.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TagRunwayAsUsedForTakeOff(int64_t currentDate) {
    if (!_engineRunway) return;
    int64_t duration = RemainingTimeOnTaxiway(currentDate);
    if (aircraftFlowInfo)
        duration = SaturatingMath::Add(SaturatingMath::Add(duration, aircraftFlowInfo->WaitForAtcClearanceDuration()),
                                aircraftFlowInfo->MinTimeBetweenTwoTakeOffs());
    _engineRunway->TagAsUsed(currentDate, SaturatingMath::Add(duration, TakeOffDuration()));
}

// The roll is timed in steps over the take-off speed curve along the runway, and the straight way
// from the runway end to the departure end is added. The runway tag and the offline reservation
// both use this figure. Without speed info it is 0.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TakeOffDuration() const {
    if (!_aircraftSpeedInfo) return 0;
    const int64_t roll = LandingOnTaxiwayDurationInSeconds(_aircraftSpeedInfo->TakeOffSpeedCurve(), _aircraftSpeedInfo->TakeOffSpeed(),
                                                           RunwayDistance(), TakeOffStepsCount);
    const int64_t climb =
        Pathfinding::GetPathDuration({_runwayEndPosition, AircraftGenerator::AircraftEndPosition()}, _aircraftSpeedInfo->LandingSpeed());
    // SaturatingMath::Add is used instead of a plain sum, whose overflow on signed integers would
    // be undefined behaviour.
    return SaturatingMath::Add(roll, climb);
}

// ---- shared movement ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TaxiwayMovement(int64_t currentDate, const std::function<void()>& goToNextLinkAction) {
    // Too close to the aircraft in front, this one neither moves nor takes a new link; the next
    // call tries again.
    if (AircraftInFrontIsTooClose()) return;
    UpdatePositionAndRotationDuringTaxiwayProcess(currentDate);
    // Tested after the move, so a link reached in this call is dealt with at once. A held aircraft
    // stays within the tolerance, so the action is repeated on later calls and can see that the
    // reason to wait is gone.
    if (Pathfinding::EqualsPosition(Position(), _nextTaxiwayStepPosition, kLinkReachedDelta)) goToNextLinkAction();
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::UpdatePositionAndRotationDuringTaxiwayProcess(int64_t currentDate) {
    MoveTo(_nextTaxiwayStepPosition, CurrentSpeedOnTaxiway(currentDate), true);
}

// Advances the route by one step and serves both directions through its callbacks. With 3 links,
// steps 0 and 1 lead to the next link, step 2 releases the last link and aims at
// afterTaxiwayPosition with index 3, and the arrival there runs afterTaxiwayAction.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TryToGoToNextLink(const std::function<void()>& afterTaxiwayAction,
                                                                       engine::Vector3 afterTaxiwayPosition,
                                                                       const std::function<bool()>& shouldWaitAtHoldingPositionAction,
                                                                       const std::function<void()>& holdingPointTriggerAdditionalAction) {
    const int s = _taxiwayStepIndex;
    const int n = static_cast<int>(_taxiwayLinks.size());
    // An empty route also ends here: with s = 0 and n = 0, 1 > 0 holds and the action runs at
    // once.
    if (s + 1 > n) {
        afterTaxiwayAction();
        return;
    }
    if (s + 1 == n) {
        // The last link is released here and not through SetTaxiwayStep. Setting the index to n
        // then makes StepLink give null, so no later step change can release the link a second
        // time.
        if (TaxiwayLink* last = StepLink()) last->DecrementAircraftCount();
        _taxiwayStepIndex = n;
        _nextTaxiwayStepPosition = afterTaxiwayPosition;
        return;
    }
    TaxiwayLink* link = _taxiwayLinks[static_cast<size_t>(s)];
    const bool holding = IsHoldingPosition(*link);
    // The index stays put while the aircraft holds, so the holding link keeps its count and the
    // aircraft behind still sees it as occupied.
    if (holding && shouldWaitAtHoldingPositionAction && shouldWaitAtHoldingPositionAction()) {
        _waitingAtHoldingPosition = true;
        return;
    }
    // The link pointer and the holding flag were taken before this change, so the tests below
    // concern the link just left, not the one now ahead.
    SetTaxiwayStep(s + 1);
    if (holding && holdingPointTriggerAdditionalAction) holdingPointTriggerAdditionalAction();
    // Leaving the taxilane's end link takes the aircraft off the outbound list and clears its flag
    // together. If one changed without the other, the list would no longer agree with _onTaxilane.
    if (_onTaxilane && IsExactly<TaxiwayEndOfTaxilaneOutLink>(*link) && _engineTaxiway) {
        auto& list = _engineTaxiway->MovingOnTaxilaneOutAircraftList();
        list.erase(std::remove(list.begin(), list.end(), static_cast<IEngineAircraft*>(this)), list.end());
        _onTaxilane = false;
    }
}

// ---- keeping distance ----

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::AircraftInFrontIsTooClose() const {
    engine::Vector3 other;
    // Without an aircraft in front, or with one whose position cannot be read, nothing holds this
    // one back.
    if (!_closestAircraftInFront || !PositionOf(*_closestAircraftInFront, other)) return false;
    const float length = _aircraftModel ? _aircraftModel->Length() : 0.0f;
    const float minimum = aircraftFlowInfo ? aircraftFlowInfo->TaxiwayMinDistanceBetweenAircraft() : 0.0f;
    // The same measure as at an occupied ramp: with a minimum of 25 and a length of 30 the
    // aircraft stops at 40 or less from the one in front.
    return engine::Vector3::Distance(Position(), other) <= minimum + length * 0.5f;
}

// On different links the other aircraft is in front when its link is still ahead on this route. On
// the same link the distances to that link decide. It does not say how far ahead the other is;
// SetClosestAircraft compares the distances.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::AircraftIsInFrontAndInTheSamePath(IEngineAircraft& other) {
    TaxiwayLink* otherLink = nullptr;
    try {
        otherLink = other.CurrentTaxiwayLink();
        TaxiwayLink* mine = CurrentTaxiwayLink();
        // Thrown to reach the catch below, so that each failure is reported in one place with the
        // step index and the route, and answered with false.
        if (!otherLink || !mine) throw std::logic_error("an aircraft without current taxiway link");
        if (mine != otherLink) {
            // The search starts at the current step, so an aircraft on a link already passed is
            // not in front. The clamp allows the index n that follows the last link, where the
            // range is empty and the answer is false.
            const auto from = _taxiwayLinks.begin() + std::clamp<std::ptrdiff_t>(_taxiwayStepIndex, 0, std::ssize(_taxiwayLinks));
            return std::find(from, _taxiwayLinks.end(), otherLink) != _taxiwayLinks.end();
        }
        engine::Vector3 otherPosition;
        if (!PositionOf(other, otherPosition)) throw std::logic_error("an aircraft without position");
        // The one nearer the link is ahead: with this aircraft 12 away and the other 5 away, the
        // other is in front. The strict comparison matters for a tie, where neither counts as in
        // front and the two cannot block each other.
        return engine::Vector3::Distance(Position(), mine->Position()) > engine::Vector3::Distance(otherPosition, mine->Position());
    } catch (const std::exception& error) {
        std::vector<std::string> ids;
        ids.reserve(_taxiwayLinks.size());
        for (const TaxiwayLink* link : _taxiwayLinks) ids.push_back(link ? link->TaxiwayLinkId() : std::string("null"));
        DebugUtils::ReportIssue(AircraftIsInFrontAndInTheSamePathCustomException(
            DebugUtils::CreateDebugMessage(AircraftIsInFrontAndInTheSamePathCustomException::Reason(
                error.what(), _taxiwayStepIndex, otherLink ? otherLink->TaxiwayLinkId() : std::string("null"), ids)),
            std::current_exception()));
        return false;
    }
}

// Picks the nearest aircraft ahead on this route and renews the subscriptions that bring the
// choice up to date. It runs on step changes, on a change of the current link's count and when the
// aircraft in front leaves the taxi phases.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::SetClosestAircraft() {
    IEngineAircraft* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (IEngineAircraft* other : SimulationEngine::EngineAircraftList()) {
        if (!other || other == this) continue;
        // Aircraft in other phases are passed over before their route is looked at, as one without
        // a current link would be reported as an issue.
        if (!(other->IsOnTaxiway() || other->IsParking() || other->IsPushback())) continue;
        if (!AircraftIsInFrontAndInTheSamePath(*other)) continue;
        engine::Vector3 position;
        if (!PositionOf(*other, position)) continue;
        const float distance = engine::Vector3::Distance(Position(), position);
        // The strict comparison keeps the first of two aircraft at the same distance. The infinite
        // start value lets any finite distance win the first comparison.
        if (distance < closestDistance) {
            closest = other;
            closestDistance = distance;
        }
    }
    _closestAircraftInFront = closest;

    // The old subscriptions go before new ones are made; otherwise each run would leave another
    // set behind, still calling back for an aircraft or link that no longer matters. The callbacks
    // hold a plain this, so DestroyAircraft has to dispose them as well.
    _closestAircraftInFrontDisposable.Dispose();
    _currentLinkForDistancingDisposable.Dispose();
    _currentStatusForDistancingDisposable.Dispose();
    // Skip(1) drops the value that is there on subscribing, so that just later changes count.
    // First() makes it a single shot: the callback runs this method again, which subscribes to
    // whichever aircraft is then in front.
    if (closest)
        _closestAircraftInFrontDisposable = closest->Status()
                                                .Skip(1)
                                                .Where([](AircraftStatus s) { return !StillInFront(s); })
                                                .First()
                                                .Subscribe([this](AircraftStatus) { SetClosestAircraft(); });
    // Another aircraft entering or leaving this link can change who is in front. The reaction is
    // put off to the end of the frame, because counts change in the middle of SetTaxiwayStep,
    // before that method has finished its own update.
    if (TaxiwayLink* link = CurrentTaxiwayLink())
        _currentLinkForDistancingDisposable = link->AircraftCount()
                                                  .Skip(1)
                                                  .ObserveOn(rx::Scheduler::MainThreadEndOfFrame())
                                                  .Subscribe([this](int32_t) { SetClosestAircraft(); });
    // Once this aircraft is no longer taxiing or in pushback it has no distance to keep, so the
    // two watches that would search for a new aircraft in front are ended.
    _currentStatusForDistancingDisposable = _status.Skip(1)
                                                .Where([](AircraftStatus s) { return !StillDistancing(s); })
                                                .First()
                                                .Subscribe([this](AircraftStatus) {
                                                    _closestAircraftInFrontDisposable.Dispose();
                                                    _currentLinkForDistancingDisposable.Dispose();
                                                });
}

// ---- taxi times ----

template <class TFlight, class TAircraftModel>
float GenericEngineAircraft<TFlight, TAircraftModel>::CurrentSpeedOnTaxiway(int64_t date) const {
    // Without speed info the base speed is 0. The taxiway, when there is one, turns the base into
    // the speed for the given date, so the same link can take a different time at another date.
    const float base = _aircraftSpeedInfo ? _aircraftSpeedInfo->BaseTaxiwaySpeed() : 0.0f;
    return _engineTaxiway ? _engineTaxiway->GetTaxiwaySpeed(base, date) : base;
}

// The whole segment is priced at the speed of the one moment given; a change of speed on the way
// is not seen.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeToGoToNextLink(engine::Vector3 from, engine::Vector3 to, int64_t time) const {
    return Pathfinding::TimeToGoTo(from, to, CurrentSpeedOnTaxiway(time));
}

// Measures from link to link and not from the aircraft's position, so the answer stays the same
// while the aircraft is between the two. On the last link, or without a route, it is 0.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeToGoToNextLink(int64_t time) const {
    const size_t s = static_cast<size_t>(std::max(0, _taxiwayStepIndex));
    if (s + 1 >= _taxiwayLinks.size()) return 0;
    return TimeToGoToNextLink(_taxiwayLinks[s]->Position(), _taxiwayLinks[s + 1]->Position(), time);
}

// Adds up the segments from the current step on, each priced at time t. At step 1 of 4 links the
// segments 1-2 and 2-3 count: with 10 and 15 the result is 25. The earlier part of the route is
// left out, so callers set the step index first.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::SegmentTimesFromStep(
    int64_t t, const std::function<bool(const TaxiwayLink&, const TaxiwayLink&)>& stopAfter) const {
    int64_t total = 0;
    // Written as i + 1 < size because size() - 1 would wrap to a huge number on an empty route.
    for (size_t i = static_cast<size_t>(std::max(0, _taxiwayStepIndex)); i + 1 < _taxiwayLinks.size(); ++i) {
        const TaxiwayLink& from = *_taxiwayLinks[i];
        const TaxiwayLink& to = *_taxiwayLinks[i + 1];
        total = SaturatingMath::Add(total, TimeToGoToNextLink(from.Position(), to.Position(), t));
        // Asked after the segment has been added, so the segment that stops the sum is part of it.
        if (stopAfter && stopAfter(from, to)) break;
    }
    return total;
}

// The null predicate makes an empty std::function, which the sum tests before calling, so it runs
// to the route's end.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::RemainingTimeOnTaxiway(int64_t t) const {
    return SegmentTimesFromStep(t, nullptr);
}

// Tests the end of each segment, so the sum stops on arrival at the taxilane holding position. If
// no segment ahead ends at one, as when the aircraft already stands on it, the result is the whole
// remaining time.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::RemainingTimeToTaxilane(int64_t t) const {
    return SegmentTimesFromStep(t, [](const TaxiwayLink&, const TaxiwayLink& to) { return IsExactly<TaxiwayHoldingPositionForTaxilane>(to); });
}

// Tests the start of each segment, so the sum includes the segment that leaves the first link of
// that kind. With no such link ahead it covers the whole remaining route.
template <class TFlight, class TAircraftModel>
template <class TKind>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeToAGivenType(int64_t t) const {
    return SegmentTimesFromStep(t, [](const TaxiwayLink& from, const TaxiwayLink&) { return IsExactly<TKind>(from); });
}

// Counts from the first link of that kind at or after the current step, and gives 0 when there is
// none. For links A, hold, B, C with segments of 10, 5 and 7 the result is 12.
template <class TFlight, class TAircraftModel>
template <class TKind>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeFromAGivenTypeToTheEnd(int64_t t) const {
    int64_t total = 0;
    bool found = false;
    for (size_t i = static_cast<size_t>(std::max(0, _taxiwayStepIndex)); i + 1 < _taxiwayLinks.size(); ++i) {
        if (!found && !IsExactly<TKind>(*_taxiwayLinks[i])) continue;
        found = true;
        total = SaturatingMath::Add(total, TimeToGoToNextLink(_taxiwayLinks[i]->Position(), _taxiwayLinks[i + 1]->Position(), t));
    }
    return total;
}

template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeToHoldingPointForTaxilane(int64_t t) const {
    return TimeToAGivenType<TaxiwayHoldingPositionForTaxilane>(t);
}

template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::RemainingTimeOnTaxilaneOut(int64_t t) const {
    return TimeToAGivenType<TaxiwayEndOfTaxilaneOutLink>(t);
}

template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeToHoldingPointForRunway(int64_t t) const {
    return TimeToAGivenType<TaxiwayHoldingPositionForRunway>(t);
}

template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TimeFromHoldingPointForRunwayToTheEnd(int64_t t) const {
    return TimeFromAGivenTypeToTheEnd<TaxiwayHoldingPositionForRunway>(t);
}


// ---- offline taxiing ----

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateTaxiwayIn(int64_t saveTime, int64_t now) {
    // Starts where the offline landing ended. True means the aircraft is still taxiing at now and
    // has been placed; false means the phase is over and _taxiwayInEndTime holds its end.
    _taxiwayInStartTime = _landingEndTime;
    const int64_t start = _taxiwayInStartTime;
    _flight->SetRealTaxiwayInStartTime(start);
    InitTaxiwayInLinks(start);
    _lastLinkEndTime = start;
    // The delay is asked for before this aircraft is registered, so its own entry cannot add to
    // it.
    const int64_t delay = TaxiwayTrafficComputer::GetTaxiwayInDelay(start);
    TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(_lastLinkEndTime);
    // A taxilane route without its holding position (reported by the index query) is priced as a
    // route off the taxilane: there is no point at which it could wait for the ramp.
    const bool onTaxilane = RampIsOnTaxilane() && GetIndexOfTaxilaneHoldingPoint() >= 0;
    // The new route stands at step 0, so this is the time for the whole route. It has to be read
    // before the taxilane branch moves the index.
    const int64_t onTaxiway = RemainingTimeOnTaxiway(start);
    if (!onTaxilane) {
        const int64_t total = SaturatingMath::Add(delay, onTaxiway);
        // A ramp holds one aircraft at a time: as play holds an aircraft short of a ramp in use, the
        // taxiing in ends no earlier than the pushback of the aircraft before (priced from the
        // start alone, two aircraft stood on one ramp and the later flights left early).
        const int64_t lastFreed = _engineRamp ? _engineRamp->GetLastFreedTime() : 0;
        // With a start of 1000, a total of 120 and a ramp freed at 1200, the end is 1200 and not
        // 1120. The placement below still spreads the movement over the total of 120.
        const int64_t end = std::max(SaturatingMath::Add(start, total), lastFreed);
        if (now < end) {
            PlaceAircraftOnTaxiwayIn(now, total);
            return true;
        }
        _taxiwayInEndTime = end;
        // Wear once: an aircraft replayed again by a later chunk passed the taxiway in an earlier one.
        if (saveTime < _taxiwayInEndTime) OnTaxiwayPassed(false, false);
    } else {
        const int64_t lastFreed = _engineRamp ? _engineRamp->GetLastFreedTime() : 0;
        // Only the part after the start counts as a wait: freed at 1080 with a start of 1000 gives
        // 80, and a ramp freed before the start gives 0.
        const int64_t wait = lastFreed > start ? lastFreed - start : 0;
        TaxiwayTrafficComputer::RegisterAircraftEnteredTaxilaneIn(SaturatingMath::Add(_lastLinkEndTime, delay));
        const int64_t total = SaturatingMath::Add(SaturatingMath::Add(wait, delay), onTaxiway);
        // The arrival at the taxilane holding position leaves out the wait for the ramp, because
        // the aircraft spends that wait at the holding position itself.
        const int64_t arrival = SaturatingMath::Add(SaturatingMath::Add(start, delay), RemainingTimeToTaxilane(start));
        if (now < arrival) {
            PlaceAircraftOnTaxiwayIn(now, total);
            return true;
        }
        // From here the index stands at the holding position. The placement below starts from it,
        // and the remaining time further down then covers just the way from there to the ramp.
        _taxiwayStepIndex = GetIndexOfTaxilaneHoldingPoint();
        const bool fluxUnlocked = _engineTaxiway && _engineTaxiway->IsAircraftFluxExpansionUnlocked(now);
        // Whatever the computed times say, a ramp in use at this moment keeps the aircraft at the
        // holding position, from where play takes over.
        if (!fluxUnlocked && RampIsCurrentlyUsed()) {
            PlaceAircraftOnTaxiwayLink(true);
            return true;
        }
        // With an arrival of 1050, a wait of 80 and 30 left after the holding position, the
        // taxiing ends at 1160.
        _taxiwayInEndTime = SaturatingMath::Add(SaturatingMath::Add(arrival, wait), RemainingTimeOnTaxiway(start));
        if (now < _taxiwayInEndTime) {
            PlaceAircraftOnTaxiwayIn(now, total);
            return true;
        }
        // With the expansion the aircraft does not wait at the holding position, so it is put
        // further on, at the link before the last: index 3 of 5 links, or 0 on a route of one.
        if (fluxUnlocked && RampIsCurrentlyUsed()) {
            _taxiwayStepIndex = std::max(0, static_cast<int>(_taxiwayLinks.size()) - 2);
            PlaceAircraftOnTaxiwayLink(true);
            return true;
        }
        if (saveTime < _taxiwayInEndTime) OnTaxiwayPassed(false, false);
        TaxiwayTrafficComputer::RegisterAircraftLeftTaxilaneIn(_taxiwayInEndTime);
    }
    // Reached on the paths where the taxiing is over. An aircraft still placed on the taxiway has
    // returned earlier and stays registered as being on it.
    TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayIn(_taxiwayInEndTime);
    return false;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateTaxiwayOut(int64_t saveTime, int64_t now) {
    // Starts where the pushback ended. As on the way in, true means the aircraft was placed
    // somewhere on the taxiway, and false that it has reached the runway at _taxiwayOutEndTime.
    _taxiwayOutStartTime = _pushbackEndTime;
    TaxiwayOutSimulationStartAction(now);
    const int64_t start = _taxiwayOutStartTime;
    // Read before the registration below, so the aircraft does not delay itself.
    const int64_t delay = TaxiwayTrafficComputer::GetTaxiwayOutDelay(start);
    TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayOut(start);
    if (RampIsOnTaxilane()) {
        TaxiwayTrafficComputer::RegisterAircraftEnteredTaxilaneOut(start);
        TaxiwayTrafficComputer::RegisterAircraftLeftTaxilaneOut(SaturatingMath::Add(start, delay));
    }
    const int64_t toHold = SaturatingMath::Add(delay, TimeToHoldingPointForRunway(start));
    const int64_t atHold = SaturatingMath::Add(start, toHold);
    if (now < atHold) {
        PlaceAircraftOnTaxiwayOutBeforeHoldingPoint(now, toHold);
        return true;
    }
    // Counted from the computed arrival and not from now, so the result does not depend on when
    // the replay runs. An arrival at 2000 with a request duration of 30 gives 2030.
    _takeOffAuthorizedTime = SaturatingMath::Add(atHold, aircraftFlowInfo ? aircraftFlowInfo->RequestTakeOffDuration() : 0);
    if (now < _takeOffAuthorizedTime) {
        PlaceAircraftAtHoldingPositionForRunway();
        return true;
    }
    const int64_t takeOff = TakeOffDuration();
    const int64_t minBetween = aircraftFlowInfo ? aircraftFlowInfo->MinTimeBetweenTwoTakeOffs() : 0;
    // The free runway time looked for is the take-off plus the gap between two take-offs: with 60
    // and 90, a slot of 150 starting no earlier than the authorization.
    const int64_t first = Utils::FindFirstAvailabilityInReservations(EngineRunway::SimulationReservations(), _takeOffAuthorizedTime,
                                                                     SaturatingMath::Add(takeOff, minBetween));
    // The slot still lies ahead, so the aircraft waits at the holding position. No reservation is
    // made on this path, and a later replay searches again.
    if (now < first && _takeOffAuthorizedTime < first) {
        PlaceAircraftAtHoldingPositionForRunway();
        return true;
    }
    // The later of the two times, so the aircraft leaves neither before its authorization nor
    // before its slot.
    const int64_t departure = std::max(_takeOffAuthorizedTime, first);
    const int64_t fromHold = TimeFromHoldingPointForRunwayToTheEnd(departure);
    _taxiwayOutEndTime = SaturatingMath::Add(departure, fromHold);
    if (_engineRunway) {
        const int64_t atc = aircraftFlowInfo ? aircraftFlowInfo->WaitForAtcClearanceDuration() : 0;
        // Reserved before now is compared with the end of the taxiing, so an aircraft still on its
        // way to the runway already blocks the slot for aircraft replayed after it. The claim runs
        // from the departure from the holding position and so includes the last taxi segment and
        // the clearance wait.
        _engineRunway->AddRunwayReservation(
            departure, SaturatingMath::Add(SaturatingMath::Add(SaturatingMath::Add(fromHold, takeOff), atc), minBetween), _flight->FlightId());
    }
    // The wear belongs to the replay whose save time lies before the end of this phase; one that
    // starts from a later save does not add it again.
    if (saveTime < _taxiwayOutEndTime) OnTaxiwayPassed(true, false);
    if (now >= _taxiwayOutEndTime) {
        TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayOut(_taxiwayOutEndTime);
        return false;
    }
    // The reservations do not settle whether the runway is in use in the game at this moment, so
    // that is asked separately. A used runway keeps the aircraft at the holding position even
    // though its slot has begun.
    if (_engineRunway && _engineRunway->IsCurrentlyUsed().Value())
        PlaceAircraftAtHoldingPositionForRunway();
    else
        PlaceAircraftOnTaxiwayOutAfterHoldingPoint(now, departure, fromHold);
    return true;
}

// ---- offline placement ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::PlaceAircraftOnTaxiway(int64_t now, int64_t startTime, int64_t taxiwayDuration,
                                                                            bool isTaxiwayIn, std::vector<IEngineAircraft*>* taxilaneAircraftList,
                                                                            const std::vector<engine::Vector3>& wantedTaxiwayLinks,
                                                                            int previouslyDoneLinksCount) {
    const AircraftStatus status = isTaxiwayIn ? AircraftStatus::TaxiwayIn : AircraftStatus::TaxiwayOut;
    // Without links there is nothing to place or count; the aircraft keeps its position and just
    // takes the status.
    if (_taxiwayLinks.empty()) {
        _status.SetValue(status);
        return;
    }
    // A phase of no duration is over: the position is the route's end.
    const auto [segment, position] = taxiwayDuration > 0
                                         ? Pathfinding::GetObjectPositionInPath(now, startTime, taxiwayDuration, wantedTaxiwayLinks)
                                         : std::pair<int, engine::Vector3>{static_cast<int>(wantedTaxiwayLinks.size()) - 2,
                                                                           wantedTaxiwayLinks.empty() ? Position() : wantedTaxiwayLinks.back()};
    SetPosition(position);
    const int last = static_cast<int>(_taxiwayLinks.size()) - 1;
    // The step is the link at the end of the current segment, counted on the whole route. With 3
    // links already done and segment 0, it is 3 + 0 + 1 = 4. The clamp keeps it on the route when
    // the movement is over.
    _taxiwayStepIndex = std::clamp(previouslyDoneLinksCount + std::max(0, segment) + 1, 0, last);
    bool steppedBack = false;
    // The aircraft goes back link by link until it finds a free one. Index 0 is the last resort
    // and is taken even when occupied. Its own count is added after the loop, as it would
    // otherwise see itself as the occupant.
    while (StepLink()->IsOccupied() && _taxiwayStepIndex >= 1) {
        --_taxiwayStepIndex;
        steppedBack = true;
    }
    // Only an aircraft that had to go back is put exactly on a link; otherwise the computed point
    // between two links stays.
    if (steppedBack) SetPosition(StepLink()->Position());
    TaxiwayLink* step = StepLink();
    // Counted directly and not through SetTaxiwayStep, which would first release the link at the
    // old index, one this placement has not counted.
    step->IncrementAircraftCount();
    _nextTaxiwayStepPosition = step->Position();
    // Standing exactly on its target, the aircraft has no direction to look in and keeps its
    // rotation.
    if (_nextTaxiwayStepPosition != Position()) LookAt(_nextTaxiwayStepPosition);
    // The list and the flag are set together. The search keeps an aircraft placed more than once
    // from being listed twice, and a null list, passed when there is no taxiway, is skipped along
    // with the flag.
    if (step->IsOnTaxilane() && taxilaneAircraftList) {
        if (std::find(taxilaneAircraftList->begin(), taxilaneAircraftList->end(), static_cast<IEngineAircraft*>(this)) ==
            taxilaneAircraftList->end())
            taxilaneAircraftList->push_back(this);
        _onTaxilane = true;
    }
    SetClosestAircraft();
    _status.SetValue(status);
}

// The points are the whole route, so segment i ends at link i + 1 and no earlier links have to be
// added.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::PlaceAircraftOnTaxiwayIn(int64_t now, int64_t taxiwayInDuration) {
    std::vector<engine::Vector3> points;
    points.reserve(_taxiwayLinks.size());
    for (const TaxiwayLink* link : _taxiwayLinks) points.push_back(link->Position());
    PlaceAircraftOnTaxiway(now, _taxiwayInStartTime, taxiwayInDuration, true,
                           _engineTaxiway ? &_engineTaxiway->MovingOnTaxilaneInAircraftList() : nullptr, points, 0);
}

// The last link is left out, so the movement ends at the link before it, where
// PlaceAircraftAtHoldingPositionForRunway puts a waiting aircraft. With 5 links the points are 0
// to 3 and the step goes no further than 3.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::PlaceAircraftOnTaxiwayOutBeforeHoldingPoint(int64_t now, int64_t duration) {
    std::vector<engine::Vector3> points;
    for (size_t i = 0; i + 1 < _taxiwayLinks.size(); ++i) points.push_back(_taxiwayLinks[i]->Position());
    PlaceAircraftOnTaxiway(now, _taxiwayOutStartTime, duration, false,
                           _engineTaxiway ? &_engineTaxiway->MovingOnTaxilaneOutAircraftList() : nullptr, points, 0);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::PlaceAircraftOnTaxiwayOutAfterHoldingPoint(int64_t now, int64_t goToRunwayEndStartTime,
                                                                                               int64_t duration) {
    std::vector<engine::Vector3> points;
    for (const TaxiwayLink* link : _taxiwayLinks) points.push_back(link->Position());
    // Keeps the last two points, the stretch after the holding position. With 5 links 3 are
    // removed, and that number is passed on so that segment 0 gives step 4 of the full route and
    // not step 1.
    const int removed = std::max(0, static_cast<int>(points.size()) - 2);
    points.erase(points.begin(), points.begin() + removed);
    PlaceAircraftOnTaxiway(now, goToRunwayEndStartTime, duration, false,
                           _engineTaxiway ? &_engineTaxiway->MovingOnTaxilaneOutAircraftList() : nullptr, points, removed);
    // Comes after the placement, because the tag prices the remaining taxiing from the step index
    // just set. It counts from the departure and not from now.
    TagRunwayAsUsedForTakeOff(goToRunwayEndStartTime);
}

// The holding position is taken to be the link before the last. If it is free, the aircraft waits
// there for its authorization; if it had to go back, it waits for the next link to be freed.
// Setting the wrong flag would make play check the wrong condition.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::PlaceAircraftAtHoldingPositionForRunway() {
    _taxiwayStepIndex = std::max(0, static_cast<int>(_taxiwayLinks.size()) - 2);
    if (PlaceAircraftOnTaxiwayLink(false))
        _waitingAtHoldingPosition = true;
    else
        _waitingForNextLinkToBeFreed = true;
}

// Puts the aircraft on the link at the step index, or on the nearest free one before it. True
// means it got the link asked for, or that there is no route to place it on.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::PlaceAircraftOnTaxiwayLink(bool isTaxiwayIn) {
    _status.SetValue(isTaxiwayIn ? AircraftStatus::TaxiwayIn : AircraftStatus::TaxiwayOut);
    if (_taxiwayLinks.empty()) return true;
    _taxiwayStepIndex = std::clamp(_taxiwayStepIndex, 0, static_cast<int>(_taxiwayLinks.size()) - 1);
    SetPosition(StepLink()->Position());
    bool steppedBack = false;
    while (StepLink()->IsOccupied() && _taxiwayStepIndex >= 1) {
        --_taxiwayStepIndex;
        // Back from the holding position, the aircraft has no valid authorization any more. With
        // 0, InitRequestTakeOffAuthorizationIfNeeded asks again once play brings it there.
        _takeOffAuthorizedTime = 0;
        steppedBack = true;
    }
    if (steppedBack) SetPosition(StepLink()->Position());
    StepLink()->IncrementAircraftCount();
    // The aircraft stands on its link, so it looks towards the following one. The min keeps the
    // index on the route when the link is already the last.
    const size_t next = std::min(static_cast<size_t>(_taxiwayStepIndex) + 1, _taxiwayLinks.size() - 1);
    _nextTaxiwayStepPosition = _taxiwayLinks[next]->Position();
    if (_nextTaxiwayStepPosition != Position()) LookAt(_nextTaxiwayStepPosition);
    return !steppedBack;
}

// Only the members defined here: the class itself is instantiated once, in GenericEngineAircraft.cpp.
#define AIRPORT_TAXIWAY_MEMBERS(F, M)                                                                                                                                         \
    template TaxiwayLink* GenericEngineAircraft<F, M>::CurrentTaxiwayLink() const;                                                                                            \
    template TaxiwayLink* GenericEngineAircraft<F, M>::StepLink() const;                                                                                                      \
    template void GenericEngineAircraft<F, M>::SetTaxiwayStep(int);                                                                                                           \
    template bool GenericEngineAircraft<F, M>::HasTaxilaneHoldingPoint() const;                                                                                               \
    template int GenericEngineAircraft<F, M>::GetIndexOfTaxilaneHoldingPoint() const;                                                                                         \
    template std::string GenericEngineAircraft<F, M>::PrintTaxiwayLinks() const;                                                                                              \
    template void GenericEngineAircraft<F, M>::InitTaxiwayInLinks(int64_t);                                                                                                   \
    template void GenericEngineAircraft<F, M>::InitTaxiwayOutLinks(int64_t);                                                                                                  \
    template void GenericEngineAircraft<F, M>::StartTaxiwayIn(int64_t);                                                                                                       \
    template void GenericEngineAircraft<F, M>::ManageInGameTaxiwayIn(int64_t);                                                                                                \
    template bool GenericEngineAircraft<F, M>::Waiting();                                                                                                                     \
    template void GenericEngineAircraft<F, M>::CheckIfCanGoToRamp();                                                                                                          \
    template void GenericEngineAircraft<F, M>::CheckIfNextLinkIsNowFreed();                                                                                                   \
    template bool GenericEngineAircraft<F, M>::RampIsUsedAndTooClose() const;                                                                                                 \
    template void GenericEngineAircraft<F, M>::GoToRampViaTaxiway(int64_t);                                                                                                   \
    template void GenericEngineAircraft<F, M>::TryToGoToNextLinkIn(int64_t);                                                                                                  \
    template bool GenericEngineAircraft<F, M>::ShouldWaitAtHoldingPositionForTaxilane() const;                                                                                \
    template void GenericEngineAircraft<F, M>::IncrementTaxilaneInOccupation();                                                                                               \
    template void GenericEngineAircraft<F, M>::StartGoToRunway(int64_t);                                                                                                      \
    template void GenericEngineAircraft<F, M>::ManageInGameTaxiwayOut(int64_t);                                                                                               \
    template void GenericEngineAircraft<F, M>::GoToRunwayViaTaxiway(int64_t);                                                                                                 \
    template void GenericEngineAircraft<F, M>::TryToGoToNextLinkOut(int64_t);                                                                                                 \
    template void GenericEngineAircraft<F, M>::InitRequestTakeOffAuthorizationIfNeeded(int64_t);                                                                              \
    template bool GenericEngineAircraft<F, M>::ShouldWaitAtHoldingOutPosition(int64_t) const;                                                                                 \
    template void GenericEngineAircraft<F, M>::CheckIfAuthorizationIsNowGranted(int64_t);                                                                                     \
    template void GenericEngineAircraft<F, M>::TagRunwayAsUsedForTakeOff(int64_t);                                                                                            \
    template int64_t GenericEngineAircraft<F, M>::TakeOffDuration() const;                                                                                                    \
    template void GenericEngineAircraft<F, M>::TaxiwayMovement(int64_t, const std::function<void()>&);                                                                        \
    template void GenericEngineAircraft<F, M>::UpdatePositionAndRotationDuringTaxiwayProcess(int64_t);                                                                        \
    template void GenericEngineAircraft<F, M>::TryToGoToNextLink(const std::function<void()>&, engine::Vector3, const std::function<bool()>&, const std::function<void()>&);  \
    template bool GenericEngineAircraft<F, M>::AircraftInFrontIsTooClose() const;                                                                                             \
    template bool GenericEngineAircraft<F, M>::AircraftIsInFrontAndInTheSamePath(IEngineAircraft&);                                                                           \
    template void GenericEngineAircraft<F, M>::SetClosestAircraft();                                                                                                          \
    template float GenericEngineAircraft<F, M>::CurrentSpeedOnTaxiway(int64_t) const;                                                                                         \
    template int64_t GenericEngineAircraft<F, M>::TimeToGoToNextLink(engine::Vector3, engine::Vector3, int64_t) const;                                                        \
    template int64_t GenericEngineAircraft<F, M>::TimeToGoToNextLink(int64_t) const;                                                                                          \
    template int64_t GenericEngineAircraft<F, M>::SegmentTimesFromStep(int64_t, const std::function<bool(const TaxiwayLink&, const TaxiwayLink&)>&) const;                    \
    template int64_t GenericEngineAircraft<F, M>::RemainingTimeOnTaxiway(int64_t) const;                                                                                      \
    template int64_t GenericEngineAircraft<F, M>::RemainingTimeToTaxilane(int64_t) const;                                                                                     \
    template int64_t GenericEngineAircraft<F, M>::TimeToHoldingPointForTaxilane(int64_t) const;                                                                               \
    template int64_t GenericEngineAircraft<F, M>::RemainingTimeOnTaxilaneOut(int64_t) const;                                                                                  \
    template int64_t GenericEngineAircraft<F, M>::TimeToHoldingPointForRunway(int64_t) const;                                                                                 \
    template int64_t GenericEngineAircraft<F, M>::TimeFromHoldingPointForRunwayToTheEnd(int64_t) const;                                                                     \
    template bool GenericEngineAircraft<F, M>::LightSimulateTaxiwayIn(int64_t, int64_t);                                                                                      \
    template bool GenericEngineAircraft<F, M>::LightSimulateTaxiwayOut(int64_t, int64_t);                                                                                     \
    template void GenericEngineAircraft<F, M>::PlaceAircraftOnTaxiway(int64_t, int64_t, int64_t, bool, std::vector<IEngineAircraft*>*, const std::vector<engine::Vector3>&, int); \
    template void GenericEngineAircraft<F, M>::PlaceAircraftOnTaxiwayIn(int64_t, int64_t);                                                                                    \
    template void GenericEngineAircraft<F, M>::PlaceAircraftOnTaxiwayOutBeforeHoldingPoint(int64_t, int64_t);                                                                 \
    template void GenericEngineAircraft<F, M>::PlaceAircraftOnTaxiwayOutAfterHoldingPoint(int64_t, int64_t, int64_t);                                                         \
    template void GenericEngineAircraft<F, M>::PlaceAircraftAtHoldingPositionForRunway();                                                                                     \
    template bool GenericEngineAircraft<F, M>::PlaceAircraftOnTaxiwayLink(bool);
// Each member defined in this file needs a line in the list above, and its signature must match
// the definition exactly, const included. The member templates are not covered by it and have
// their own list below.
AIRPORT_TAXIWAY_MEMBERS(PAXFlight, AircraftModel)
AIRPORT_TAXIWAY_MEMBERS(GeneralAviationFlight, GeneralAviationAircraftModel)
#undef AIRPORT_TAXIWAY_MEMBERS

// The member instantiations above do not make the member templates: each link kind callers may ask
// for is made here, for both holding kinds alike.
#define AIRPORT_TAXI_ESTIMATES(F, M)                                                                                         \
    template int64_t GenericEngineAircraft<F, M>::TimeToAGivenType<TaxiwayHoldingPositionForTaxilane>(int64_t) const;         \
    template int64_t GenericEngineAircraft<F, M>::TimeToAGivenType<TaxiwayHoldingPositionForRunway>(int64_t) const;           \
    template int64_t GenericEngineAircraft<F, M>::TimeToAGivenType<TaxiwayEndOfTaxilaneOutLink>(int64_t) const;               \
    template int64_t GenericEngineAircraft<F, M>::TimeFromAGivenTypeToTheEnd<TaxiwayHoldingPositionForTaxilane>(int64_t) const; \
    template int64_t GenericEngineAircraft<F, M>::TimeFromAGivenTypeToTheEnd<TaxiwayHoldingPositionForRunway>(int64_t) const;
AIRPORT_TAXI_ESTIMATES(PAXFlight, AircraftModel)
AIRPORT_TAXI_ESTIMATES(GeneralAviationFlight, GeneralAviationAircraftModel)
#undef AIRPORT_TAXI_ESTIMATES

}  // namespace airport
