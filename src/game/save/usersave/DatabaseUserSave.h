#pragma once
// The saved game "UserSave.db": the one open connection through which the game reads and writes
// its save, the schema of a new file, the one write path and the saved dates.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "game/data/core/BuilderStatus.h"
#include "game/data/core/FinancialOperationId.h"
#include "rx/CompositeDisposable.h"
#include "rx/Observable.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/save/migrations/UpgradeScripts.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/EquipmentExpansionRow.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/rows/FlightRowSource.h"
#include "game/save/rows/UpgradeRow.h"
#include "game/save/rows/UsedFeatureRow.h"

namespace Ledgerwick {
class BatchInsert;
class Database;
class IQueryElement;
class AlterTable;
class InsertInto;
class Update;
}  // namespace Ledgerwick

namespace airport {

class BatchTransactionScope;
class PlayerInventory;

class BoardingDeskRow;
class BuildableRow;
class ChristmasCalendarRewardRow;
class HistoryRecordRow;
class MissionRow;
class NotificationsRow;
class PaxRow;
class PlayerProgressRow;
class RewardRow;
class ShopRow;
class StoreEventRow;
class TemporaryWorkerRow;
class VehicleRow;
class WorkersRow;
class FuelOrderRow;
class FinancialOperation;
class EquipmentRow;
class HistoryRecord;
class IBuildable;
class IEquipment;

// The values a new save starts with, as the game holds them when the save is created. Dates are
// Unix seconds already converted by the game's shared conversion (1980-01-01 for unset dates).
struct NewSaveValues {
    // An unset date through the shared conversion: 1980-01-01 00:00 taken as local time.
    static int64_t DefaultDateTimestamp();

    // The values as the game holds them now: the game engine's start date (taken from the loaded
    // content when an engine exists) and every registered currency at its balance. The other
    // holders are not built yet, so their fields keep the defaults below until they fill them:
    // the contract generator and the mission manager their dates, the player configuration its default
    // satisfaction, the builder, player data and contract data their counts and feature rows.
    static NewSaveValues FromGame();

    int64_t gameStartDate = DefaultDateTimestamp();                // GameEngine.GameStartOriginalDate
    int64_t nextContractsGenDate = DefaultDateTimestamp();         // contract generator
    int64_t lastDailyMissionRefreshTime = DefaultDateTimestamp();  // mission manager
    std::vector<CurrencyRow> currencies;                     // currency manager, as each saves itself
    float defaultSatisfaction = 0;                           // Player.DefaultSatisfaction, a 32-bit float
    int32_t additionalWorkersInside = 0;
    int32_t additionalWorkersOutside = 0;
    int64_t totalPaxCount = 0;
    int64_t boardedPaxCount = 0;
    int64_t theoreticalBoardedPaxCount = 0;
    int32_t newContractsAmount = 0;
    int32_t unlockedPlanningSlotsAmount = 0;
    std::vector<UsedFeatureRow> featureRows;
};

// Where the save reads the game date from; the game engine installs it. Without one the date
// refresh writes nothing (there is no game date to write).
struct GameTimeSource {
    std::function<int64_t()> getTime;       // GameEngine.GetTime, Unix seconds of the game date
    std::function<bool()> skippingTime;     // GameEngine.SkippingTime
};

class AirlineObjectiveRow;
class ContractDelayRow;
class ContractObjectiveRow;
class FlightPerformanceObjectiveCompletionRow;
class FlightPerformancePaxNeedsRow;
class FlightPerformancePaxSpendingRow;
class FlightPerformancePaxThoughtRow;
class FlightPerformanceRow;
class FlightPerformanceServiceSatisfactionRow;
class PlayerContractRow;
// The player's airline records (AirlineTables.cpp).
class AirlinePassRewardRow;
class PlayerAirlineRow;
// The loader's contract and flight tables (ContractTables.cpp).
class ContractInfoRow;
class ContractInfo;
class WearValueRow;
class CurrentFlightStateRow;
struct FlightFilter;
struct FlightRow;

class DatabaseUserSave {
public:
    static constexpr int DefaultId = 1;
    static constexpr int MaxNumberOfObjectives = 3;
    static constexpr const char* RowIdColumn = "rowid";

    static constexpr const char* DateTable = "date";
    static constexpr const char* GameDateColumn = "game_date";
    static constexpr const char* IrlDateColumn = "irl_date";
    static constexpr const char* NextContractRefreshDateColumn = "next_contract_refresh_date";
    static constexpr const char* LastDailyMissionRefreshColumn = "last_daily_mission_refresh";
    static constexpr const char* FinancialOperationsArchivingMonthColumn = "financial_operations_archiving_month";
    // The last game day (game seconds / 86400) whose daily costs and rents are booked.
    static constexpr const char* DailyProcessingDayColumn = "daily_processing_day";
    static constexpr const char* CurrencyTable = "currency";
    static constexpr const char* ExperienceRowId = "experience";
    static constexpr const char* GlobalUpgradeTable = "global_upgrade";
    static constexpr const char* CheckInDeskTable = "checkin_desk";
    static constexpr const char* SecurityGateTable = "security_gate";
    static constexpr const char* PoliceControlTable = "police_control";
    static constexpr const char* GeneralAviationRampTable = "general_aviation_ramp";
    static constexpr const char* TaxiwayTable = "taxiway";
    static constexpr const char* RunwayTable = "runway";
    static constexpr const char* DecorationTable = "decoration";
    static constexpr const char* SeatPackageTable = "seat_package";
    static constexpr const char* PAXServiceTable = "pax_service";
    static constexpr const char* ATCTable = "atc";
    static constexpr const char* AdministrativeBuildingTable = "administrative_building";
    static constexpr const char* PlaneHangarTable = "plane_hangar";
    static constexpr const char* WorksiteTable = "worksite";
    static constexpr const char* BoardingDeskTable = "boarding_desk";
    static constexpr const char* RampTable = "ramp";
    static constexpr const char* ShopTable = "shop";
    static constexpr const char* FuelStationTable = "fuel_station";
    static constexpr const char* FuelDepotTable = "fuel_depot";
    static constexpr const char* CateringBuildingTable = "catering_building";
    static constexpr const char* VehicleDepotTable = "vehicle_depot";
    static constexpr const char* InspectionBuildingTable = "inspection_building";
    static constexpr const char* EquipmentUpgradeTable = "equipment_upgrade";
    static constexpr const char* EquipmentExpansionTable = "equipment_expansion";
    static constexpr const char* VehicleTable = "vehicle";
    static constexpr const char* PlayerContractTable = "player_contract";
    static constexpr const char* ContractInfoTable = "contract";
    static constexpr const char* ContractDelayTable = "delay";
    static constexpr const char* ContractWearValueTable = "wear_value";
    static constexpr const char* ContractPrerequisiteTable = "contract_prerequisite";
    static constexpr const char* ContractServiceTable = "contract_service";
    static constexpr const char* ContractObjectiveTable = "contract_objective";
    static constexpr const char* FlightTable = "flight";
    static constexpr const char* SatisfactionTable = "satisfaction";
    static constexpr const char* PlayerAirlineTable = "player_airline";
    static constexpr const char* PlayerContractObjectiveTable = "player_contract_objective";
    static constexpr const char* AirlineUnlockObjectiveTable = "airline_unlock_objective";
    static constexpr const char* FlightPerformanceTable = "flight_performance";
    static constexpr const char* FlightPerformanceObjectiveCompletionTable = "flight_performance_objective_completion";
    static constexpr const char* FlightPerformanceServiceSatisfactionTable = "flight_performance_service_satisfaction";
    static constexpr const char* FlightPerformancePaxThoughtTable = "flight_performance_pax_thought";
    static constexpr const char* FlightPerformancePaxSpendingTable = "flight_performance_pax_spending";
    static constexpr const char* FlightPerformancePaxNeedsTable = "flight_performance_pax_needs";
    static constexpr const char* FunnelTable = "funnel";
    static constexpr const char* HistoryTable = "history";
    static constexpr const char* FinancialOperationTable = "financial_operation";
    static constexpr const char* CurrentFlightTable = "current_flight";
    static constexpr const char* ActiveMissionTable = "active_mission";
    static constexpr const char* CompletedMissionTable = "completed_mission";
    static constexpr const char* FuelOrderTable = "fuel_order";
    static constexpr const char* WorkersTable = "workers";
    static constexpr const char* TemporaryWorkersTable = "temporary_workers";
    static constexpr const char* PaxTable = "pax";
    static constexpr const char* NotificationsTable = "notifications";
    static constexpr const char* UsedFeatureTable = "used_feature";
    static constexpr const char* DailyIncomeTable = "daily_income";
    static constexpr const char* RewardTable = "reward";
    static constexpr const char* UpgradesDoneTable = "upgrades_done";
    static constexpr const char* StoreHistoryTable = "store_history";
    static constexpr const char* AirlinePassRewardTable = "airline_pass_reward";
    static constexpr const char* TotalsTable = "totals";
    static constexpr const char* SkipTimeTable = "skip_time";
    static constexpr const char* DailyRewardsTable = "daily_rewards";
    static constexpr const char* ChristmasCalendarTable = "christmas_calendar";

