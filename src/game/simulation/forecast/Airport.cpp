/*
 * Steps a model airfield through time, turning planned passenger flights and flights generated at
 * the general-aviation ramps into aircraft that land, taxi in, park, taxi out and take off. One
 * step runs an inbound pass (generators, first runway, first taxiway, ramps) and then an outbound
 * pass (ramps, same taxiway, same runway). The stages hand each other flows of time and aircraft
 * pointer, while the run context keeps the aircraft themselves. Both passes share the runway's
 * single slot, so a landing and a take-off exclude each other. Steps must abut, each previousTime
 * being the last currentTime, or flights are missed or generated twice. Runways and taxiways
 * gather load peaks until ResetSensors clears them.
 */
#include "game/simulation/forecast/Airport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/TaxiwayLinkType.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/forecast/ForecastCustomException.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport::AircraftFlowSimulator {
namespace {

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(ForecastCustomException(DebugUtils::CreateDebugMessage(reason)));
}

// The world position of the ramp's entry point at this moment (the ramp's own without one).
template <class LiveRamp>
engine::Vector3 EntryPosition(const LiveRamp& ramp) {
    const EnginePoint* point = ramp.EntryPoint();
    return point ? point->Position() : ramp.Position();
}

// An aircraft's take-off or landing speed, 0 without the settings.
double SpeedOf(const GenericAircraft& aircraft, bool landing) {
    const AircraftSpeedInfo* info = aircraft.SpeedInfo();
    // The 0 is no usable speed: it sends GetProcessFinishTime into its bad-speed branch, where the
    // landing or take-off takes no time and the problem is reported.
    if (!info) return 0;
    return landing ? info->LandingSpeed() : info->TakeOffSpeed();
}

}  // namespace

// ---- run context -------------------------------------------------------------------------------

std::string ForecastRunContext::NextAircraftUid() { return "forecast-aircraft-" + std::to_string(++_nextUid); }

// One flag serves runways and taxiways alike, so the first bad speed of a run is the one reported
// and later ones stay silent. Without it, an aircraft on a taxiway with no speed would raise a
// report on each leg.
void ForecastRunContext::ReportBadSpeed(const char* which, double speed) {
    if (_badSpeedReported) return;
    _badSpeedReported = true;
    Report(ForecastCustomException::BadSpeedReason(which, speed));
}

// ---- runway ------------------------------------------------------------------------------------

Runway::Runway(const EngineRunway& engineRunway, ForecastRunContext& context) : _engineRunway(engineRunway), _context(context) {}

const std::string& Runway::UID() const { return _engineRunway.UID(); }

// Duration is distance over speed with the fraction cut off: a distance of 2500 at speed 70 gives
// 35.7, so the process ends 35 seconds after startTime.
int64_t Runway::GetProcessFinishTime(int64_t startTime, double aircraftSpeed) {
    // Written as a negated comparison so that a NaN speed is caught together with zero and
    // negative ones.
    if (!(aircraftSpeed > 0)) {
        // Dividing by it has no meaning: the process takes no time.
        _context.ReportBadSpeed("runway", aircraftSpeed);
        return startTime;
    }
    const double seconds = std::trunc(_runwayDistance / aircraftSpeed);
    // Converting a double outside the int64 range is undefined, so the size is checked before the
    // cast. The limit lies just under 2^63, and NaN or infinity fails the test too; the process
    // then takes no time.
    if (!(std::fabs(seconds) < 9.0e18)) return startTime;
    return startTime + static_cast<int64_t>(seconds);
}

// Queues the new arrivals, gives the runway to the first in line if it is free, and releases that
// aircraft once its finish time is reached. At most one landing is completed per call, however
// long the step.
GenericAircraftFlow Runway::ProcessFlowIn(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) {
    for (const auto& element : flow) {
        GenericAircraft* aircraft = element->Value;
        _aircraftWaitingToLand.push_back(aircraft);
        // Landing starts on joining the queue, not on getting the runway, so time spent waiting
        // counts as part of the landing state.
        aircraft->StartLanding(*this, previousTime);
    }
    GenericAircraftFlow result;
    // A landing is offered the free runway here, a take-off later in the same step by
    // ProcessFlowOut. With both queues filled the runway therefore alternates: a landing that ends
    // here frees it for a take-off, and a take-off that ends there frees it for the next landing.
    if (!_currentAircraft && !_aircraftWaitingToLand.empty()) {
        _currentAircraft = _aircraftWaitingToLand.front();
        _aircraftWaitingToLand.pop_front();
        _currentProcessFinishTime = GetProcessFinishTime(previousTime, SpeedOf(*_currentAircraft, true));
    }
    // The occupant may be an aircraft taking off, which only ProcessFlowOut may finish, hence the
    // direction test. With 10-second steps, a landing begun at 100 and lasting 35 is released in
    // the step from 130 to 140.
    if (_currentAircraft && _currentAircraft->IsInFlowIn() && currentTime >= _currentProcessFinishTime) {
        _currentAircraft->EndLanding(*this, _currentProcessFinishTime);
        // The flow carries the computed finish time, 135 in that example, and not the step's end;
        // the taxiway takes it as the entry time.
        result.Add(_currentProcessFinishTime, _currentAircraft);
        _currentAircraft = nullptr;
    }
    return result;
}

