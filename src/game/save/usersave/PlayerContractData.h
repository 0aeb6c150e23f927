#pragma once
// The contracts the player has signed: every signed contract's record by contract id (ended ones
// included), and the completed and the cancelled ones filed again by id. A broken-down contract
// is filed in both. Signing writes the record; completing and cancelling write its flags, or
// queue it in the offline replay's result while the replay runs; before the save has loaded (the
// restore) nothing is written.
//
// The run-time contract objectives, the flight-performance rows built from an aircraft and the
// airport's average passenger satisfaction come with the objectives and the scoring.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class Airline;
class ContractInfo;
class DatabaseUserSave;
class EngineAircraft;
class FlightPerformanceRow;
class PAXFlight;
class PlayerContractRow;

class PlayerContractData {
public:
    using ContractRows = rx::ReactiveDictionary<std::string, std::shared_ptr<PlayerContractRow>>;

    static constexpr const char* AirlineContractBreakdownEvent = "airlines_contract_breakdown";
    static constexpr const char* kAlreadySignedSuffix = " is already signed!";
    static constexpr const char* kAlreadyCompletedSuffix = " was already completed!";
    static constexpr const char* kAlreadyCancelledSuffix = " was already deleted!";

    // Each contract filed as completed, and a signal when one completes without break-down and
    // without a cancelled flight.
    static rx::Subject<std::shared_ptr<PlayerContractRow>>& OnContractCompleted();
    static rx::Subject<rx::Unit>& OnContractCompletedWithoutIncident();

    static ContractRows& SignedContracts();
    static ContractRows& CompletedContracts();
    static ContractRows& CancelledContracts();

    static int32_t NewContractsAmount();
    static void SetNewContractsAmount(int32_t amount);
    static int32_t UnlockedPlanningSlotsAmount();
    static int32_t SignedContractsLimit();

    // The signed contract's record, or null when the id is not signed.
    static PlayerContractRow* GetContractSaveById(const std::string& contractId);
    static std::shared_ptr<PlayerContractRow> GetContractRowById(const std::string& contractId);

    // Signs the contract: a new InProgress record at the player's current relationship with its
    // airline, written to the save. False, with "Contract <id> is already signed!" logged and
    // nothing changed, when the id is signed already.
    static bool AddSignedContract(const ContractInfo& contract);
    // The airline's record counts the new contract (with the airline records; nothing until then).
    static void LogNewContract(const Airline* airline);
    // Files the record as completed (its Completed flag set), writes it (queued while the offline
    // replay runs; nothing before the save has loaded), publishes it and, when not failed and
    // without a cancelled flight, signals the completion without incident. A second completion of
    // the same id logs "Contract <id> was already completed!" and changes nothing.
    static void AddCompletedContract(const std::shared_ptr<PlayerContractRow>& row, bool failed);
    // Files the record as cancelled (Cancelled flag set) and writes it as AddCompletedContract does;
    // the record stays signed. A second cancellation logs "Contract <id> was already deleted!".
    static void AddCancelledContract(const std::shared_ptr<PlayerContractRow>& row);
    // The player deletes a signed contract: the record of its id cancelled, then the analytics
    // event "airlines_contract_breakdown". An id that is not signed is logged and ignored.
    static void AddCancelledContract(const ContractInfo& contract);

    // Signed contracts neither completed nor cancelled.
    static int32_t SignedActiveContractsAmount();
    // Those, plus the completed ones whose end date is after the time.
    static std::vector<std::shared_ptr<PlayerContractRow>> GetSignedActiveContractsAtDate(int64_t time);

    // Sets the count and writes it (column unlocked_planning_slots).
    static void SetUnlockedPlanningSlots(int32_t count);
    // Not written: the administrative building sets it.
    static void SetContractsToSignLimit(int32_t limit);

    // A new game: the starting planning slots (written) when none are unlocked, the starting
    // sign limit when none is set.
    static void Initialize(int32_t startingPlanningSlots, int32_t initialSignedContractLimit);
    // The same with the planning-slot settings' starting count and the contract settings'
    // initial limit (0 for a missing asset); the loader calls it for a new game.
    static void Initialize();
    // A saved game: the notification counts, then every saved record by id (each linked to its
    // contract in the registry; a record of an unknown contract is logged and skipped), then each
    // one filed: completed ones as completed, cancelled ones as cancelled (a broken-down contract,
    // both completed and cancelled, in both, as at run time). Nothing is written.
    static void Restore(DatabaseUserSave& userSave);
    // The end of the load: the sign limit (the administrative building's, else the initial one).
    static void FinalizeLoad(int32_t signedContractsLimit);
    // The same with the administrative building's limit now (the source below) or else the
    // contract settings' initial limit; the loader calls it at the end of either road.
    static void FinalizeLoad();
    // The first administrative building's sign limit now, none without a building: the
    // simulation holds the buildings, so the running game sets it before the save loads.
    static void SetAdministrativeBuildingSignLimitSource(std::function<std::optional<int32_t>()> source);

    // ---- Flight performances (the flight scoring's) ----
    // Each new flight-performance record, once its flight is scored or cancelled (also during the
    // offline replay), with its objective entries.
    static rx::Subject<std::shared_ptr<FlightPerformanceRow>>& OnNewFlightPerformance();
    // The airport's average passenger satisfaction, 0 to 1: over the player's airline records
    // with a scored flight, each record's average over its airline's satisfaction points weighted
    // by its flights; 0.5 before any. Kept at Initialize, at FinalizeLoad and after each new
    // flight performance (the airline record counts the flight before it is published).
    static const rx::IReadOnlyReactiveProperty<float>& AveragePaxSatisfaction();
    static void UpdateAveragePaxSatisfaction();
    // The record of a finished flight: times and delays, wear, passenger counts, satisfaction
    // averages, service values and earnings; status Incomplete. It reads the simulation, so it is
    // defined with it (simulation/FlightPerformanceRows.cpp): the simulation tier and above call it.
    static std::shared_ptr<FlightPerformanceRow> CreateFlightPerformanceSave(EngineAircraft& engineAircraft);
    // The record of a cancelled flight: ids, number in the contract, status Cancelled (defined there too).
    static std::shared_ptr<FlightPerformanceRow> CreateCancelledFlightPerformanceSave(const PAXFlight& cancelledFlight);
};

}  // namespace airport
