/*
 * Keeps one ramp's list of passenger flights in step with the world's flight list, the scheduled
 * actions, the save and the listeners. Adding lists and schedules a batch, writes it, and tells
 * listeners once the write succeeded; a failed write is undone by Unplan. Removing runs through
 * the same places and tells listeners last. Moving a flight is a removal followed by an addition,
 * with the new times set in between. The remaining methods read the list to test a slot or to
 * merge other contracts' spans by time of day.
 */
#include "game/simulation/core/RampPlanning.h"

#include "rx/Subject.h"

#include <algorithm>
#include <map>
#include <memory>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/ContractType.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace {

constexpr int64_t kDay = 86400;

// The flights rebuilt from saved rows, kept for the run: aircraft, passengers and the result of an
// offline replay may still point at a flight after it left its planning.
std::vector<std::unique_ptr<PAXFlight>>& RebuiltFlights() {
    // Held through unique_ptr so that a flight's address stays the same when the vector grows;
    // plannings and the world list keep raw pointers to it.
    static std::vector<std::unique_ptr<PAXFlight>> flights;
    return flights;
}
// Clearing destroys the rebuilt flights, so raw pointers to them must not be used after a runtime
// reset.
const RuntimeReset kReset("simulation.RampPlanning", [] { RebuiltFlights().clear(); });

// Start of the day containing the time, rounding down below zero too: -1 gives -86400, and
// TimeOfDay(-1) is then 86399. Plain division would put -1 into day 0.
int64_t DayOf(int64_t time) { return (time >= 0 ? time : time - (kDay - 1)) / kDay * kDay; }
int64_t TimeOfDay(int64_t time) { return time - DayOf(time); }

// Takes out the first entry for the flight and does nothing when it is not listed.
void Unlist(std::vector<IFlight*>& world, const PAXFlight* flight) {
    const auto found = std::find(world.begin(), world.end(), static_cast<const IFlight*>(flight));
    if (found != world.end()) world.erase(found);
}

}  // namespace

RampPlanning::RampPlanning(const std::string& rampUid, const std::vector<FlightRow>& rows) {
    for (const FlightRow& row : rows) {
        if (!ContractManager::FindContract(row.ContractId())) {
            engine::Debug::LogWarning("[RampPlanning] Flight " + row.FlightId() + " names contract " + row.ContractId() +
                                      ", which is not restored: not planned");
            continue;
        }
        // The row is const and may name another ramp, so a copy gets this ramp's id before the
        // flight is built from it.
        FlightRow onThisRamp = row;
        onThisRamp._rampId = rampUid;
        RebuiltFlights().push_back(std::make_unique<PAXFlight>(onThisRamp));
        _flights.push_back(RebuiltFlights().back().get());
    }
    // FlightList() also raises the world's flight list version, so readers that compare versions
    // see that flights came in.
    std::vector<IFlight*>& world = SimulationEngine::FlightList();
    world.insert(world.end(), _flights.begin(), _flights.end());
}

namespace {
rx::Subject<PAXFlight*>& AddedFlights() {
    static rx::Subject<PAXFlight*> subject;
    return subject;
}
rx::Subject<PAXFlight*>& RemovedFlights() {
    static rx::Subject<PAXFlight*> subject;
    return subject;
}
void Tell(rx::Subject<PAXFlight*>& subject, PAXFlight* flight) {
    rx::Subject<PAXFlight*> keep = subject;
    keep.OnNext(flight);
}
}  // namespace

rx::Observable<PAXFlight*> RampPlanning::FlightAdded() { return AddedFlights(); }
rx::Observable<PAXFlight*> RampPlanning::FlightRemoved() { return RemovedFlights(); }