// Mirrors ProcessFlowIn for departures, using the same slot and finish time. It must run after
// ProcessFlowIn in a step, because the statistics are taken here for both directions.
GenericAircraftFlow Runway::ProcessFlowOut(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) {
    for (const auto& element : flow) {
        GenericAircraft* aircraft = element->Value;
        _aircraftWaitingToTakeOff.push_back(aircraft);
        aircraft->StartTakeOff(*this, previousTime);
    }
    GenericAircraftFlow result;
    if (!_currentAircraft && !_aircraftWaitingToTakeOff.empty()) {
        _currentAircraft = _aircraftWaitingToTakeOff.front();
        _aircraftWaitingToTakeOff.pop_front();
        _currentProcessFinishTime = GetProcessFinishTime(previousTime, SpeedOf(*_currentAircraft, false));
    }
    if (_currentAircraft && !_currentAircraft->IsInFlowIn() && currentTime >= _currentProcessFinishTime) {
        _currentAircraft->EndTakeOff(*this, _currentProcessFinishTime);
        result.Add(_currentProcessFinishTime, _currentAircraft);
        _currentAircraft = nullptr;
    }
    // Sampled after both passes, so an aircraft that finished within this step is no longer
    // counted, while one still queued or on the runway is.
    RefreshStats(currentTime);
    return result;
}

// Clears the peaks only. Queues and occupant stay, so aircraft still present count again at the
// next RefreshStats.
void Runway::ResetSensors() {
    _maxAircraftInRunway = 0;
    _maxAircraftDelayed = 0;
    _totalDelayOnAircraft = 0;
}

int32_t Runway::GetAircraftNumberInRunway() const {
    return (_currentAircraft ? 1 : 0) + static_cast<int32_t>(_aircraftWaitingToLand.size()) +
           static_cast<int32_t>(_aircraftWaitingToTakeOff.size());
}

int32_t Runway::GetAircraftDelayedNumber(int64_t time, bool landing) const {
    int32_t count = 0;
    for (const GenericAircraft* aircraft : landing ? _aircraftWaitingToLand : _aircraftWaitingToTakeOff)
        if (aircraft->GetDelayInCurrentStateInSec(time) > 0) ++count;
    return count;
}

// Covers the occupant and both queues; the occupant is in neither queue, having been popped when
// it got the runway, so nobody is counted twice.
int32_t Runway::GetAircraftDelayedNumber(int64_t time) const {
    const int32_t current = _currentAircraft && _currentAircraft->GetDelayInCurrentStateInSec(time) > 0 ? 1 : 0;
    return current + GetAircraftDelayedNumber(time, true) + GetAircraftDelayedNumber(time, false);
}

int32_t Runway::GetAircraftTotalDelayInSec(int64_t time, bool landing) const {
    // The queue's sum is a 32-bit one and wraps as such.
    uint32_t sum = 0;
    // Early aircraft count as 0 and can't offset late ones: delays of 30 and -20 add up to 30, not
    // 10. Adding as unsigned keeps an overflow defined, where a signed sum would be undefined
    // behaviour.
    for (const GenericAircraft* aircraft : landing ? _aircraftWaitingToLand : _aircraftWaitingToTakeOff)
        sum += static_cast<uint32_t>(static_cast<int32_t>(std::max<int64_t>(0, aircraft->GetDelayInCurrentStateInSec(time))));
    return static_cast<int32_t>(sum);
}

int64_t Runway::GetAircraftTotalDelayInSec(int64_t time) const {
    const int64_t current = _currentAircraft ? std::max<int64_t>(0, _currentAircraft->GetDelayInCurrentStateInSec(time)) : 0;
    return current + GetAircraftTotalDelayInSec(time, true) + GetAircraftTotalDelayInSec(time, false);
}

// Each peak is kept on its own, so the three values of one record interval may stem from different
// steps.
void Runway::RefreshStats(int64_t time) {
    _maxAircraftInRunway = std::max(_maxAircraftInRunway, GetAircraftNumberInRunway());
    _maxAircraftDelayed = std::max(_maxAircraftDelayed, GetAircraftDelayedNumber(time));
    // The peak is kept through a single-precision comparison.
    const float peak = std::max(static_cast<float>(GetAircraftTotalDelayInSec(time)), static_cast<float>(_totalDelayOnAircraft));
    // Single precision holds whole numbers exactly up to 16,777,216. Above that the stored peak is
    // rounded: 16,777,217 comes back as 16,777,216.
    _totalDelayOnAircraft = static_cast<int64_t>(peak);
}

// ---- taxiway nodes and lane ------------------------------------------------------------------------

TaxiwayNode::TaxiwayNode(const TaxiwayLink* link) : _link(link) {
    // A node without a link keeps its default position and marks.
    if (!link) return;
    _position = link->Position();
    // The kind of link is settled once here. The two marks steer taxilane use later: inbound
    // aircraft ask for the lane from a node before it, and outbound aircraft give it up on leaving
    // the end node.
    _isNodeBeforeTaxilaneIn = dynamic_cast<const TaxiwayHoldingPositionForTaxilane*>(link) != nullptr;
    _isEndOfTaxilaneOut = dynamic_cast<const TaxiwayEndOfTaxilaneOutLink*>(link) != nullptr;
}

