/*
 * Sorts one contract's flights into past, current and planned, from the open save and the running
 * simulation, and works out how many are still to plan. Of runs in stages: each one skips the
 * flight ids an earlier stage took, so their order decides where a flight is shown. FillRows then
 * passes the result to the table's row builder.
 */
#include "game/screens/contracts/TrackRecordHistory.h"

#include <algorithm>
#include <set>

#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/screens/contracts/TrackRecordTable.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {

std::vector<FlightPerformanceRow> TrackRecordHistory::OncePerFlight(std::vector<FlightPerformanceRow> rows) {
    std::set<std::string> seen;
    std::vector<FlightPerformanceRow> kept;
    kept.reserve(rows.size());
    // The set keeps its own copy of each id, so moving the row out afterwards leaves the duplicate
    // check intact.
    for (FlightPerformanceRow& row : rows)
        if (seen.insert(row.FlightId()).second) kept.push_back(std::move(row));
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.FlightNumber() < b.FlightNumber(); });
    return kept;
}

TrackRecordHistory TrackRecordHistory::Of(const PlayerContractRow& contract) {
    TrackRecordHistory history;
    const std::string& id = contract.ContractId();
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    int64_t savedFlights = 0;
    if (save) {
        history.past = OncePerFlight(save->ListFlightPerformancesByContractId(id, false));
        FlightFilter filter;
        filter.contractId = id;
        filter.types = FetchFlightsType::PAXFlights;
        savedFlights = save->CountFlightsFromSave(filter);
    }
    // Both loops below test against these ids, so a flight with a saved performance stays past
    // even while its aircraft is still listed.
    std::set<std::string> done;
    for (const FlightPerformanceRow& row : history.past) done.insert(row.FlightId());

    std::set<std::string> inProgress;
    for (IEngineAircraft* listed : SimulationEngine::EngineAircraftList()) {
        auto* aircraft = dynamic_cast<EngineAircraft*>(listed);
        PAXFlight* flight = aircraft ? aircraft->Flight() : nullptr;
        if (!flight || flight->GetContractId() != id || done.count(flight->FlightId())) continue;
        history.current.push_back(aircraft);
        inProgress.insert(flight->FlightId());
    }
    // Has to follow the aircraft loop, which fills inProgress; run earlier, it would list flights
    // already under way as planned too.
    for (IFlight* listed : SimulationEngine::Flights()) {
        auto* flight = dynamic_cast<PAXFlight*>(listed);
        if (!flight || flight->GetContractId() != id || flight->IsCancelled() || flight->IsFlown()) continue;
        if (done.count(flight->FlightId()) || inProgress.count(flight->FlightId())) continue;
        history.planned.push_back(flight);
    }
    // AddPlannedFlights makes a row of the front element alone, so the earliest landing has to
    // come first.
    std::stable_sort(history.planned.begin(), history.planned.end(),
                     [](const PAXFlight* a, const PAXFlight* b) { return a->TheoreticalLandingStartTime() < b->TheoreticalLandingStartTime(); });

    const ContractInfo* info = contract.Info();
    history.totalFlights = info ? info->GetTotalFlightCount() : 0;
    // The flights of the contract the planning wrote (flown, in progress, planned or cancelled);
    // without a save, the live ones.
    const int64_t known = save ? std::max<int64_t>(savedFlights, static_cast<int64_t>(history.past.size() + history.current.size() + history.planned.size()))
                               : static_cast<int64_t>(history.past.size() + history.current.size() + history.planned.size());
    const bool ended = contract.Completed() || contract.Cancelled();
    // With 10 flights in total, 6 counted in the save and 4 found in the three lists, known is 6
    // and 4 remain. Should known exceed the total, the floor of 0 keeps the result from going
    // negative.
    history.remainingFlights = ended ? 0 : static_cast<int32_t>(std::max<int64_t>(0, history.totalFlights - known));
    return history;
}

void TrackRecordHistory::FillRows(TrackRecordTableRows& rows) const {
    std::vector<const FlightPerformanceRow*> pastRows;
    pastRows.reserve(past.size());
    // Bound by reference: the address of a loop copy would dangle after the step.
    for (const FlightPerformanceRow& row : past) pastRows.push_back(&row);
    rows.AddPastFlights(pastRows);
    rows.AddCurrentFlights(current);
    rows.AddPlannedFlights(planned);
    rows.AddUnplannedFlights(totalFlights, remainingFlights);
}

}  // namespace airport