// Null entries are dropped first; an empty or all-null batch counts as success and writes nothing.
bool RampPlanning::AddNewFlightsToPlanning(const std::vector<PAXFlight*>& newFlights) {
    std::vector<PAXFlight*> added;
    for (PAXFlight* flight : newFlights)
        if (flight) added.push_back(flight);
    if (added.empty()) return true;
    _flights.insert(_flights.end(), added.begin(), added.end());
    std::vector<IFlight*>& world = SimulationEngine::FlightList();
    world.insert(world.end(), added.begin(), added.end());
    for (PAXFlight* flight : added) {
        AddFlightActions(*flight);
        // A flight coming from UpdatePlanningFlight was cancelled by its removal a moment ago.
        // With the flag left set, AddFlightActionsToGameEngine would pass it over.
        flight->SetIsCancelled(false);
    }
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    // With no open save there is nothing to write and the flights stay planned. Otherwise the
    // batch is written in one call, and a refusal undoes all of it.
    if (!save || save->AddFlights(added)) {
        // Told after the write, so a listener does not hear of a flight that is about to be
        // undone.
        for (PAXFlight* flight : added) Tell(AddedFlights(), flight);
        return true;
    }
    engine::Debug::LogError("[RampPlanning] The flights starting with " + added.front()->FlightId() +
                            " could not be written: not planned");
    Unplan(added);
    return false;
}

// Matches actions by flight id whatever their type, since both the passenger arrival and the
// landing were just scheduled. Listeners are not told, as they were not told of the addition
// either.
void RampPlanning::Unplan(const std::vector<PAXFlight*>& flights) {
    std::vector<IFlight*>& world = SimulationEngine::FlightList();
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    for (PAXFlight* flight : flights) {
        const auto found = std::find(_flights.begin(), _flights.end(), flight);
        if (found != _flights.end()) _flights.erase(found);
        Unlist(world, flight);
        if (!actions) continue;
        // Collected first and removed afterwards, because RemoveAction changes the list this loop
        // reads.
        std::vector<const GameEngineAction*> own;
        for (const auto& action : actions->Actions())
            if (action && action->ActionTypeId == flight->FlightId()) own.push_back(action.get());
        for (const GameEngineAction* action : own) actions->RemoveAction(action);
    }
}

void RampPlanning::UpdatePlanningFlight(const std::string& flightId, int64_t newStartTime) {
    const auto found = std::find_if(_flights.begin(), _flights.end(), [&flightId](const PAXFlight* f) { return f && f->FlightId() == flightId; });
    if (found == _flights.end()) {
        engine::Debug::LogError("Couldn't Find Flight with ID " + flightId + " in the Ramp's Flights List !");
        return;
    }
    // The pointer is copied out because the removal erases from _flights, which invalidates the
    // iterator.
    PAXFlight* flight = *found;
    // Runs before the times change, so the flight leaves the world, the queue and the save under
    // its old schedule.
    RemoveFlightFromPlanning(*flight);
    // The new schedule only: the flight's own start-time change would schedule a landing action
    // again, and planning it once more below would give it a second landing.
    flight->SetTheoreticalLandingStartTime(newStartTime);
    flight->UpdateTimes(newStartTime);
    AddNewFlightsToPlanning({flight});
    engine::Debug::Log("Updated planning flight for " + flightId);
}

// The membership test comes before any change, so a flight of another ramp leaves everything as it
// was.
void RampPlanning::RemoveFlightFromPlanning(PAXFlight& flight) {
    const auto found = std::find(_flights.begin(), _flights.end(), &flight);
    if (found == _flights.end()) {
        DebugUtils::ReportIssue(DuplicateFlightException(DebugUtils::CreateDebugMessage(kFlightNotFoundReason + flight.FlightId())));
        return;
    }
    FlightExtensions::CancelAndRemoveAssociatedPassengers(flight, false);
    Unlist(SimulationEngine::FlightList(), &flight);
    // The landing queue holds flight ids, not pointers; each entry equal to this id is dropped.
    auto& waiting = SimulationEngine::AircraftWaitingForLanding();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), flight.FlightId()), waiting.end());
    // Searched again instead of reusing the first iterator, which the calls in between are not
    // relied on to keep valid.
    _flights.erase(std::find(_flights.begin(), _flights.end(), &flight));
    // Its landing actions by their exact flight id: another ramp's flight id may begin with this one.
    if (GameEngineActionsManager* actions = GameEngineActionsManager::Current()) {
        std::vector<const GameEngineAction*> landings;
        for (const auto& action : actions->Actions())
            if (action && action->Type == ActionType::TriggerPaxAircraftLanding && action->ActionTypeId == flight.FlightId())
                landings.push_back(action.get());
        for (const GameEngineAction* action : landings) actions->RemoveAction(action);
    }
    // While a replay runs, the row is not deleted here: the flight is queued in the replay's
    // result. In normal play the open save deletes it at once.
    if (LightSimulation::SimulationIsRunning().Value()) {
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) result->FlightsToDelete.push_back(&flight);
    } else if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) {
        save->RemoveFlight(flight.FlightId());
    }
    engine::Debug::Log("Removed flight " + flight.FlightId() + " from Planning ! Remaining count : " + std::to_string(_flights.size()));
    // Last step, when the flight is already out of the lists, so a listener that reads the
    // planning sees it without the flight.
    Tell(RemovedFlights(), &flight);
}