// A node holds one aircraft. A second one is logged and refused and the first keeps its place, so
// callers test IsOccupied beforehand, as TargetNodeIsFree does.
void TaxiwayNode::AddAircraftOnNode(GenericAircraft* aircraft) {
    if (_currentAircraft) {
        engine::Debug::LogError(kOccupiedError);
        return;
    }
    _currentAircraft = aircraft;
}

// Only the occupant can clear the node; a call for another aircraft is logged and changes nothing.
void TaxiwayNode::RemoveAircraftFromNode(GenericAircraft* aircraft) {
    if (_currentAircraft != aircraft) {
        engine::Debug::LogError(kNotMatchingError);
        return;
    }
    _currentAircraft = nullptr;
}

// Removing an aircraft that isn't in the lane does nothing.
void TaxiLane::RemoveAircraft(GenericAircraft* aircraft) {
    auto found = std::find(_aircraftInTaxiLane.begin(), _aircraftInTaxiLane.end(), aircraft);
    if (found != _aircraftInTaxiLane.end()) _aircraftInTaxiLane.erase(found);
}

// One inbound aircraft is enough to make the lane inbound. False covers an empty lane as well as
// one with outbound traffic alone, so it doesn't by itself mean the lane is in use outbound.
bool TaxiLane::IsFlowIn() const {
    return std::any_of(_aircraftInTaxiLane.begin(), _aircraftInTaxiLane.end(), [](const GenericAircraft* a) { return a->IsInFlowIn(); });
}

// ---- a trip over the taxiway ----------------------------------------------------------------------

AircraftInTaxiway::AircraftInTaxiway(GenericAircraft* aircraft, engine::Vector3 target, const std::vector<TaxiwayNode*>& path,
                                     int64_t enterTime, Taxiway& taxiway)
    : _aircraft(aircraft), _path(path.begin(), path.end()), _finalTargetPosition(target), _taxiway(taxiway) {
    _aircraftRamp = taxiway.FindRamp(*aircraft);
    const AircraftSpeedInfo* speedInfo = aircraft->SpeedInfo();
    const float baseSpeed = speedInfo ? speedInfo->BaseTaxiwaySpeed() : 0.0f;
    // The speed is looked up for the moment of entry and then used for the legs of the whole trip.
    _speed_MPerSec = taxiway.EngineTaxiwayRef().GetTaxiwaySpeed(baseSpeed, enterTime);
    // A departure from a ramp on the taxilane needs the lane from its very first node, so it
    // starts out waiting. Arrivals get the flag later, in OccupyTargetNode, when they take the
    // node before the lane.
    if (!aircraft->IsInFlowIn() && _aircraftRamp && _aircraftRamp->IsOnTaxiLane()) {
        if (VerboseLogsOn()) engine::Debug::LogVerbose("Aircraft " + aircraft->UID() + " is waiting for taxilane.");
        _isWaitingForTaxilane = true;
    }
    GetNextTarget();
}

bool AircraftInTaxiway::IsOnWaitPointForTaxilaneIn() const {
    return _currentNode && _currentNode->IsNodeBeforeTaxilaneIn() && _aircraft->IsInFlowIn();
}

// The final position becomes the target only when the path was empty from the start.
// ComplexProcess calls this just while nodes remain, so a trip with nodes ends at the position of
// its last node.
void AircraftInTaxiway::GetNextTarget() {
    if (_path.empty()) {
        _targetPosition = _finalTargetPosition;
        return;
    }
    _targetNode = _path.front();
    _path.pop_front();
    _targetPosition = _targetNode->Position();
}

// While the aircraft waits for the taxilane, a free node isn't enough: the lane must admit it as
// well. Both are asked again each step, so a refusal merely delays the aircraft.
bool AircraftInTaxiway::TargetNodeIsFree() const {
    if (!_targetNode || _targetNode->IsOccupied()) return false;
    return !_isWaitingForTaxilane || _taxiway.Taxilane().IsAllowedToEnter(*_aircraft);
}

// The lane is given up when the trip ends on it or when an outbound aircraft moves off the lane's
// end node. That test reads the current node and _reachedFinalTarget, so it comes before the node
// is cleared, and the caller sets the flag first.
void AircraftInTaxiway::LeaveCurrentNode(int64_t time) {
    if (!_currentNode) return;
    if (_aircraft->IsOnTaxilane() && (_reachedFinalTarget || (_currentNode->IsEndOfTaxilaneOut() && !_aircraft->IsInFlowIn())))
        _aircraft->LeaveTaxilane(_taxiway.Taxilane(), time);
    _currentNode->RemoveAircraftFromNode(_aircraft);
    _currentNode = nullptr;
}