    struct BuildableTableInfo {
        std::string tableName;
        std::string rowType;  // name of the row class
    };

    // Opens the file with foreign keys on, creating it (user version 0) when it is missing. An
    // existing file's header, user version and journal mode are not written. Fails with the
    // database's error when the file cannot be opened as a database.
    explicit DatabaseUserSave(const std::string& path);
    // Opens the existing file at path; createdByThisRun tells that this run has just built it
    // (elsewhere, then moved it to path), so that it counts as created when opened.
    DatabaseUserSave(const std::string& path, bool createdByThisRun);
    ~DatabaseUserSave();
    DatabaseUserSave(const DatabaseUserSave&) = delete;
    DatabaseUserSave& operator=(const DatabaseUserSave&) = delete;

    Ledgerwick::Database& Database() const { return *database_; }
    const std::string& Path() const { return path_; }
    // The file moved to path by `move` (Ledgerwick::Database::MoveFile), the save open on it again.
    void MoveFileTo(const std::string& path, const std::function<void(const std::string& from, const std::string& to)>& move);
    bool Patching() const { return patching_; }
    void SetPatching(bool patching) { patching_ = patching; }
    bool IsDisposed() const { return disposed_; }
    // True when this open created the file (a new save), false for an existing one.
    bool CreatedWhenOpened() const { return createdWhenOpened_; }

    // Which table holds which kind of placed buildable, in map order.
    const std::vector<BuildableTableInfo>& BuildableTables() const { return buildableTableInfo_; }
    // The table of a row class by its name; std::out_of_range for another name.
    const std::string& BuildableTableName(const std::string& rowType) const;
    // One ALTER TABLE per buildable table, in map order (migrations add a column to all of them).
    std::vector<Ledgerwick::AlterTable> AlterAllBuildableTables() const;
    // The placed buildables of a kind (row types of BuildableKindRows.h), in table order, from the
    // table of their row type. Without includeStashed only the rows whose stashed flag is empty,
    // "False" or "false" (a stashed buildable stays in the inventory). FetchEquipments attaches to
    // each row its saved upgrades and expansions. Rows that cannot be read back are reported and
    // skipped, as ReadRows does. Defined in BuildableTableOperations.cpp for each row type.
    template <class TRow>
    std::vector<TRow> FetchBuildables(bool includeStashed);
    template <class TRow>
    std::vector<TRow> FetchEquipments(bool includeStashed);

    // "PRAGMA journal_mode = TRUNCATE" when enabled, "= OFF" when not.
    void SetJournalModeEnabled(bool enabled);
    void SetTempStoreSystem();

    // Creates every table of a new file with its initial rows, in one transaction: while the
    // connection keeps its rollback journal, the file afterwards holds either all 72 tables or
    // none. Throws the first failure after logging it.
    void Initialize(const NewSaveValues& values);

    // The one write path: logs a write that the offline simulation has not authorised (and still
    // runs it), refreshes the saved dates first (unless refreshEngineDate is false or Patching),
    // then runs the write. A failing write is logged with its SQL and reported as an issue; it is
    // never thrown. True when the write ran.
    bool TriggerUpdateRequest(const airport::rx::Observable<int>& write, bool refreshEngineDate = true);

    // The four ways a write request reaches the database. Standard is TriggerUpdateRequest with the
    // date refresh; StandardWithoutDateRefresh is the same without it (the replay warning stays);
    // StartedDirectly and RunAndWaitedFor skip both the warning and the refresh. Every form runs on
    // the calling thread, so the write has landed when the operation returns, and every form
    // reports a failure instead of throwing it.
    enum class WriteForm { Standard, StandardWithoutDateRefresh, StartedDirectly, RunAndWaitedFor };
    bool RunRequest(const Ledgerwick::IQueryElement& statement, WriteForm form);
    bool RunRequest(const Ledgerwick::BatchInsert& batch, WriteForm form);
    // Statements that belong together, in order, as one request in one transaction: they all land
    // or, when one fails, none does (ignorable inserts without rows are passed over).
    bool RunChain(const std::vector<const Ledgerwick::IQueryElement*>& statements, WriteForm form);
    // True for the 21 buildable tables and the four inventories: the only tables whose name an
    // operation takes as text. Another name is reported as an issue and the caller runs no SQL.
    bool CheckTableName(const std::string& tableName) const;
    bool TriggerUpdateRequest(const Ledgerwick::IQueryElement& statement, bool refreshEngineDate = true);
    // A batch of rows of one table through the same path: one prepared statement bound per row.
    bool TriggerUpdateRequest(const Ledgerwick::BatchInsert& batch, bool refreshEngineDate = true);

    // The one transaction of the end-of-replay batch save. Every write of the save between Begin
    // and Commit joins it, whoever requests it; the first write that fails meanwhile is kept
    // (its error text carries its SQL). Commit lands everything, or, after a failed write or a
    // failed commit, rolls everything back and gives false. Rollback undoes everything.
    void BeginBatchTransaction();
    bool BatchTransactionOpen() const { return batchTransaction_ != nullptr; }
    const std::optional<std::string>& BatchFailure() const { return batchFailure_; }
    bool CommitBatchTransaction();
    void RollbackBatchTransaction();

