/*
 * Turns a contract's flights into table rows, orders them and filters them by outcome. The Add
 * methods describe their rows with small initializers passed to CreateRow, which numbers the row,
 * sets the contract and appends it to rows_. OrderedRows then sorts pointers to those rows by
 * GetRowOrder, so the order of the Add calls matters just for ties. The filters work on such
 * pointers and read the outcome from the saved performance, where an unreadable status counts as
 * no outcome.
 */
#include "game/screens/contracts/TrackRecordTable.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/Debug.h"
#include "game/data/config/Service.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/Utils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/PAXFlight.h"

namespace airport {
namespace {

// A row whose status names no member reads as neither broken nor cancelled (reported once a row).
bool Safely(const FlightPerformanceRow& row, bool (FlightPerformanceRow::*test)() const) {
    // Taking the test as a member pointer lets the break and the cancelled check share this
    // handler. Just std::invalid_argument is turned into false; other exceptions pass through.
    try {
        return (row.*test)();
    } catch (const std::invalid_argument& error) {
        engine::Debug::LogError(std::string("[TrackRecord] Flight ") + row.FlightId() + " has an unreadable completion status: " + error.what());
        return false;
    }
}

}  // namespace

// The keys of all states share one ascending scale. A row whose flight pointer is null gets 0 and
// so sorts ahead of rows with positive keys.
int32_t TrackRecordTableRowData::GetRowOrder() const {
    switch (flightState) {
        case ContractFlightState::Cancelled:
        case ContractFlightState::Past: return pastFlight ? pastFlight->FlightNumber() : 0;
        case ContractFlightState::Unplanned:
        case ContractFlightState::Error: return forcedPriority;
        case ContractFlightState::Current: return currentFlight && currentFlight->Flight() ? currentFlight->Flight()->GetFlightNumberInContract() : 0;
        case ContractFlightState::Planned: return plannedFlight ? plannedFlight->GetFlightNumberInContract() : 0;
    }
    return 0;
}

TrackRecordTableRowData& TrackRecordTableRows::CreateRow(const std::function<void(TrackRecordTableRowData&)>& init) {
    TrackRecordTableRowData row;
    // Counts from 0 in the order of creation; the place in the table comes from GetRowOrder
    // instead.
    row.flightNumber = nextRowNumber_++;
    if (init) init(row);
    // The table's own contract replaces whatever the initializer set.
    row.contractInfo = contractInfo_;
    row.contract = contract_;
    rows_.push_back(std::move(row));
    // The reference holds only until the next CreateRow, since growing the vector can move its
    // rows.
    return rows_.back();
}

void TrackRecordTableRows::AddPastFlights(const std::vector<const FlightPerformanceRow*>& pastRows) {
    const FlightPerformanceRow* breakRecord = nullptr;
    for (const FlightPerformanceRow* row : pastRows)
        if (row && Safely(*row, &FlightPerformanceRow::IsBreak)) {
            breakRecord = row;
            break;
        }
    if (breakRecord) {
        const std::string breakdown = Lingwell::LocalizedString::FromKey("Menus/TrackRecord/Details/Breakdown")
                                          .Replace("#PENALTY", Utils::DisplayDollarValue(breakRecord->ContractBreakPenalty(), AbbreviationMode::None))
                                          .ToString();
        // Capturing the local text by reference works because CreateRow runs the initializer
        // before it returns.
        CreateRow([&breakdown](TrackRecordTableRowData& row) {
            row.error = breakdown;
            row.forcedPriority = kBreakdownPriority;
            row.flightState = ContractFlightState::Error;
        });
        if (breakRecord->ContractBreakCancelledFlights() > 0) {
            const std::string cancelled = Lingwell::LocalizedString::FromKey("Menus/TrackRecord/Details/FlightsCancelled")
                                              .Replace("#FLIGHTS", std::to_string(breakRecord->ContractBreakCancelledFlights()))
                                              .ToString();
            CreateRow([&cancelled](TrackRecordTableRowData& row) {
                row.error = cancelled;
                // One above kBreakdownPriority and the largest int32_t, so this row ends the table
                // with the breakdown just before it.
                row.forcedPriority = kCancelledFlightsPriority;
                row.flightState = ContractFlightState::Error;
            });
        }
    }
    // The break record gets its ordinary row here too, besides the error rows above.
    for (const FlightPerformanceRow* past : pastRows) {
        if (!past) continue;
        CreateRow([past](TrackRecordTableRowData& row) {
            row.pastFlight = past;
            // An unreadable status makes Safely return false, so such a flight is shown as Past.
            row.flightState = Safely(*past, &FlightPerformanceRow::IsCancelled) ? ContractFlightState::Cancelled : ContractFlightState::Past;
        });
    }
}

void TrackRecordTableRows::AddCurrentFlights(const std::vector<EngineAircraft*>& aircraftOfTheContract) {
    for (EngineAircraft* aircraft : aircraftOfTheContract) {
        if (!aircraft) continue;
        CreateRow([aircraft](TrackRecordTableRowData& row) {
            row.flightState = ContractFlightState::Current;
            row.currentFlight = aircraft;
            if (aircraft->Flight()) row.contract = PlayerContractData::GetContractSaveById(aircraft->Flight()->GetContractId());
        });
    }
}

void TrackRecordTableRows::AddPlannedFlights(const std::vector<PAXFlight*>& plannedFlights) {
    // Looks at the front element alone: the caller has to pass the list sorted by landing, and a
    // null there gives no row.
    if (plannedFlights.empty() || !plannedFlights.front()) return;
    PAXFlight* first = plannedFlights.front();
    CreateRow([first](TrackRecordTableRowData& row) {
        row.flightState = ContractFlightState::Planned;
        row.plannedFlight = first;
    });
}

void TrackRecordTableRows::AddUnplannedFlights(int32_t totalFlightCount, int32_t remainingFlights) {
    if (remainingFlights <= 0) return;
    CreateRow([totalFlightCount, remainingFlights](TrackRecordTableRowData& row) {
        row.flightState = ContractFlightState::Unplanned;
        // One row stands for all the unplanned flights, placed at the first free number: with 10
        // in total and 4 remaining the key is 10 - 4 + 1 = 7, right after flights 1 to 6.
        row.forcedPriority = totalFlightCount - remainingFlights + 1;
    });
}

std::vector<const Service*> TrackRecordTableRows::GetContractServices(const std::vector<const Service*>& services) const {
    std::vector<const Service*> kept;
    // Without contract info no service is known to be needed, so the result is empty.
    if (!contractInfo_) return kept;
    const std::vector<std::string>& needed = contractInfo_->NecessaryServicesIds();
    for (const Service* service : services)
        if (service && std::find(needed.begin(), needed.end(), service->Id()) != needed.end()) kept.push_back(service);
    return kept;
}

// The pointers lead into rows_: adding a row or rebuilding the table can invalidate them, so they
// have to be fetched again after either.
std::vector<const TrackRecordTableRowData*> TrackRecordTableRows::OrderedRows() const {
    std::vector<const TrackRecordTableRowData*> ordered;
    for (const TrackRecordTableRowData& row : rows_) ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->GetRowOrder() < b->GetRowOrder(); });
    return ordered;
}