void AircraftInTaxiway::OccupyTargetNode(int64_t time) {
    // A pending wait is settled before the new node can raise another. In the reverse order, an
    // inbound aircraft taking the holding node would enter the lane at once, without asking for
    // permission.
    if (_isWaitingForTaxilane) {
        _aircraft->EnterTaxilane(_taxiway.Taxilane(), time);
        _isWaitingForTaxilane = false;
    }
    // The node is taken when the aircraft sets off towards it, not when it gets there, which keeps
    // two aircraft from heading for the same node.
    _currentNode = _targetNode;
    _currentNode->AddAircraftOnNode(_aircraft);
    if (_currentNode->IsNodeBeforeTaxilaneIn() && _aircraft->IsInFlowIn()) {
        if (VerboseLogsOn()) engine::Debug::LogVerbose("Aircraft " + _aircraft->UID() + " is waiting for taxilane.");
        _isWaitingForTaxilane = true;
    }
}

// Moves the aircraft in a straight line for one step and returns currentTime on arrival, else -1.
// At speed 10 with 5-second steps it covers 50 per step, so a target 120 away leaves 70, then 20,
// and is reached in the third step.
int64_t AircraftInTaxiway::GoTowardTargetPosition(int64_t previousTime, int64_t currentTime) {
    if (!(_speed_MPerSec > 0)) {
        // No speed to move by: the leg takes no time.
        _taxiway.Context().ReportBadSpeed("taxiway", _speed_MPerSec);
        _aircraft->UpdatePosition(_targetPosition);
        return currentTime;
    }
    const engine::Vector3 position = _aircraft->Position();
    const engine::Vector3 offset = _targetPosition - position;
    const float length = offset.Magnitude();
    // Already at the target, the offset has no direction; the zero vector avoids dividing by a
    // length near 0.
    const engine::Vector3 direction = length > 0.00001f ? offset / length : engine::Vector3::zero();
    const float step = _speed_MPerSec * static_cast<float>(currentTime - previousTime);
    // Arrival snaps to the target exactly. Distance left over in the step isn't carried into the
    // next leg, so each leg takes a whole number of steps.
    if (engine::Vector3::Distance(_targetPosition, position) - step <= 0) {
        _aircraft->UpdatePosition(_targetPosition);
        return currentTime;
    }
    _aircraft->UpdatePosition(position + direction * step);
    return -1;
}

// Does at most one leg per step: claim the next node if it is free, move towards it, then choose
// the following target. The result is above 0 only in the step that ends the trip.
int64_t AircraftInTaxiway::ComplexProcess(int64_t previousTime, int64_t currentTime) {
    if (_currentNode != _targetNode && TargetNodeIsFree()) {
        LeaveCurrentNode(previousTime);
        OccupyTargetNode(previousTime);
    }
    // Without its target node the aircraft stands still, keeps the node it holds and tries again
    // next step, which is how queues build up along the path.
    if (_targetNode && _targetNode != _currentNode) return -1;
    const int64_t t = GoTowardTargetPosition(previousTime, currentTime);
    // Values of 0 and below mean "not there yet", so the clock must be above 0 for an arrival to
    // count.
    if (t <= 0) return -1;
    if (!_path.empty()) {
        GetNextTarget();
        return -1;
    }
    // Must be set before LeaveCurrentNode, which reads it to decide whether an aircraft still on
    // the taxilane has to leave it.
    _reachedFinalTarget = true;
    LeaveCurrentNode(currentTime);
    return t;
}

// ---- taxiway -----------------------------------------------------------------------------------

Taxiway::Taxiway(const EngineTaxiway& engineTaxiway, std::vector<GenericRamp*>& ramps, Runway* runway, ForecastRunContext& context)
    : _engineTaxiway(engineTaxiway), _taxilane(this), _ramps(ramps), _runway(runway), _context(context) {
    // Trips hold plain pointers to these nodes. Owning each node through a unique_ptr keeps its
    // address fixed while the vector grows.
    for (const TaxiwayLink* link : engineTaxiway.TaxiwayLinks()) _nodes.push_back(std::make_unique<TaxiwayNode>(link));
}

const std::string& Taxiway::UID() const { return _engineTaxiway.UID(); }

GenericAircraftFlow Taxiway::ProcessFlowIn(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) {
    for (const auto& element : flow) EnterTaxiway(element->Time, element->Value);
    return ProcessAircraftInTaxiway(previousTime, currentTime, _currentAircraftPathsIn);
}

GenericAircraftFlow Taxiway::ProcessFlowOut(int64_t previousTime, int64_t currentTime, const GenericAircraftFlow& flow) {
    for (const auto& element : flow) EnterTaxiway(element->Time, element->Value);
    return ProcessAircraftInTaxiway(previousTime, currentTime, _currentAircraftPathsOut);
}

// The first ramp with the aircraft's uid wins; null when there is none, which callers must handle.
GenericRamp* Taxiway::FindRamp(const GenericAircraft& aircraft) const {
    for (GenericRamp* ramp : _ramps)
        if (ramp->UID() == aircraft.GetRampUID()) return ramp;
    return nullptr;
}