    // Writes that belong together, whoever requests them (a booking: a balance and its ledger row;
    // a day's costs with the record of the day booked; a take-off's charge with its flight's
    // mark), as one transaction: every write of the save that `writes` makes joins it, and groups
    // nest. The outermost group commits them all or, when one of its writes (or the commit)
    // failed, rolls all of them back, reports the failure once and reads the balances back from
    // the save, so that the game holds no money that the save does not; once a write of the group
    // has failed, its later writes do not run. Inside the batch save's transaction the writes are
    // part of the batch, whose failure a failed one is. An exception from `writes` rolls the
    // group back (the balances are read back too) and goes on to the caller. True when the writes
    // landed (or, inside the batch, nothing has failed so far).
    bool WriteTogether(const std::function<void()>& writes);
    bool WriteGroupOpen() const { return writeGroup_.has_value(); }

    // Writes grouped by frame. While on, the first write made outside any transaction opens the
    // frame's transaction, which every later write joins (a group or a chain as a savepoint in
    // it) until CommitFrameWrites: what a frame writes lands together, in one commit and one set
    // of syncs, instead of one each. A stop before the commit loses that frame's writes whole,
    // never a part of them. Off (the default), every write is its own transaction.
    void SetGroupWritesByFrame(bool group);
    bool GroupWritesByFrame() const { return groupWritesByFrame_; }
    // Commits the frame's transaction when one is open: the game calls it at the end of each
    // frame, and the save itself before what needs its writes on disk (the batch save, a move,
    // its close). False when the commit failed: its writes were undone, the balances read back
    // from the save and the failure reported.
    bool CommitFrameWrites();
    bool FrameWritesOpen() const { return frameTransaction_ != nullptr; }
    // The end of a frame: commits the frame's transaction once it is due, so that the frames of
    // one game minute land together (at the top speed a minute is many frames, each with a few
    // writes). Due when the game date is in another minute than at the transaction's first write,
    // when kGroupedWritesMaxRealTicks of real time have passed since (a stop loses at most that
    // much play whatever the speed), or when there is no game date. False when a commit failed.
    bool CommitFrameWritesIfDue();
    static constexpr int64_t kGroupedWritesMaxRealTicks = 10'000'000;  // one second, in 100 ns ticks

    // Writes the airport's global passenger satisfaction (a 32-bit float, written with its own
    // 7 significant digits) to the one row of "satisfaction", through the write path.
    bool UpdateSatisfaction(float globalSatisfaction);

    // Inserts or replaces the currency's row of "currency", through the write path.
    bool UpdateCurrency(const CurrencyRow& currency);
    // Inserts one ledger row into "financial_operation", through the write path.
    bool AddFinancialOperation(const FinancialOperationRow& operation);
    // Inserts the ledger rows into "financial_operation" in one batch; no rows, no write.
    bool AddFinancialOperations(const std::vector<FinancialOperationRow>& operations);
    // Inserts the row of each record into "history" (one batch); no records, no write.
    bool AddHistoryItem(const HistoryRecord& record);
    bool AddHistoryItems(const std::vector<HistoryRecord>& records);
    // Flight rows of table "flight" built by each flight's CreateFlightSave: AddFlights inserts
    // them, UpdateFlights inserts or replaces whole rows (one batch each; none, no write);
    // RemoveFlight deletes the row of that flight id.
    bool AddFlights(const std::vector<const FlightRowSource*>& flights);
    bool UpdateFlights(const std::vector<const FlightRowSource*>& flights);
    // The same for a list of the simulation's flights (any kind that is a FlightRowSource).
    template <class Flight>
    bool AddFlights(const std::vector<Flight*>& flights) {
        return AddFlights(std::vector<const FlightRowSource*>(flights.begin(), flights.end()));
    }
    template <class Flight>
    bool UpdateFlights(const std::vector<Flight*>& flights) {
        return UpdateFlights(std::vector<const FlightRowSource*>(flights.begin(), flights.end()));
    }
    bool RemoveFlight(const std::string& flightId);
    // One flight row's real landing start ("real_start_time"), real take-off end ("real_end_time")
    // or wears ("runway_wear", "taxiway_wear", "ramp_wear"), by flight id.
    bool UpdateRealStartTime(const FlightRowSource& flight);
    bool UpdateRealEndTime(const FlightRowSource& flight);
    bool UpdateWears(const FlightRowSource& flight);
    // Its passengers' charges mark ("pax_charged"), by flight id.
    bool UpdatePaxCharged(const FlightRowSource& flight);
    // For each simulation catering building whose meal stock changed since it was last written:
    // its "currrent_meals" in "catering_building" (by "buildable_uid"), through the write path, and
    // the building marked clean once written (a failed write leaves it dirty for the next try).
    // Nothing when none is dirty.
    void UpdateMealsForCateringBuildingsNeeded();
    // Sets "parking_slots_unlocked" of the vehicle depot's row of "vehicle_depot", through the write path.
    bool UpdateParkingSlotsUnlockedCount(const std::string& depotUid, int32_t parkingSlotsUnlocked);
    // Adds count to the flown commercial / general-aviation total of the one row of "totals".
    bool AddFlightsCommercialCount(int32_t count);
    bool AddFlightsGeneralAviationCount(int32_t count);
    // The mean of the runway, taxiway and ramp wear averages over the contract's saved flight
    // performances, with those a running offline simulation has queued; 0 when there are none.
    float GetAverageWearForFlightPerformanceByContractId(const std::string& contractId);
    // Sets one passenger total ("total_pax", "boarded_pax" or "theoretical_boarded_pax") of the one
    // row of "pax".
    bool UpdatePaxTotal(const std::string& column, int64_t total);
    // Inserts or replaces the row of every registered currency balance (one batch).
    bool UpdatePlayerCurrencies();

    // The equipment columns of a placed equipment's row in its kind's table, by "buildable_uid"
    // (DatabaseUserSaveEquipment.cpp). Each runs as one request through the write path.
    // Activation: "activation_game_date", "builder_status", "default_buildable", "closed",
    // "closed_date", "wear_percentage", "wear_resistance", "performance_ranking" and
    // "equipment_index" from the row, then the insert of the expansion rows when there are any.
    bool ActivateEquipment(const std::string& tableName, const EquipmentRow& row, const std::vector<EquipmentExpansionRow>& expansions);
    // "closed" and "closed_date" from the equipment's twin.
    bool UpdateIsBuildableClosed(const std::string& tableName, const IEquipment& equipment);
    // "performance_ranking" (text), "wear_percentage" and "wear_resistance" from the row.
    bool SavePerformanceRating(const std::string& tableName, const EquipmentRow& row);
    bool SaveCurrentWear(const std::string& tableName, const EquipmentRow& row);
    bool SaveWearResistance(const std::string& tableName, const EquipmentRow& row);
    // The stashed rows of one equipment table, oldest stash date first, each with its upgrade and
    // expansion rows attached. Defined in save/DatabaseUserSaveEquipment.h.
    template <class Row>
    std::vector<Row> FetchStashedEquipments(const std::string& tableName);
    // Every row of "equipment_upgrade" / "equipment_expansion", in insertion order.
    std::vector<EquipmentUpgradeRow> RequestEquipmentUpgradesFromSave();
    std::vector<EquipmentExpansionRow> RequestEquipmentExpansionsFromSave();