// The flights are gathered first because each removal erases from _flights. With A1, B1, A2
// planned, contract A loses A2 and then A1.
void RampPlanning::RemoveContractFromPlanning(const std::string& contractId) {
    std::vector<PAXFlight*> ofContract;
    for (PAXFlight* flight : _flights)
        if (flight && flight->GetContractId() == contractId) ofContract.push_back(flight);
    for (auto it = ofContract.rbegin(); it != ofContract.rend(); ++it) RemoveFlightFromPlanning(**it);
}

void RampPlanning::AddFlightActionsToGameEngine() {
    const int64_t now = GameEngine::GetTime();
    // A cancelled flight (restored as such) gets neither its passengers nor its landing.
    for (PAXFlight* flight : _flights)
        if (flight && !flight->IsCancelled() && flight->TheoreticalLandingStartTime() >= now) AddFlightActions(*flight);
}

// With a flight planned from 1000 to 2000, a span 2000 to 3000 is free and 1999 to 3000 is taken.
// A flight of the same contract is passed over unless it lands exactly at startTime.
bool RampPlanning::PlanningSlotIsOccupied(int64_t startTime, int64_t endTime, const ContractInfo& newFlightContractInfo) const {
    for (const PAXFlight* flight : _flights) {
        if (!flight) continue;
        const int64_t landing = flight->TheoreticalLandingStartTime();
        const int64_t takeOffEnd = flight->TheoreticalTakeOffEndTime();
        if (flight->GetContractId() == newFlightContractInfo.Id() && landing != startTime) continue;
        if (startTime < takeOffEnd && endTime > landing) return true;
    }
    return false;
}