// Picks the destination by direction, the ramp's entry point inbound or the runway start for the
// haul type outbound, then finds a path and opens a trip. On false no trip exists, so this taxiway
// never hands the aircraft on.
bool Taxiway::EnterTaxiway(int64_t enterTime, GenericAircraft* aircraft) {
    engine::Vector3 target;
    if (aircraft->IsInFlowIn()) {
        const GenericRamp* ramp = FindRamp(*aircraft);
        if (!ramp) {
            // Nothing to taxi to: the aircraft leaves the forecast.
            Report(ForecastCustomException::UnknownRampReason(aircraft->GetRampUID()));
            return false;
        }
        target = ramp->EnterPosition();
    } else {
        if (!_runway) return false;
        target = _runway->EngineRunwayRef().RunwayStartPosition(aircraft->GetHaulType());
    }
    aircraft->EnterTaxiway(*this, enterTime);
    const std::vector<TaxiwayNode*> path = FindShortestPath(enterTime, *aircraft, target);
    auto trip = std::make_unique<AircraftInTaxiway>(aircraft, target, path, enterTime, *this);
    (aircraft->IsInFlowIn() ? _currentAircraftPathsIn : _currentAircraftPathsOut).push_back(std::move(trip));
    return true;
}

// Translates the links found on the live taxiway into this model's own nodes, so that occupancy is
// tracked in the forecast and not on the live links.
std::vector<TaxiwayNode*> Taxiway::FindShortestPath(int64_t enterTime, const GenericAircraft& aircraft, engine::Vector3 target) const {
    std::vector<TaxiwayLink*> links;
    _engineTaxiway.FindShortestPath(enterTime, links, aircraft.Position(), target,
                                    aircraft.IsInFlowIn() ? TaxiwayLinkType::In : TaxiwayLinkType::Out, aircraft.GetHaulType());
    std::vector<TaxiwayNode*> path;
    path.reserve(links.size());
    // A link without a node is left out and the path closes over the gap: five links with one
    // unmatched give four nodes, and the aircraft goes straight from the node before the gap to
    // the one after. The loss is reported once per search.
    size_t dropped = 0;
    for (const TaxiwayLink* link : links) {
        auto node = std::find_if(_nodes.begin(), _nodes.end(), [link](const auto& n) { return n->Link() == link; });
        if (node == _nodes.end()) {
            ++dropped;
            continue;
        }
        path.push_back(node->get());
    }
    if (dropped > 0) Report(ForecastCustomException::UnknownLinkReason(dropped, links.size()));
    return path;
}

GenericAircraftFlow Taxiway::ProcessAircraftInTaxiway(int64_t previousTime, int64_t currentTime,
                                                      std::vector<std::unique_ptr<AircraftInTaxiway>>& aircraftToProcess) {
    GenericAircraftFlow arrived;
    // Trips move in list order, so a node freed by an earlier trip can be claimed by a later one
    // within the same step.
    for (const auto& trip : aircraftToProcess) {
        const int64_t t = trip->ComplexProcess(previousTime, currentTime);
        if (t > 0) arrived.Add(t, trip->Aircraft());
    }
    // Arrivals are collected first and removed afterwards, since erasing inside the loop above
    // would invalidate its iteration. Only the trip is destroyed; the aircraft goes on in the
    // returned flow.
    for (const auto& element : arrived) {
        element->Value->LeaveTaxiway(*this, element->Time);
        GenericAircraft* aircraft = element->Value;
        std::erase_if(aircraftToProcess, [aircraft](const auto& trip) { return trip->Aircraft() == aircraft; });
    }
    // Runs in both passes, giving two samples per step. The inbound one sees departures as the
    // previous step left them.
    RefreshStats(currentTime);
    return arrived;
}

void Taxiway::ResetSensors() {
    _maxAircraftInTaxiway = 0;
    _maxAircraftDelayed = 0;
    _totalDelayOnAircraft = 0;
}

int32_t Taxiway::GetAircraftDelayedNumber(int64_t time, bool flowIn) const {
    int32_t count = 0;
    for (const auto& trip : flowIn ? _currentAircraftPathsIn : _currentAircraftPathsOut)
        if (trip->Aircraft()->GetDelayInCurrentStateInSec(time) > 0) ++count;
    return count;
}

// Negative delays count as 0 here too, but the sum is a 64-bit one, unlike that of a runway queue.
int64_t Taxiway::GetAircraftTotalDelayInSec(int64_t time, bool flowIn) const {
    int64_t sum = 0;
    for (const auto& trip : flowIn ? _currentAircraftPathsIn : _currentAircraftPathsOut)
        sum += std::max<int64_t>(0, trip->Aircraft()->GetDelayInCurrentStateInSec(time));
    return sum;
}

void Taxiway::RefreshStats(int64_t time) {
    _maxAircraftInTaxiway = std::max(_maxAircraftInTaxiway, GetAircraftNumberInTaxiway());
    _maxAircraftDelayed = std::max(_maxAircraftDelayed, GetAircraftDelayedNumber(time));
    const float peak = std::max(static_cast<float>(GetAircraftTotalDelayInSec(time)), static_cast<float>(_totalDelayOnAircraft));
    _totalDelayOnAircraft = static_cast<int64_t>(peak);
}

// ---- ramps -------------------------------------------------------------------------------------

GenericRamp::GenericRamp(std::string uid, engine::Vector3 enterPosition, bool isOnTaxiLane)
    : _uid(std::move(uid)), _enterPosition(enterPosition), _isOnTaxiLane(isOnTaxiLane) {}

