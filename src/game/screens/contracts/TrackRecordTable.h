#pragma once
// The rows of a contract's track-record table: one per past or cancelled flight, per flight in
// progress, the next planned flight, the first flight still to plan, and after them the
// contract's breakdown and the flights its break cancelled. Each row is made by the table's row
// creation with a small initializer; the table then sets its own contract on it and orders the
// rows by their order key. The filter group's first filter keeps every row.
//
// TrackRecordTableRows builds the rows' data (no scene needed); TrackRecordTable is the generic
// table of the track-record window's tables, which makes one table row per data row through the
// table kit, in the rows' order.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/screens/kit/tables/Table.h"

namespace airport {

class ContractInfo;
class EngineAircraft;
class FlightPerformanceRow;
class PAXFlight;
class PlayerContractRow;
class Service;

enum class ContractFlightState { Current = 0, Cancelled = 1, Planned = 2, Unplanned = 3, Past = 4, Error = 5 };

struct TrackRecordTableRowData : TableRowData {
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

// The row creation, the row initializers and the order.
class TrackRecordTableRows {
public:
    static constexpr int32_t kBreakdownPriority = 2147483646;
    static constexpr int32_t kCancelledFlightsPriority = 2147483647;

    TrackRecordTableRows(PlayerContractRow* contract, const ContractInfo* contractInfo) : contract_(contract), contractInfo_(contractInfo) {}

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

// The filters' predicates, in the group's order: every row (error rows included); the successful
// flights (perfect, good); the neutral ones (warning); the failed ones (danger, a break,
// cancelled, and the contract's breakdown rows). A flight in progress, planned or still to plan
// has no outcome yet: only the first keeps it.
struct TrackRecordFilters {
    enum Index : size_t { All = 0, Success = 1, Neutral = 2, Failure = 3, Count = 4 };
    static bool Keeps(Index filter, const TrackRecordTableRowData& row);
    // The rows the filter keeps, in their order (an index past the last keeps every row).
    static std::vector<const TrackRecordTableRowData*> Apply(size_t filter, const std::vector<const TrackRecordTableRowData*>& rows);
};

// A track-record table's filter toggles: the first keeps every row, the next three the flights
// by outcome (TrackRecordFilters); a toggle beyond them keeps every row.
template <class T>
class TrackRecordFilterGroup : public TableFilterGroup<T> {
public:
    void SetDelegates() override {
        for (size_t i = 0; i < this->_filters.size(); ++i) {
            if (!this->_filters[i]) continue;
            if (i == TrackRecordFilters::All || i >= TrackRecordFilters::Count) {
                this->_filters[i]->SetFilterDelegate([](const T&) { return true; });
                continue;
            }
            const auto index = static_cast<TrackRecordFilters::Index>(i);
            this->_filters[i]->SetFilterDelegate([index](const T& row) { return TrackRecordFilters::Keeps(index, row); });
        }
    }
};

// The generic track-record table: the rows of its contract, built by the initializers above and
// made into table rows in their order (the row data type derives from TrackRecordTableRowData
// and is filled from each built row by MakeRowData). Its rows are made again at each Refresh.
template <class TRow, class TRowData, class THeader, class TColumn, class TFilterGroup>
class TrackRecordTable : public TableOf<TRow, TRowData, THeader, TColumn> {
public:
    using Base = TableOf<TRow, TRowData, THeader, TColumn>;
    using Base::CreateRow;

    void SetContract(PlayerContractRow* contract, const ContractInfo* contractInfo) {
        contract_ = contract;
        contractInfo_ = contractInfo;
        rows_ = TrackRecordTableRows(contract, contractInfo);
    }
    PlayerContractRow* Contract() const { return contract_; }

    // The row creation of the initializers (the contract id names the table's contract).
    TrackRecordTableRowData& CreateRow(const std::string& /*contractId*/, const std::function<void(TrackRecordTableRowData&)>& init) {
        return rows_.CreateRow(init);
    }
    void AddPastFlights(const std::vector<const FlightPerformanceRow*>& pastRows) { rows_.AddPastFlights(pastRows); }
    void AddCurrentFlights(const std::vector<EngineAircraft*>& aircraft) { rows_.AddCurrentFlights(aircraft); }
    void AddPlannedFlights(const std::vector<PAXFlight*>& planned) { rows_.AddPlannedFlights(planned); }
    void AddUnplannedFlights(int32_t totalFlightCount, int32_t remainingFlights) { rows_.AddUnplannedFlights(totalFlightCount, remainingFlights); }
    std::vector<const Service*> GetContractServices(const std::vector<const Service*>& services) const { return rows_.GetContractServices(services); }
    const TrackRecordTableRows& BuiltRows() const { return rows_; }

    TFilterGroup* FilterGroup() const { return static_cast<TFilterGroup*>(this->_filterGroup); }

    // Drops the table rows and the built ones (the contract stays).
    void Clear() override {
        this->RemoveAll();
        rows_ = TrackRecordTableRows(contract_, contractInfo_);
    }

protected:
    TrackRecordTableRows& MutableRows() { return rows_; }
    // Makes one table row per built row, in their order.
    void MakeTableRows() {
        this->RemoveAll();
        for (const TrackRecordTableRowData* built : rows_.OrderedRows()) {
            TRowData data = MakeRowData(*built);
            this->AddRow(data);
        }
    }
    virtual TRowData MakeRowData(const TrackRecordTableRowData& built) {
        TRowData data;
        static_cast<TrackRecordTableRowData&>(data) = built;
        return data;
    }

private:
    PlayerContractRow* contract_ = nullptr;
    const ContractInfo* contractInfo_ = nullptr;
    TrackRecordTableRows rows_{nullptr, nullptr};
};

}  // namespace airport