    // Inserts the rows into "equipment_upgrade" / "global_upgrade", through the write path; no rows, no write.
    bool AddEquipmentUpgrades(const std::vector<EquipmentUpgradeRow>& upgrades);
    bool AddGlobalUpgrades(const std::vector<UpgradeRow>& upgrades);
    // Every row of "global_upgrade", in insertion order.
    std::vector<UpgradeRow> RequestGlobalUpgradesFromSave();
    // Sets one flight's "flight_completion_status" text in "flight_performance", through the write path.
    bool SetFlightCompletionStatus(const std::string& flightId, const std::string& status);
    // Inserts one contract delay row into "delay", through the write path.
    bool SaveDelay(const ContractDelayRow& delay);
    // Writes a contract's end (relationship, relationship change, cancelled flights count, end
    // date, state) to its row of "player_contract", through the write path.
    bool SaveContractEnd(const PlayerContractRow& contract);

    // The offline replay's queued rows, each list inserted into its table in one batch (no rows,
    // no write; null entries are passed over).
    bool SaveDelays(const std::vector<std::shared_ptr<ContractDelayRow>>& delays);
    bool SaveFlightPerformances(const std::vector<std::shared_ptr<FlightPerformanceRow>>& rows);
    bool SaveFlightPerformanceObjectives(const std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>>& rows);
    bool SaveFlightPerformanceServiceSatisfactions(const std::vector<std::shared_ptr<FlightPerformanceServiceSatisfactionRow>>& rows);
    bool SaveFlightPerformancePaxThoughts(const std::vector<std::shared_ptr<FlightPerformancePaxThoughtRow>>& rows);
    bool SaveFlightPerformancePaxSpendings(const std::vector<std::shared_ptr<FlightPerformancePaxSpendingRow>>& rows);
    bool SaveFlightPerformancePaxNeeds(const std::vector<std::shared_ptr<FlightPerformancePaxNeedsRow>>& rows);
    // Inserts or replaces the player contract rows in one batch.
    bool UpdateContracts(const std::vector<std::shared_ptr<PlayerContractRow>>& contracts);
    // The progress and completed flag of one contract objective (by contract and objective id) or
    // airline-unlock objective (by airline and objective id).
    bool UpdateContractObjectiveProgress(const ContractObjectiveRow& row);
    bool UpdateAirlineObjectiveProgress(const AirlineObjectiveRow& row);

    // Every row the select gives, filled by the row mapping. A row holding a value that its class
    // cannot read back (an enumeration text that names no member, a number its field cannot hold)
    // is reported as an issue and skipped: a save can come from a cloud copy. A row class may add
    // its own checks: CheckStoredValues() throws, UnreadableReason() gives the reason.
    template <class Row>
    std::vector<Row> ReadRows(const Ledgerwick::IQueryElement& select) {
        std::vector<Row> rows;
        ForEachResultRow(select, [&rows](const Ledgerwick::DataReader& reader) {
            try {
                Row row = Ledgerwick::Helper::FromRow<Row>(reader);
                if constexpr (requires { row.CheckStoredValues(); }) row.CheckStoredValues();
                if constexpr (requires { row.UnreadableReason(); }) {
                    if (const auto reason = row.UnreadableReason()) throw std::invalid_argument(*reason);
                }
                rows.push_back(std::move(row));
            } catch (const std::exception& error) {
                ReportUnreadableRow(reader, error);
            }
        });
        return rows;
    }

    // The tables of placed buildables, one per kind, rows keyed by "buildable_uid". Each kind's
    // save hooks call these with its table name and a row built from the buildable at that moment.
    // Insert or replace of the row, then its upgrade rows when there are any. Defined in
    // save/DatabaseUserSaveBuildables.h (with FetchStashedBuildables).
    template <class Row>
    bool AddBuildable(const std::string& tableName, const Row& row, const std::vector<EquipmentUpgradeRow>& upgrades = {});
    // "activation_game_date", "builder_status" and "default_buildable" of the row's uid.
    bool ActivateBuildable(const std::string& tableName, const BuildableRow& row);
    // Position and rotation columns of the row's uid.
    bool MoveBuildable(const std::string& tableName, const BuildableRow& row);
    // Deletes the row of the row's uid.
    bool RemoveBuildable(const std::string& tableName, const BuildableRow& row);
    // "builder_status" (the member name) of the uid.
    bool SaveBuilderStatus(const std::string& tableName, const std::string& uid, BuilderStatus status);
    // Both construction columns (Unix seconds) of the row's uid, without refreshing the saved dates.
    bool SetConstructionTimes(const std::string& tableName, const BuildableRow& row);
    // "construction_irl_end_time" from the buildable's end time (Unix seconds).
    bool SetConstructionEndTime(const std::string& tableName, const IBuildable& buildable);
    // "skin_id" from the buildable's skin (NULL without one).
    bool UpdateSkin(const std::string& tableName, const IBuildable& buildable);
    // "stashed" ('True'/'False') and "stashed_date" (game seconds, as text) of the uid; each runs
    // before the call returns.
    bool SetStashed(const std::string& tableName, const std::string& uid, bool stashed);
    bool SetStashDate(const std::string& tableName, const std::string& uid, int64_t date);
    // The rows marked stashed ('True' or 'true'), oldest stash first.
    template <class Row>
    std::vector<Row> FetchStashedBuildables(const std::string& tableName);

    // Writes has_been_used of one feature of "used_feature", through the write path.
    bool SetHasBeenUsed(const std::string& featureId, bool hasBeenUsed);
    // Writes the pending fuel order's time_reduction, through the write path.
    bool UpdateCurrentOrderTimeReduction(int64_t timeReduction);

    // ---- Buildable tables (BuildableTableWrites.cpp) ----
    // The activation update of a buildable row, not run.
    static Ledgerwick::Update GetActivateBuildableOperation(const std::string& tableName, const BuildableRow& row);
    // Attaches to each row, in list order, its expansions and upgrades by uid (text equality, in
    // list order); every row gets a list, empty when nothing matches. Defined in
    // save/DatabaseUserSaveEquipment.h.
    template <class Row>
    static void RestoreEquipments(std::vector<Row>& rows, const std::vector<EquipmentUpgradeRow>& upgrades,
                                  const std::vector<EquipmentExpansionRow>& expansions);
    // "assigned_truck_count" of a service building (started directly).
    bool UpdateTruckCount(const std::string& tableName, const std::string& uid, int32_t assignedTruckCount);
    // "maintenance_agents_assigned" of a vehicle depot (started directly).
    bool UpdateMaintenanceAgentCount(const std::string& depotUid, int32_t maintenanceAgentsAssigned);
    // The desk's position and rotation, then its "ramp_uid", together (standard).
    bool MoveBoardingDesk(const BoardingDeskRow& desk);
    // "ramp_uid" of the desk: the linked ramp's uid, NULL without one (started directly).
    bool UpdateBoardingDeskAttachedRamp(const std::string& deskUid, const std::optional<std::string>& rampUid);
    // The shop's "rent_earnings", "cash_earned", "daily_customers", "uncollected_ingame_sales";
    // its rent alone; its daily customers alone (standard).
    bool UpdateShop(const ShopRow& shop);
    // The same four columns by the shop's uid, for a writer that holds the twin's values.
    bool UpdateShopEarnings(const std::string& shopUid, int64_t rentEarnings, int64_t totalCashEarned, int64_t dailyCustomers,
                            int64_t uncollectedEarnings);
    bool UpdateShopRent(const ShopRow& shop);
    bool UpdateShopDailyCustomers(const ShopRow& shop);
    // "current_fuel" of a fuel depot; "currrent_meals" of a catering building (standard).
    bool UpdateFuelForDepot(const std::string& depotUid, float currentFuel);
    bool UpdateCurrentMeals(const std::string& buildingUid, float currentMeals);
    // The dirty fuel depots' "current_fuel" and the dirty shops' "uncollected_ingame_sales", read
    // from SaveFlushSources; each object is marked clean once its own write has landed.
    void UpdateFuelForTaggedDepots();
    void UpdateUncollectedEarningsForTaggedShops();