// Each ramp is shown all arrivals of the step and picks out its own by uid.
GenericAircraftFlow GenericRamp::ProcessFlowIn(int64_t, int64_t currentTime, const GenericAircraftFlow& flow) {
    for (const auto& element : flow) {
        GenericAircraft* aircraft = element->Value;
        if (aircraft->GetRampUID() != _uid) continue;
        // The refused aircraft has already left the taxiway and no list here keeps it, so it goes
        // no further in the forecast.
        if (IsBusy()) {
            engine::Debug::LogError(std::string(kOccupiedErrorStart) + _uid + kOccupiedErrorEnd);
            break;
        }
        StartParking(element->Time, aircraft);
    }
    // A parking whose end lies in this step ends then; one whose end had already passed when it
    // started ends now, at its start, rather than holding the ramp for the rest of the day.
    if (IsBusy() && _estimatedParkingEndTime < currentTime)
        EndParking(std::max(_estimatedParkingEndTime, _parkingStartTime));
    // Nothing goes on from here inbound; a parked aircraft leaves through ProcessFlowOut.
    return {};
}

void GenericRamp::StartParking(int64_t time, GenericAircraft* aircraft) {
    _parkingStartTime = time;
    const int64_t duration = GetParkingDurationSec(*aircraft);
    // This estimate alone decides when the stay ends; the normal duration serves only the log
    // note. Parked at 1000 with a duration of 600 and an estimated end of 1400, the aircraft
    // leaves at 1400, not 1600.
    _estimatedParkingEndTime = GetFlightEstimatedParkingEndTime(_parkingStartTime, *aircraft);
    if (_estimatedParkingEndTime < _parkingStartTime + duration && VerboseLogsOn())
        engine::Debug::LogVerbose("Aircraft " + aircraft->UID() + " will stay shorter in ramp.");
    _currentAircraft = aircraft;
    aircraft->StartParking(*this, time);
}

void GenericRamp::EndParking(int64_t time) {
    _parkingEndTime = time;
    _currentAircraft->EndParking(*this, time);
    // There is one slot for an aircraft waiting to go out, so ProcessFlowOut has to empty it
    // before another stay ends. Running the outbound pass after each inbound pass ensures that.
    _aircraftWaitingToGoOut = _currentAircraft;
    _currentAircraft = nullptr;
}

GenericAircraftFlow GenericRamp::ProcessFlowOut(int64_t, int64_t, const GenericAircraftFlow&) {
    GenericAircraftFlow out;
    if (_aircraftWaitingToGoOut) {
        // The flow carries the end of parking, which may lie before the end of the current step.
        out.Add(_parkingEndTime, _aircraftWaitingToGoOut);
        _aircraftWaitingToGoOut = nullptr;
    }
    return out;
}

Ramp::Ramp(const EngineRamp& engineRamp)
    : GenericRamp(engineRamp.UID(), EntryPosition(engineRamp), engineRamp.IsOnTaxilane()), _engineRamp(engineRamp) {}

int64_t Ramp::GetParkingDurationSec(const GenericAircraft& aircraft) const {
    return aircraft.GetParkingNormalDurationSec() + ParkingAnimationDurationSec;
}

int64_t Ramp::GetFlightEstimatedParkingEndTime(int64_t, const GenericAircraft& aircraft) const {
    const auto* passenger = dynamic_cast<const Aircraft*>(&aircraft);
    // An aircraft that isn't a passenger one gets 0, a time already past once the clock is above
    // 0, so its stay ends in the step it began, at its own start time.
    return passenger ? passenger->GetFlight().TheoreticalTaxiwayOutStartTime() : 0;
}

GeneralAviationRamp::GeneralAviationRamp(const EngineGeneralAviationRamp& ramp, const GeneralAviationInfo* info, ForecastRunContext& context)
    : GenericRamp(ramp.UID(), EntryPosition(ramp), ramp.IsOnTaxilane()), _ramp(ramp), _info(info), _context(context) {}

int64_t GeneralAviationRamp::GetParkingDurationSec(const GenericAircraft& aircraft) const {
    return aircraft.GetParkingNormalDurationSec() + ParkingAnimationDurationSec;
}

void GeneralAviationRamp::EndParking(int64_t time) {
    // The base call records the parking end from which the wait for the next flight is counted;
    // clearing the two fields below then lets that flight be generated.
    GenericRamp::EndParking(time);
    _currentFlight = nullptr;
    _flightHasBeenGenerated = false;
}

const GeneralAviationFlight* GeneralAviationRamp::GenerateFlightIfPossible(int64_t, int64_t currentTime, int64_t deltaBetweenFlights) {
    // From its generation until its parking ends, one flight blocks the ramp for any other.
    if (_currentFlight || _flightHasBeenGenerated) return nullptr;
    // With parking ended at 5000 and a delta of 1800, the next flight comes in the first step
    // whose currentTime is 6800 or later.
    if (currentTime >= ParkingEndTime() + deltaBetweenFlights) return GenerateFlight(currentTime);
    return nullptr;
}