namespace {

// A flown flight's outcome; none for the rows without one.
std::optional<FlightCompletionStatus> Outcome(const TrackRecordTableRowData& row) {
    const bool flown = row.flightState == ContractFlightState::Past || row.flightState == ContractFlightState::Cancelled;
    if (!flown || !row.pastFlight) return std::nullopt;
    try {
        return row.pastFlight->CompletionStatus();
    } catch (const std::invalid_argument&) {
        // Reported when the row was made; no outcome filter keeps it.
        return std::nullopt;
    }
}

}  // namespace

bool TrackRecordFilters::Keeps(Index filter, const TrackRecordTableRowData& row) {
    switch (filter) {
        case All:
        case Count: return true;
        case Success: {
            const auto s = Outcome(row);
            // An empty optional equals no status, so rows without an outcome fail this and the
            // comparisons below.
            return s == FlightCompletionStatus::Perfect || s == FlightCompletionStatus::Good;
        }
        case Neutral: return Outcome(row) == FlightCompletionStatus::Warning;
        case Failure: {
            // Error rows carry no performance and would have no outcome, so they are let through
            // before it is asked for.
            if (row.flightState == ContractFlightState::Error) return true;
            const auto s = Outcome(row);
            return s == FlightCompletionStatus::Danger || s == FlightCompletionStatus::Break || s == FlightCompletionStatus::Cancelled ||
                   s == FlightCompletionStatus::CancelledAndBreak;
        }
    }
    return true;
}

std::vector<const TrackRecordTableRowData*> TrackRecordFilters::Apply(size_t filter, const std::vector<const TrackRecordTableRowData*>& rows) {
    // Checked before the cast, so Keeps sees just the four real filters; Count itself, 4, already
    // returns the whole list.
    if (filter >= Count) return rows;
    std::vector<const TrackRecordTableRowData*> kept;
    for (const TrackRecordTableRowData* row : rows)
        if (row && Keeps(static_cast<Index>(filter), *row)) kept.push_back(row);
    return kept;
}

}  // namespace airport