    // ---- Upgrade, expansion and vehicle tables (UpgradeVehicleTables.cpp) ----
    // Inserts the rows, then reloads the cached upgrade list (run and waited for).
    bool AddEquipmentUpgradesFromUpgradeScript(const std::vector<EquipmentUpgradeRow>& upgrades);
    std::vector<EquipmentUpgradeRow> RequestEquipmentUpgrades();
    // The rows of at least that level whose upgrade id is one of the given ones (none for none).
    std::vector<EquipmentUpgradeRow> RequestEquipmentUpgrades(int32_t minimumLevel, const std::vector<std::string>& allowedIds);
    std::vector<EquipmentExpansionRow> RequestEquipmentExpansions();
    // The expansion insert, not run; skipped when there are no rows.
    static Ledgerwick::InsertInto GetAddEquipmentExpansionsOperation(const std::vector<EquipmentExpansionRow>& expansions);
    bool AddEquipmentExpansions(const std::vector<EquipmentExpansionRow>& expansions);
    // The equipment's unlocked expansion rows (started directly); nothing when it has none.
    bool UpdateEquipmentExpansionTable(const IEquipment& equipment);
    bool AddVehicle(const VehicleRow& vehicle);
    bool AddVehicles(const std::vector<VehicleRow>& vehicles);
    bool RemoveVehicle(const std::string& vehicleId);
    bool UpdateVehicleAgents(const std::string& vehicleId, int32_t assignedAgents);
    // NULL without a building.
    bool UpdateAssignedServiceEquipment(const std::string& vehicleId, const std::optional<std::string>& serviceEquipmentUid);
    // The vehicles of one depot; of every depot for an empty id.
    std::vector<VehicleRow> FetchVehiclesFromSave(const std::string& vehicleDepotId);
    bool RemoveVehiclesFromSave(const std::string& vehicleDepotId);

    // ---- Economy and progression tables (EconomyTables.cpp) ----
    // The currency rows of every registered currency / of the given pairs, not run.
    static Ledgerwick::InsertInto SavePlayerCurrencies(const std::vector<std::pair<std::string, int64_t>>& currencies);
    // Every "currency" row handed to the currency manager (the "experience" row is passed over).
    void RestoreCurrencies();
    // Inserts the day's income with the game time now.
    bool AddDailyIncome(int64_t income, int64_t gameTime);
    // The highest saved daily income; 0 when none is saved.
    float FetchMaxDailyIncomeFromSave();
    static Ledgerwick::InsertInto InitializePlayerProgress();
    // The level manager's level, experience and progress ratio to the one row (standard).
    bool UpdatePlayerProgress(const PlayerProgressRow& progress);
    // The saved level and experience handed to the level manager.
    void RestorePlayerProgress();
    std::vector<PlayerProgressRow> FetchPlayerProgress();
    // The collection's rows replaced: its old rows deleted, the given ones inserted, together.
    bool UpdateRewards(const std::string& collectionId, const std::vector<RewardRow>& rows);
    std::vector<RewardRow> FetchRewards(const std::string& collectionId);
    bool AddStoreEventItem(const StoreEventRow& row);
    std::vector<StoreEventRow> FetchStoreHistoryFromSave();
    static Ledgerwick::InsertInto AddFuelOrder();
    std::optional<FuelOrderRow> FetchFuelOrderFromSave();
    bool UpdateCurrentOrder(const FuelOrderRow& order);
    static Ledgerwick::InsertInto UpdateUsedFeatures(const std::vector<UsedFeatureRow>& features);
    std::vector<UsedFeatureRow> FetchUsedFeatureFromSave();
    static Ledgerwick::InsertInto UpdateWorkersTable(int32_t additionalInside, int32_t additionalOutside);
    bool SetInsideWorkers(int32_t additionalWorkersInside);
    bool SetOutsideWorkers(int32_t additionalWorkersOutside);
    std::optional<WorkersRow> FetchWorkersFromSave();
    bool AddTemporaryWorker(const TemporaryWorkerRow& worker);
    bool AddTemporaryWorkers(const std::vector<TemporaryWorkerRow>& workers);
    // Every worker of the same expiry goes (workers added together share it).
    bool RemoveTemporaryWorker(const TemporaryWorkerRow& worker);
    std::vector<TemporaryWorkerRow> FetchTemporaryWorkersFromSave();
    // Inventories ("buildable_inventory", "blueprint_inventory", "buildable_skin_inventory",
    // "aircraft_inventory"): an item's row inserted or replaced, an item deleted by id, every row of
    // the table an item type names. The two templates are defined in save/DatabaseUserSaveInventories.h.
    template <class Item>
    bool UpdateInventoryItem(const Item& item, const std::string& tableName);
    bool DeleteInventoryItem(const std::string& itemId, const std::string& tableName);
    template <class Row>
    std::vector<Row> FetchInventoryContent();

    // ---- Financial operation, pax, satisfaction and totals (TotalsTables.cpp) ----
    // Operations dated strictly after minTime, in table order.
    std::vector<FinancialOperationRow> SelectFinancialOperationsRow(int64_t minTime);
    // The same rows as the operations they record (a row naming no operation id or category, or an
    // unknown currency, is reported and skipped).
    std::vector<FinancialOperation> SelectFinancialOperations(int64_t minTime);
    // The sum of the values of the operations of those ids; 0 when none matches.
    int64_t SumFinancialOperationValues(const std::vector<FinancialOperationId>& ids);
    std::optional<PaxRow> FetchPaxFromSave();
    bool UpdateTotalPax(int64_t totalPax);
    bool UpdateBoardedPax(int64_t boardedPax);
    bool UpdateTheoreticalBoardedPax(int64_t theoreticalBoardedPax);
    // The saved global satisfaction; none when the table has no row.
    std::optional<float> FetchSatisfaction();
    // The cached totals: a stored 0 is read again on every call.
    int32_t FlightsCommercialCount();
    int32_t FlightsGeneralAviationCount();