const GeneralAviationFlight* GeneralAviationRamp::GenerateFlight(int64_t currentTime) {
    // Silent here because it would recur on each attempt; the flow generator's constructor reports
    // missing models once.
    if (!_info || _info->GeneralAviationAircraftModels().empty()) return nullptr;
    GeneralAviationAircraftModel* model = _info->GeneralAviationAircraftModels().front().Model();
    // Its constructor names it from ramp, model and landing, and reseeds the shared generator.
    _flights.push_back(std::make_unique<GeneralAviationFlight>(std::string(), _ramp.UID(), _flightCount, model, currentTime, 0, 0));
    // The list owns the flight through a unique_ptr, so this pointer stays valid as more flights
    // are added.
    _currentFlight = _flights.back().get();
    _flightHasBeenGenerated = true;
    _flightCount += 1;
    return _currentFlight;
}

// ---- generators --------------------------------------------------------------------------------

AircraftFlowGenerator::AircraftFlowGenerator(const std::vector<PAXFlight*>& flightSchedule, const AircraftSpeedInfo* speedInfo,
                                             ForecastRunContext& context)
    : _flightSchedule(flightSchedule), _speedInfo(speedInfo), _context(context) {}

GenericAircraftFlow AircraftFlowGenerator::GetAircraftFlow(int64_t previousTime, int64_t currentTime) {
    GenericAircraftFlow flow;
    for (const PAXFlight* flight : _flightSchedule) {
        const int64_t landing = flight->TheoreticalLandingStartTime();
        // The window includes its start and excludes its end, so abutting steps take each flight
        // once: a landing at 110 is left out of the step from 100 to 110 and taken in the one from
        // 110 to 120. Schedule entries must not be null.
        if (landing < previousTime || landing >= currentTime) continue;
        // The context takes ownership; from here on the stages pass plain pointers around.
        Aircraft* aircraft = _context.Keep(std::make_unique<Aircraft>(_speedInfo, *flight, _context.NextAircraftUid()));
        if (VerboseLogsOn())
            engine::Debug::LogVerbose("Generated Aircraft. RampUID : " + aircraft->GetRampUID() + ", Time: " + std::to_string(landing));
        flow.Add(landing, aircraft);
    }
    // The schedule needn't be in landing order, and the runway queues aircraft in the order of the
    // flow.
    flow.Sort();
    return flow;
}

GeneralAviationAircraftFlowGenerator::GeneralAviationAircraftFlowGenerator(const std::vector<GeneralAviationRamp*>& ramps,
                                                                           const GeneralAviationInfo* generalAviationInfo,
                                                                           const AircraftSpeedInfo* speedInfo, ForecastRunContext& context)
    : _ramps(ramps), _speedInfo(speedInfo), _context(context) {
    // The gap is the midpoint of the two limits, so it is the same for each flight: 1800 and 3600
    // give 2700. Widening before the addition keeps two large 32-bit values from overflowing.
    if (generalAviationInfo)
        _delayBetweenTwoFlights = (int64_t{generalAviationInfo->MinDelta()} + int64_t{generalAviationInfo->MaxDelta()}) / 2;
    // Without such ramps missing models don't matter, so nothing is reported.
    if (!ramps.empty() && (!generalAviationInfo || generalAviationInfo->GeneralAviationAircraftModels().empty()))
        Report(ForecastCustomException::NoGeneralAviationModelReason(ramps.size()));
    if (VerboseLogsOn())
        engine::Debug::LogVerbose("GeneralAviationAircraftFlowGenerator Init. Delay between two flights: " +
                                  std::to_string(_delayBetweenTwoFlights));
}

GenericAircraftFlow GeneralAviationAircraftFlowGenerator::GetAircraftFlow(int64_t previousTime, int64_t currentTime) {
    GenericAircraftFlow flow;
    for (GeneralAviationRamp* ramp : _ramps) {
        const GeneralAviationFlight* flight = ramp->GenerateFlightIfPossible(previousTime, currentTime, _delayBetweenTwoFlights);
        if (!flight) continue;
        if (VerboseLogsOn())
            engine::Debug::LogVerbose("Generated General Aviation Aircraft. RampUID : " + flight->RampUID() +
                                      ", Time: " + std::to_string(flight->TheoreticalLandingStartTime()));
        GeneralAviationAircraft* aircraft =
            _context.Keep(std::make_unique<GeneralAviationAircraft>(*flight, _speedInfo, _context.NextAircraftUid()));
        flow.Add(flight->TheoreticalLandingStartTime(), aircraft);
    }
    flow.Sort();
    return flow;
}

// ---- airport -----------------------------------------------------------------------------------

Airport::Airport(const std::vector<PAXFlight*>& flightSchedule, const AircraftSpeedInfo* speedInfo,
                 const GeneralAviationInfo* generalAviationInfo)
    : _flightSchedule(flightSchedule), _generalAviationInfo(generalAviationInfo) {
    // Facilities come first: the general-aviation generator is given the ramp list and checks in
    // its constructor whether that list is empty.
    InitFacilitiesFromSimuEngine();
    InitAircraftFlowGenerator(speedInfo);
    InitGeneralAviationAircraftFlowGenerator(generalAviationInfo, speedInfo);
}

Airport::~Airport() = default;