// Works in three passes: pick the candidates in the window, sort them by take-off time of day with
// the latest first, then sweep towards earlier hours and merge spans that meet. Dates play no part
// in the merging, but each span is keyed by the real landing time of its earliest flight.
std::vector<std::pair<int64_t, int64_t>> RampPlanning::GetFutureFlightsGhosts(int64_t currentPlanningDate,
                                                                              const ContractInfo& regularFlightContractInfo) const {
    const int64_t day = DayOf(currentPlanningDate);
    // The contract's period in days (its stored duration).
    const int64_t days = regularFlightContractInfo.RegularContractDurationInWeeks();
    // The end is exclusive and the planning day itself is left out: with day 0 and 7 days,
    // landings on days 1 to 6 count.
    const int64_t windowEnd = day + days * kDay;
    auto inWindow = [&](const PAXFlight* flight) {
        const int64_t landingDay = DayOf(flight->TheoreticalLandingStartTime());
        return landingDay > day && landingDay < windowEnd;
    };
    std::vector<const PAXFlight*> candidates;
    std::vector<std::string> seen;
    for (const PAXFlight* flight : _flights) {
        const ContractInfo* contract = flight ? flight->GetContractInfo() : nullptr;
        if (!contract || contract == &regularFlightContractInfo || contract->ContractType() != ContractType::Regular || !inWindow(flight))
            continue;
        // The first flight found in the window stands for its whole regular contract, since the
        // others would repeat the span.
        if (std::find(seen.begin(), seen.end(), contract->Id()) != seen.end()) continue;
        seen.push_back(contract->Id());
        candidates.push_back(flight);
    }
    // A regular contract that is also planned on the planning day itself is drawn there already.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const PAXFlight* kept) {
                                        return std::any_of(_flights.begin(), _flights.end(), [&](const PAXFlight* other) {
                                            return other && other->GetContractId() == kept->GetContractId() &&
                                                   DayOf(other->TheoreticalLandingStartTime()) == day;
                                        });
                                    }),
                     candidates.end());
    // Charters have no such reduction: each of their flights in the window becomes a candidate.
    for (const PAXFlight* flight : _flights) {
        const ContractInfo* contract = flight ? flight->GetContractInfo() : nullptr;
        if (contract && contract->ContractType() == ContractType::Charter && inWindow(flight)) candidates.push_back(flight);
    }
    // The sweep below relies on this order: no later candidate takes off after the anchor, so a
    // span can grow only towards earlier hours. Ties keep their planning order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const PAXFlight* a, const PAXFlight* b) {
        return TimeOfDay(a->TheoreticalTakeOffEndTime()) > TimeOfDay(b->TheoreticalTakeOffEndTime());
    });

    std::vector<std::pair<int64_t, int64_t>> ghosts;
    // The first span for a landing time stays; a later one with the same key is dropped even if
    // its length differs.
    auto add = [&ghosts](int64_t key, int64_t length) {
        for (const auto& ghost : ghosts)
            if (ghost.first == key) return;
        ghosts.emplace_back(key, length);
    };
    auto duration = [](const PAXFlight* f) { return f->TheoreticalTakeOffEndTime() - f->TheoreticalLandingStartTime(); };
    if (candidates.empty()) return ghosts;
    if (candidates.size() == 1) {
        add(candidates.front()->TheoreticalLandingStartTime(), duration(candidates.front()));
        return ghosts;
    }
    // The anchor is the earliest-landing flight of the span being built and length is that span's
    // total. Take A 10:00-12:00, B 09:00-11:00 and C 06:00-08:00. B overlaps A, so the length
    // becomes 3 h and B the anchor; C ends before 09:00, so B's landing is stored with 10800 s and
    // C starts a new span of 7200 s.
    const PAXFlight* anchor = candidates.front();
    int64_t length = duration(anchor);
    for (const PAXFlight* candidate : candidates) {
        const int64_t landing = TimeOfDay(candidate->TheoreticalLandingStartTime());
        const int64_t takeOffEnd = TimeOfDay(candidate->TheoreticalTakeOffEndTime());
        const int64_t anchorLanding = TimeOfDay(anchor->TheoreticalLandingStartTime());
        const int64_t anchorTakeOffEnd = TimeOfDay(anchor->TheoreticalTakeOffEndTime());
        if (landing == anchorLanding && takeOffEnd == anchorTakeOffEnd) continue;
        // Lies wholly inside the anchor's hours and adds nothing to the span.
        if (landing >= anchorLanding && takeOffEnd <= anchorTakeOffEnd) continue;
        // Strictly before, so a flight taking off just when the anchor lands is merged into the
        // span instead of starting a new one.
        if (landing < anchorLanding && takeOffEnd < anchorLanding) {
            add(anchor->TheoreticalLandingStartTime(), length);
            anchor = candidate;
            length = duration(candidate);
        } else if (landing < anchorLanding) {
            // Adds just the part before the anchor's landing; the rest is already counted.
            length += anchorLanding - landing;
            anchor = candidate;
        }
    }
    // The sweep stores a span when the next one begins, so the last one is still open here.
    add(anchor->TheoreticalLandingStartTime(), length);
    return ghosts;
}

void RampPlanning::AddFlightActions(PAXFlight& flight) {
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    // The flight stays in the lists without actions; the missing host is logged and the caller
    // does not learn of it.
    if (!actions) {
        engine::Debug::LogError("[RampPlanning] No simulation host: flight " + flight.FlightId() + " is planned without actions");
        return;
    }
    actions->AddStartPassengersArrivalAction(flight);
    actions->AddTriggerLandingAction(flight);
}

}  // namespace airport