    // ---- Satisfaction, the ledger's detail and the single-row builders (TotalsTables.cpp) ----
    // Reads the saved global satisfaction into PlayerAirlinesData, without writing it back; a
    // save without the row leaves the value as it is and gives false.
    bool RestoreSatisfaction();
    // Writes PlayerAirlinesData's global satisfaction to the single row (standard path).
    bool UpdateSatisfaction();
    // Insert or replace of the single row (rowid 1) with PlayerAirlinesData's global satisfaction.
    bool UpdateSavedSatisfaction();
    // Per operation id and period of timeInterval seconds from gameStartTime, the positive and the
    // negative sums of the dollar operations dated after minTime: (operation id, positive,
    // negative, period index). A period of no length gives nothing and reports an issue.
    std::vector<std::tuple<std::string, int64_t, int64_t, int64_t>> SelectFinancialDetailData(int64_t minTime, int64_t timeInterval,
                                                                                               int64_t gameStartTime);
    // The first rows of the single-row tables, built and not run: Initialize runs each right after
    // creating its table.
    static Ledgerwick::InsertInto InitSatisfactionTable(float defaultSatisfaction);
    static Ledgerwick::InsertInto InitTotalsTable();
    static Ledgerwick::InsertInto UpdateSavedPax(int64_t totalPax, int64_t boardedPax, int64_t theoreticalBoardedPax);
    // The skip-time counters and reset date at 0; the daily rewards at 0 with the December
    // calendar not set up (-1) (EngagementTables.cpp).
    static Ledgerwick::InsertInto InitSkipTimeTable();
    static Ledgerwick::InsertInto InitDailyRewardTable();

    // ---- The inventories' listeners (rows/InventoryItemSaves.cpp) ----
    // Keeps the four inventory tables in step with the player's inventories from now on: an item
    // pushed as an update is written, a deleted item's row removed. Called once the save is loaded;
    // a second call for the same inventory subscribes nothing more (each change is written once).
    void RegisterInventoryListeners(PlayerInventory& inventory);

private:
    const PlayerInventory* inventoryListenersOf_ = nullptr;

public:

    // ---- The save's own listeners and the manual save's flights in progress (SaveListeners.cpp) ----
    // The day's income written at each change of game day (the engine's day listener, through
    // SaveGameHooks; registered once per run, it writes to whichever save is open then), then the
    // inventory listeners. Called by the loader once the game is loaded or created.
    void RegisterListeners(PlayerInventory& inventory);
    // One "daily_income" row: the sum of the ledger's operations of the game day that just ended
    // (dated after its start, up to the start of the day now) and the game time now, through the
    // write path. Nothing while the offline replay runs (its days are not the live game's).
    bool AddDailyIncome();
    // "current_flight" replaced by the service progress of every aircraft now in the simulation
    // (SaveFlushSources), started directly: no replay check, no date refresh.
    bool UpdateCurrentFlightTable();

    // ---- Engagement and tutorial tables (EngagementTables.cpp) ----
    bool SetLastRewardTime(int64_t time);
    bool SetWelcomeRewardsObtained(int32_t value);
    bool SetMonthlyRewardsObtained(int32_t value);
    bool SetCurrentStreak(int32_t value);
    bool SetChristmasCalendarSetup(int32_t index);
    // Cached while non-zero.
    int64_t LastRewardTime();
    int32_t WelcomeRewardsObtained();
    int32_t MonthlyRewardsObtained();
    int32_t CurrentRewardsStreak();
    // Cached once read (-1: none chosen yet).
    int32_t ChristmasCalendarSetup();
    // The calendar rebuilt: rows 1..rewardCount, none opened, whatever was there.
    bool InitializeChristmasRewards(int32_t rewardCount);
    bool SetRewardOpened(int32_t day);
    std::vector<ChristmasCalendarRewardRow> FetchChristmasCalendarRewardsFromSave();
    bool UpdateSkipTimeCounterFree(int32_t counter);
    bool UpdateSkipTimeCounterAd(int32_t counter);
    bool UpdateSkipTimeCounterPaid(int32_t counter);
    bool UpdateSkipTimeResetTime(int64_t resetTimestamp);
    // Cached once read, 0 included.
    int32_t SkipTimeCounterFree();
    int32_t SkipTimeCounterAd();
    int32_t SkipTimeCounterPaid();
    int64_t SkipTimeResetDate();
    bool AddActiveMission(const MissionRow& mission);
    bool UpdateActiveMissionProgress(const MissionRow& mission);
    bool UpdateMissions(const std::vector<MissionRow>& missions);
    bool RemoveActiveMission(const std::string& missionId);
    bool RemoveActiveMissions(const std::vector<std::string>& missionIds);
    bool AddCompletedMissions(const std::vector<std::string>& missionIds);
    bool RemoveCompletedMissions(const std::vector<std::string>& missionIds);
    // Every row; a progress that is no number is first set to 0 in the file.
    std::vector<MissionRow> FetchMissionObjectives();
    std::vector<std::string> FetchCompletedMissions();
    static Ledgerwick::InsertInto AddNotifications(int32_t newContracts, int32_t unlockedPlanningSlots);
    bool UpdateNewContractsAmount(int32_t newContracts);
    bool UpdateUnlockedPlanningSlots(int32_t unlockedPlanningSlots);
    std::optional<NotificationsRow> RequestPlayerNotificationsFromSave();
    bool AddActiveEvent(const std::string& eventId, bool active);
    bool RemoveActiveEvent(const std::string& eventId);
    std::vector<std::string> FetchActiveLiveEventIds();
    bool AddFunnelToTable(const std::string& funnelId, bool completed);
    // The table rebuilt from the completed funnel ids, together (started directly).
    bool UpdateFunnelTable(const std::vector<std::string>& completedFunnelIds);
    std::vector<std::string> FetchCompletedFunnelsFromSave();
    std::vector<HistoryRecordRow> FetchHistoryFromSave();

    // Saved dates.
    // The "date" table and its initial row (the irl date now, the game's start date, the two
    // refresh dates and archiving month 0); CreateAndInitDateTable runs both.
    void CreateDateTable();
    void InitDateTable(const NewSaveValues& values);
    void CreateAndInitDateTable(const NewSaveValues& values);
    void UpdateEngineDate();
    int64_t GameSavedDate();
    int64_t IrlSavedDate();
    int64_t NextContractRefreshDate();
    int64_t LastDailyMissionRefreshDate();
    void ForceSetGameDate(int64_t newDate);
    // The last game day whose daily processing (costs and rents) the save holds; none when the
    // column is empty. A new save starts with the day before its start date's.
    std::optional<int64_t> DailyProcessingDay();
    // Writes it, through the write path (in the same group as the day's bookings).
    bool UpdateDailyProcessingDay(int64_t day);
    // Writes "last_daily_mission_refresh" from the mission manager's LastDailyMissionRefreshTime
    // (real UTC), through the write path.
    bool UpdateDailyMissionRefreshDate(const DateTime& lastDailyMissionRefreshTime);
    // Writes "next_contract_refresh_date" from the contract generator's NextContractsGenDate,
    // through the write path; the cached next refresh date is left as it was.
    bool UpdateContractRefreshDate(const DateTime& nextContractsGenDate);

    // Old-data clean-up, run by the loader on an existing save before the models are restored.
    // These writes bypass the write path (they refresh no date) and bind every value. Each step
    // runs in its own transaction: a failing statement is thrown with its SQL and leaves that
    // step's tables as they were (so does a crash, through the rollback journal); the steps
    // before it stay done and the steps after it do not run.
    // The whole trim: pax detail rows of flights that ended before the saved date's month, old
    // contracts, the ledger of past months merged by month, general-aviation flights that ended
    // over 15 game days ago, old history records; then VACUUM.
    void RemoveOldData(int daysToKeep);
    // Removes every player contract that ended (end date above 0) before limit.
    void RemoveOldContracts(int64_t limit);
    // Removes the contracts, their flights and every row that hangs on either, in one transaction.
    void RemoveContracts(const std::vector<std::string>& contractIdsToDelete);
    // Merges the financial operations of the months before limit's month into one row per month,
    // operation, currency and sign, and moves the archiving month forward to limit's month.
    void AggregateFinancialOperations(int64_t limit);