void Airport::InitFacilitiesFromSimuEngine() {
    for (const EngineRunway* runway : SimulationEngine::EngineRunways()) _runways.push_back(std::make_unique<Runway>(*runway, _context));
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps()) _ramps.push_back(std::make_unique<Ramp>(*ramp));
    for (const EngineGeneralAviationRamp* ramp : SimulationEngine::EngineGeneralAviationRamps()) {
        _generalAviationRamps.push_back(std::make_unique<GeneralAviationRamp>(*ramp, _generalAviationInfo, _context));
        _generalAviationRampList.push_back(_generalAviationRamps.back().get());
    }
    for (const EngineFuelStation* station : SimulationEngine::EngineFuelStations()) _fuelStations.push_back(std::make_unique<FuelStation>(*station));
    for (const EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings())
        _caterings.push_back(std::make_unique<Catering>(*building));
    _genericRamps.clear();
    // Passenger ramps go in ahead of the general-aviation ones, so they win in FindRamp should two
    // ramps share a uid.
    for (const auto& ramp : _ramps) _genericRamps.push_back(ramp.get());
    for (const auto& ramp : _generalAviationRamps) _genericRamps.push_back(ramp.get());
    // Departures head for this runway, the same one the flow passes use. It is null on an airfield
    // without runways, and EnterTaxiway then refuses departures.
    Runway* first = _runways.empty() ? nullptr : _runways.front().get();
    for (const EngineTaxiway* taxiway : SimulationEngine::EngineTaxiways())
        _taxiways.push_back(std::make_unique<Taxiway>(*taxiway, _genericRamps, first, _context));
}

void Airport::InitAircraftFlowGenerator(const AircraftSpeedInfo* speedInfo) {
    _aircraftFlowGenerator = std::make_unique<AircraftFlowGenerator>(_flightSchedule, speedInfo, _context);
}

void Airport::InitGeneralAviationAircraftFlowGenerator(const GeneralAviationInfo* generalAviationInfo, const AircraftSpeedInfo* speedInfo) {
    _generalAviationAircraftFlowGenerator =
        std::make_unique<GeneralAviationAircraftFlowGenerator>(_generalAviationRampList, generalAviationInfo, speedInfo, _context);
}

Runway* Airport::GetRunway(const std::string& uid) const {
    for (const auto& runway : _runways)
        if (runway->UID() == uid) return runway.get();
    return nullptr;
}

Taxiway* Airport::GetTaxiway(const std::string& uid) const {
    for (const auto& taxiway : _taxiways)
        if (taxiway->UID() == uid) return taxiway.get();
    return nullptr;
}

// Runways are searched first, so a uid shared with a taxiway yields the runway. Null when neither
// has it.
IElementWithSaturation* Airport::GetSaturationElement(const std::string& saveId) const {
    if (Runway* runway = GetRunway(saveId)) return runway;
    return GetTaxiway(saveId);
}

void Airport::ResetSensors() {
    for (const auto& runway : _runways) runway->ResetSensors();
    for (const auto& taxiway : _taxiways) taxiway->ResetSensors();
}

void Airport::ProcessAircraftFlowIn(int64_t previousTime, int64_t currentTime) {
    // The front() calls below need at least one runway and one taxiway, so this test has to stay
    // ahead of them.
    if (!CanRunFlowRules()) return;
    GenericAircraftFlow flow = _aircraftFlowGenerator->GetAircraftFlow(previousTime, currentTime);
    flow.AddFlow(_generalAviationAircraftFlowGenerator->GetAircraftFlow(previousTime, currentTime));
    // Each stage works on what the one before released in this same step, so an aircraft can
    // finish landing and begin taxiing without waiting for the next step.
    const GenericAircraftFlow landed = _runways.front()->ProcessFlowIn(previousTime, currentTime, flow);
    const GenericAircraftFlow arrived = _taxiways.front()->ProcessFlowIn(previousTime, currentTime, landed);
    for (GenericRamp* ramp : _genericRamps) ramp->ProcessFlowIn(previousTime, currentTime, arrived);
}

GenericAircraftFlow Airport::ProcessAircraftFlowOut(int64_t previousTime, int64_t currentTime) {
    if (!CanRunFlowRules()) return {};
    GenericAircraftFlow out;
    // Ramps are the source of departures, so they are handed an empty flow.
    for (GenericRamp* ramp : _genericRamps) out.AddFlow(ramp->ProcessFlowOut(previousTime, currentTime, {}));
    const GenericAircraftFlow atRunway = _taxiways.front()->ProcessFlowOut(previousTime, currentTime, out);
    // The result holds the aircraft whose take-off ended in this step, each with its finish time.
    return _runways.front()->ProcessFlowOut(previousTime, currentTime, atRunway);
}

GenericAircraftFlow Airport::ProcessAircraftFlow(int64_t previousTime, int64_t currentTime) {
    // Inbound goes first because it also ends parkings: an aircraft whose stay ends now is picked
    // up by the outbound pass of the same step. In the reverse order it would wait a step longer.
    ProcessAircraftFlowIn(previousTime, currentTime);
    return ProcessAircraftFlowOut(previousTime, currentTime);
}

}  // namespace airport::AircraftFlowSimulator
