#pragma once
// The rows of a contract's track-record table: one per past or cancelled flight, per flight in
// progress, the next planned flight, the first flight still to plan, and after them the
// contract's breakdown and the flights its break cancelled. Each row is made by the table's row
// creation with a small initializer; the table then sets its own contract on it and orders the
// rows by their order key. The filter group's first filter keeps every row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace airport {

class ContractInfo;
class EngineAircraft;
class FlightPerformanceRow;
class PAXFlight;
class PlayerContractRow;
class Service;

enum class ContractFlightState { Current = 0, Cancelled = 1, Planned = 2, Unplanned = 3, Past = 4, Error = 5 };

struct TrackRecordTableRowData {
    int32_t flightNumber = 0;
    ContractFlightState flightState = ContractFlightState::Past;
    PlayerContractRow* contract = nullptr;
    const ContractInfo* contractInfo = nullptr;
    const FlightPerformanceRow* pastFlight = nullptr;
    EngineAircraft* currentFlight = nullptr;
    PAXFlight* plannedFlight = nullptr;
    std::string error;
    int32_t forcedPriority = 0;

    // Past and cancelled rows: the performance row's flight number; unplanned and error rows:
    // forcedPriority; current and planned rows: their flight's number in the contract.
    int32_t GetRowOrder() const;
};

// The least of the generic table: the row creation, the row initializers and the order.
class TrackRecordTable {
public:
    static constexpr int32_t kBreakdownPriority = 2147483646;
    static constexpr int32_t kCancelledFlightsPriority = 2147483647;

    TrackRecordTable(PlayerContractRow* contract, const ContractInfo* contractInfo) : contract_(contract), contractInfo_(contractInfo) {}

    TrackRecordTableRowData& CreateRow(const std::function<void(TrackRecordTableRowData&)>& init);
    // The breakdown row and the cancelled-flights row when the rows hold a break record (its first
    // one), then one row per past row.
    void AddPastFlights(const std::vector<const FlightPerformanceRow*>& pastRows);
    void AddCurrentFlights(const std::vector<EngineAircraft*>& aircraftOfTheContract);
    void AddPlannedFlights(const std::vector<PAXFlight*>& plannedFlights);
    void AddUnplannedFlights(int32_t totalFlightCount, int32_t remainingFlights);
    // The services of the list that the contract needs.
    std::vector<const Service*> GetContractServices(const std::vector<const Service*>& services) const;

    const std::vector<TrackRecordTableRowData>& Rows() const { return rows_; }
    // The rows by their order key (ties in the order they were made).
    std::vector<const TrackRecordTableRowData*> OrderedRows() const;

private:
    PlayerContractRow* contract_;
    const ContractInfo* contractInfo_;
    std::vector<TrackRecordTableRowData> rows_;
    int32_t nextRowNumber_ = 0;
};

// The filters over a table's rows: the first keeps every row (error rows included); then the
// successful flights (perfect, good), the neutral ones (warning) and the failed ones (danger, a
// break, cancelled, and the contract's breakdown rows). A flight in progress, planned or still to
// plan has no outcome yet: only the first filter keeps it.
class TrackRecordFilterGroup {
public:
    enum FilterIndex : size_t { All = 0, Success = 1, Neutral = 2, Failure = 3 };
    using Filter = std::function<bool(const TrackRecordTableRowData&)>;
    void SetDelegates();
    const std::vector<Filter>& Filters() const { return filters_; }
    std::vector<const TrackRecordTableRowData*> Apply(size_t filter, const std::vector<const TrackRecordTableRowData*>& rows) const;

private:
    std::vector<Filter> filters_;
};

}  // namespace airport
