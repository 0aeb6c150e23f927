#pragma once
// What one offline replay earned, paid, completed and broke, and the rows it queued for the batch
// save: while a replay runs nothing writes to the save directly, the writers queue here instead.
// The result holds the writers' own objects (shared), so a row changed after it was queued is
// written in its latest state; it owns only its lists.
//
// Keyed queues add or replace: the first entry with the same key is replaced in place, else the
// row is appended. Plain queues append without checking for duplicates.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/history/HistoryRecord.h"
#include "game/save/rows/FinancialOperationRow.h"

namespace airport {

class IFlight;
class PlayerContractRow;
class ContractObjectiveRow;
class AirlineObjectiveRow;
class PlayerAirlineRow;
class MissionRow;
class ContractDelayRow;
class FlightPerformanceRow;
class FlightPerformanceObjectiveCompletionRow;
class FlightPerformanceServiceSatisfactionRow;
class FlightPerformancePaxThoughtRow;
class FlightPerformancePaxSpendingRow;
class FlightPerformancePaxNeedsRow;

template <class Key, class Row>
class KeyedWriteQueue {
public:
    void AddOrReplace(const Key& key, std::shared_ptr<Row> row) {
        for (auto& entry : entries_)
            if (entry.first == key) {
                entry.second = std::move(row);
                return;
            }
        entries_.emplace_back(key, std::move(row));
    }
    const std::vector<std::pair<Key, std::shared_ptr<Row>>>& Entries() const { return entries_; }
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<std::pair<Key, std::shared_ptr<Row>>> entries_;
};

class SimulationResult {
public:
    using IdPair = std::pair<std::string, std::string>;

    // Real seconds the duration limit still left; a negative value is kept as 0.
    explicit SimulationResult(int64_t remainingSimulationTimeIrl)
        : _remainingTimeIRL(remainingSimulationTimeIrl < 0 ? 0 : remainingSimulationTimeIrl) {}

    int64_t RemainingTimeIRL() const { return _remainingTimeIRL; }

    bool SimulationStoppedEarly = false;
    int64_t Income = 0;
    int64_t Loss = 0;
    int32_t ContractsSucceeded = 0;
    int32_t ContractsBroken = 0;
    int32_t CommercialFlightsLandingCount = 0;
    int32_t GAFlightFlightsLandingCount = 0;

    // The ledger rows the replay's bookings queued (CurrencyManager, offline), in booking order;
    // their balances changed in memory and are written with them by the batch save.
    std::vector<FinancialOperationRow> NewFinancialOperations;
    std::vector<HistoryRecord> NewHistoryRecords;
    std::vector<IFlight*> FlightsToAdd;
    std::vector<IFlight*> FlightsToUpdate;
    std::vector<IFlight*> FlightsToDelete;
    std::vector<std::shared_ptr<ContractDelayRow>> DelaysToInsert;
    std::vector<std::shared_ptr<FlightPerformanceRow>> FlightPerformancesToInsert;
    std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>> FlightPerformanceObjectivesToInsert;
    std::vector<std::shared_ptr<FlightPerformanceServiceSatisfactionRow>> FlightPerformanceServiceSatisfactionsToInsert;
    std::vector<std::shared_ptr<FlightPerformancePaxThoughtRow>> FlightPerformancePaxThoughtsToInsert;
    std::vector<std::shared_ptr<FlightPerformancePaxSpendingRow>> FlightPerformancePaxSpendingsToInsert;
    std::vector<std::shared_ptr<FlightPerformancePaxNeedsRow>> FlightPerformancePaxNeedsToInsert;
    KeyedWriteQueue<std::string, PlayerContractRow> ContractsToUpdate;            // by contract id
    KeyedWriteQueue<IdPair, ContractObjectiveRow> ContractObjectivesToUpdate;     // by (contract id, objective id)
    KeyedWriteQueue<IdPair, AirlineObjectiveRow> AirlineObjectivesToUpdate;       // by (airline id, objective id)
    KeyedWriteQueue<std::string, PlayerAirlineRow> PlayerAirlinesToUpdate;        // by airline id
    KeyedWriteQueue<std::string, MissionRow> MissionsToUpdate;                    // by mission configuration id

    // Room for that many more queued flight updates and financial operations, so that a long
    // replay does not grow its lists step by step.
    void Reserve(size_t flightUpdates, size_t financialOperations);

    // Empties every list; the counters and totals stay for the offline-progress popup.
    void Reset();
    std::string ToString() const;

private:
    int64_t _remainingTimeIRL = 0;
};

}  // namespace airport