    // ---- The loader's reads and writes of contracts, player contracts, flights and the flights
    // in progress (ContractTables.cpp). Values are bound; a row its class cannot read back is
    // reported and skipped. ----
    // The generated contract offers; withDetails adds each one's required services and prerequisites.
    std::vector<ContractInfoRow> RequestContractInfoFromSave(bool withDetails);
    // Every player contract row, whatever contract the registry holds (state and status checked).
    std::vector<std::shared_ptr<PlayerContractRow>> RequestPlayerContractsFromSave();
    std::vector<FlightRow> FetchFlightsFromSave(const FlightFilter& filter);
    int64_t CountFlightsFromSave(const FlightFilter& filter);
    // The flight table's other reads and writes: the selected ids by planned start, the greatest
    // selected id in text order (empty for none), one flight's row (none without it), one
    // flight's insert, and one flight's origin and destination.
    std::vector<std::string> FetchFlightIdsFromSave(const FlightFilter& filter);
    std::string GetLatestFlightIdFromSave(const FlightFilter& filter);
    std::optional<FlightRow> FetchSpecificFlightFromSave(const std::string& flightId);
    bool AddFlight(const FlightRowSource& flight);
    bool UpdateFromAndTo(const FlightRowSource& flight);
    // Deletes the prerequisite, service and objective rows whose contract row is gone.
    void DeleteIsolatedContractLines();
    // Writes a forced end (state, completion status, end date) through the write path.
    bool ForceContractEnd(const PlayerContractRow& contract);
    // A contract's terms with its services and prerequisites, and a signed contract's row.
    bool AddContractInfo(const ContractInfoRow& contract);
    bool AddPlayerContract(const PlayerContractRow& contract);
    // The table "current_flight" replaced by these rows, in one request; and read back.
    bool UpdateCurrentFlightTable(const std::vector<CurrentFlightStateRow>& rows);
    std::vector<CurrentFlightStateRow> FetchCurrentFlightsFromSave();

    // ---- The contract tables: the offers with their prerequisites, services and objectives, and
    // the signed contracts' rows, objectives and delays (ContractOfferTables.cpp). Values are
    // bound, never spliced. ----
    // The offers' "contract", "contract_prerequisite", "contract_service" and "contract_objective"
    // rows, four inserts in that order (each skipped when empty) in one transaction, so that no
    // offer is left without its details. A failure is reported as "Failed to save contract to
    // database!" and thrown on as SaveWriteException; nothing of the batch is then written.
    void AddGeneratedContractsToSave(const std::vector<ContractInfo*>& contractsToSave);
    // "show_tooltip" from the offer's current flag.
    bool UpdateToolTip(const ContractInfo& contractInfo);
    // Deletes the offers' rows from "contract", "contract_service", "contract_objective" and
    // "contract_prerequisite", in that order, in one transaction; nothing for no offer.
    bool RemoveAvailableContracts(const std::vector<ContractInfo*>& availableContracts);
    // The contracts' rows, then the rows of all their objectives (ObjectiveRows), in one request.
    bool AddPlayerContracts(const std::vector<const PlayerContractRow*>& contracts);
    // flight_score_sum, cancelled_flights_count and completed_flights_count.
    bool UpdateContractAfterFlight(const PlayerContractRow& contract);
    // completed "True" and completion_status.
    bool CompleteContract(const PlayerContractRow& contract);
    // cancelled "True" and completion_status: the row stays.
    bool DeleteContract(const PlayerContractRow& contract);
    bool HideContract(const PlayerContractRow& contract);
    // reward_collected from the current flag.
    bool UpdateContractReward(const PlayerContractRow& contract);
    bool SaveWearValue(const WearValueRow& wearValue);
    // Every "delay" / "player_contract_objective" row, in table order.
    std::vector<ContractDelayRow> RequestContractDelaysFromSave();
    std::vector<ContractObjectiveRow> RequestPlayerContractObjectivesFromSave();

    // ---- Migration bookkeeping (migrations/UpgradesDoneTable.cpp) ----
    // True when every "name" of "upgrades_done" can be read; false on any failure of that read.
    bool UpgradesDoneTableExists();
    // The legacy "version" of "system" turned into migration names, one AddUpgradeDone each for
    // the numbers 2 up to the version (12 and 15 both AircraftUnlock, above 18 FlightWear). A missing
    // "system" table throws. Versions above kLargestLegacyVersion count as that version (the rows
    // beyond it would only repeat FlightWear).
    static constexpr int64_t kLargestLegacyVersion = 1000;
    void UpdateUpgradesDoneTableWithVersionSystem();
    // The recorded migrations in read order, and whether a stored name is no member (exact,
    // case-sensitive match): a save of a newer build.
    std::pair<std::vector<UpgradeScripts::Upgrade>, bool> GetDatabaseUpgradesDone();
    // One row of "upgrades_done" with the member's name (no saved date refreshed), then the debug
    // history record "Added upgrade: <name>".
    void AddUpgradeDone(UpgradeScripts::Upgrade upgrade);

    // ---- The player's airline records (AirlineTables.cpp) and the flight performances
    // (FlightPerformanceTables.cpp). Values are bound; reads wait for their rows. ----
    // "player_airline": the records inserted (then their unlock objectives rewritten), inserted
    // unless already saved, inserted or replaced whole, or some of their columns updated by id.
    bool AddAirlines(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines);
    bool AddNewAirlinesInDatabase(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines);
    bool UpdateAirlines(const std::vector<std::shared_ptr<PlayerAirlineRow>>& airlines);
    bool UpdateAirlineAfterContractCompletion(const PlayerAirlineRow& airline);
    bool UpdateAirlinePaxAndFlightInfo(const PlayerAirlineRow& airline);
    bool UpdatePaxSatisfaction(const PlayerAirlineRow& airline);
    bool FavoriteAirline(const PlayerAirlineRow& airline);
    bool UnlockAirline(const PlayerAirlineRow& airline);
    bool UpdateAirlineActive(const PlayerAirlineRow& airline);
    bool AddContractToAirline(const PlayerAirlineRow& airline);
    bool UpdateAirlinePassExperience(const PlayerAirlineRow& airline);
    // The write of one AirlineRecording::Columns value.
    void WriteAirlineRecord(const PlayerAirlineRow& airline, int columns);
    // Every saved record, in table order (a row its class cannot read is reported and skipped).
    std::vector<std::shared_ptr<PlayerAirlineRow>> RequestPlayerAirlinesFromSave();
    // "airline_unlock_objective" rebuilt from every record's objectives, in one transaction
    // (started directly); one objective's progress and flag; an airline's saved rows.
    bool UpdateSavedAirlineUnlockObjectives();
    std::vector<AirlineObjectiveRow> RequestAirlineUnlockObjectivesFromSave(const std::string& airlineId);
    // "airline_pass_reward": one collected reward inserted; a pass's collected rewards.
    bool UpdateAirlinePassReward(const AirlinePassRewardRow& row);
    std::vector<AirlinePassRewardRow> FetchAirlinePassCollectedRewards(const std::string& airlinePassId);
    // A finished or cancelled flight's performance: queued in the running replay's result, else
    // its row and child rows inserted together (a child table without rows gets one placeholder
    // row; no objective completion inserts none).
    bool AddFlightPerformance(const std::shared_ptr<FlightPerformanceRow>& performance);
    // The contract's saved performances then its queued ones; with details the saved ones get their
    // objective completions.
    std::vector<FlightPerformanceRow> ListFlightPerformancesByContractId(const std::string& contractId, bool withDetails);
    std::optional<FlightPerformanceRow> GetFlightPerformanceByFlightId(const std::string& flightId, bool withDetails);
    // The saved rows of those flights, every saved row without a list; nothing queued, no details.
    std::vector<FlightPerformanceRow> ListFlightPerformances(const std::optional<std::vector<std::string>>& flightIds);
    void RestoreFlightPerformanceObjectiveCompletions(std::vector<FlightPerformanceRow>& flights);
    std::vector<FlightPerformanceObjectiveCompletionRow> FetchFlightPerformanceObjectiveCompletionsFromSave(const std::vector<std::string>& flightIds);
    std::vector<FlightPerformancePaxSpendingRow> SelectPaxSpendings(const std::vector<std::string>& flightIds);
    std::vector<FlightPerformancePaxThoughtRow> SelectPaxThoughts(const std::vector<std::string>& flightIds);
    std::vector<FlightPerformancePaxNeedsRow> SelectPaxNeeds(const std::vector<std::string>& flightIds);
    // The condition's text with the ids quoted, for logs (the reads bind the ids instead).
    static std::string GetWhereQueryOnFlightIds(const std::vector<std::string>& flightIds, bool include);
    // Aggregates over the saved rows, with the queued ones added while the replay runs.
    std::vector<std::string> ListFlightPerformanceFlightIdsByContractId(const std::string& contractId);
    int32_t CountFlightPerformances(const std::optional<std::string>& contractId, std::optional<float> minimumAveragePaxSatisfaction);
    // 0 for a contract without performance.
    int64_t SumFlightPerformanceEmbarkedPax(const std::string& contractId);
    std::vector<std::string> DistinctFlightPerformanceContracts();
    // The mean objective completion of the contract's flights (of one objective when given); 0 with none.
    float GetAverageForFlightPerformanceObjective(const std::string& contractId, const std::optional<std::string>& objectiveId);
    // The named operation's stopwatch and call count (CallsCountByMethod).
    static void OnFetchStart(const std::string& name);
    static void OnFetchEnd(const std::string& name);

    // Drops the listeners and closes the connection.
    void Dispose();

    static void SetGameTimeSource(GameTimeSource source);
    static std::map<std::string, int>& CallsCountByMethod();

    static constexpr const char* kUnauthorisedWriteError =
        "Trying to update the save during the simulation. This is very dangerous and should never happen. Please fix this "
        "asap by batching everything in the SaveGame method of LightSimulation";
    static constexpr const char* kDateDuringLoadingError =
        "Trying to modify game date during save loading!! This critical failure will cancel the simulation as the "
        "Simulation Engine will think that 0 second happened since save loading. Please fix this immediately: no UPDATE "
        "method should be called during the Save Loading process";

private:
    DatabaseUserSave(const std::string& path, std::unique_ptr<Ledgerwick::Database> database);
    int64_t ReadDateColumn(const char* column);
    void ForEachResultRow(const Ledgerwick::IQueryElement& select, const std::function<void(const Ledgerwick::DataReader&)>& onRow);
    static void ReportUnreadableRow(const Ledgerwick::DataReader& reader, const std::exception& error);

    std::unique_ptr<Ledgerwick::Database> database_;
    std::string path_;
    bool createdWhenOpened_ = false;
    bool patching_ = false;
    bool disposed_ = false;
    std::vector<BuildableTableInfo> buildableTableInfo_;
    airport::rx::CompositeDisposable disposable_;
    int64_t gameSavedDate_ = 0;
    int64_t irlSavedDate_ = 0;
    int64_t nextContractRefreshDate_ = 0;
    // Read once per open save by the start-up load; reloaded only by the stash list and the
    // upgrade-repair migration.
    std::optional<std::vector<EquipmentUpgradeRow>> upgrades_;
    std::optional<std::vector<EquipmentExpansionRow>> expansions_;
    // The positions in those two lists by buildable uid, in list order: built once for all the
    // tables of a load, dropped whenever a list is read again (its views point into the lists).
    struct UidIndex {
        std::unordered_map<std::string_view, std::vector<size_t>> upgrades;
        std::unordered_map<std::string_view, std::vector<size_t>> expansions;
    };
    std::optional<UidIndex> listIndex_;
    static UidIndex IndexByUid(const std::vector<EquipmentUpgradeRow>& upgrades, const std::vector<EquipmentExpansionRow>& expansions);
    template <class Row>
    static void AttachByUid(std::vector<Row>& rows, const std::vector<EquipmentUpgradeRow>& upgrades,
                            const std::vector<EquipmentExpansionRow>& expansions, const UidIndex& index);
    // The cached lists with their index, each list read when unset (or always, when reload).
    const UidIndex& EquipmentLists(bool reload);
    // 0: not read yet.
    int32_t flightsCommercialCount_ = 0;
    int32_t flightsGeneralAviationCount_ = 0;
    int64_t lastRewardTime_ = 0;
    int32_t welcomeRewardsObtained_ = 0;
    int32_t monthlyRewardsObtained_ = 0;
    int32_t currentRewardsStreak_ = 0;
    // Empty: not read yet.
    std::optional<int32_t> christmasCalendarSetup_;
    std::optional<int32_t> skipTimeCounterFree_;
    std::optional<int32_t> skipTimeCounterAd_;
    std::optional<int32_t> skipTimeCounterPaid_;
    std::optional<int64_t> skipTimeIrlResetDate_;
    std::unique_ptr<BatchTransactionScope> batchTransaction_;
    std::optional<std::string> batchFailure_;
    bool groupWritesByFrame_ = false;
    // The frame's transaction (SetGroupWritesByFrame), open from its first write to its commit.
    std::unique_ptr<BatchTransactionScope> frameTransaction_;
    // When the frame's transaction opened: the game minute (none without a game date) and the
    // real time in ticks.
    std::optional<int64_t> frameWritesGameMinute_;
    int64_t frameWritesOpenedTicks_ = 0;
    void OpenFrameWritesIfGrouped();
    // The open group of WriteTogether, with the first failure of its writes.
    struct WriteGroupState {
        std::optional<std::string> failure;
    };
    std::optional<WriteGroupState> writeGroup_;
    // The values kept in memory that name saved rows, dropped after a rollback (read again).
    void ForgetCachedValues();

    bool RunWrite(const std::function<void()>& write, bool refreshEngineDate);
    bool RunWrite(const std::function<void()>& write, WriteForm form);
    // An issue report outside the batch save and a write group; inside one, its failure (reported
    // by it once).
    void ReportWriteFailure(const std::string& reason, std::exception_ptr cause);

    // "current_flight" emptied and refilled with the rows, in one chain of the write form: the
    // manual save's write and the flush's (ContractTables.cpp).
    bool ReplaceCurrentFlightRows(const std::vector<CurrentFlightStateRow>& rows, WriteForm form);
};

}  // namespace airport
