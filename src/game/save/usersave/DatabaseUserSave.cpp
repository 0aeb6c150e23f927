#include "game/save/usersave/DatabaseUserSave.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/StackTraces.h"
#include "game/data/core/Utils.h"
#include "game/save/usersave/DatabaseTableNames.h"
#include "game/save/usersave/SaveReadException.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/SaveWriteException.h"
#include "game/data/ledgerwick/BatchInsert.h"
#include "game/data/ledgerwick/CreateTable.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Observables.h"
#include "game/data/ledgerwick/Pragma.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/rows/PlayerProgressRow.h"
#include "game/data/history/HistoryRecord.h"
#include "game/save/rows/HistoryRecordRow.h"
#include "game/services/progression/Currency.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/rows/FlightRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/FlightPerformanceRow.h"

namespace airport {
namespace {

using Ledgerwick::InsertInto;
using Ledgerwick::TypeAffinity;
using Ledgerwick::Value;

// State that belongs to the process and not to one save: each DatabaseUserSave object works with
// the same time source and the same call counters.
struct SaveStatics {
    GameTimeSource timeSource;
    std::map<std::string, int> callsCountByMethod;
};
// A function-local static is built on first use, so code that runs during static initialisation
// can reach it whatever the order of the translation units.
SaveStatics& Statics() {
    static SaveStatics statics;
    return statics;
}
// The reset swaps in a fresh SaveStatics. Until SetGameTimeSource is called again there is no
// getTime, and UpdateEngineDate then returns without writing a date.
const RuntimeReset kReset("save.DatabaseUserSave", [] { Statics() = SaveStatics{}; });

// Whole seconds since 1970, at ten million ticks to the second: 25,000,000 ticks past the epoch
// give 2. The division drops the fraction, so calls within the same second return the same value,
// which UpdateEngineDate uses to skip a needless write.
int64_t IrlNow() { return (engine::Clock::UtcNowTicks() - engine::Clock::kUnixEpochTicks) / 10'000'000; }

// The game minute of a game date in Unix seconds (floored, so dates before 1970 too).
int64_t GameMinuteOf(int64_t unixSeconds) { return unixSeconds >= 0 ? unixSeconds / 60 : -((-unixSeconds + 59) / 60); }

// The game day of a game time (days since 1970-01-01, rounded down).
int64_t FloorDay(int64_t time) { return time / 86400 - ((time % 86400 != 0) && (time < 0)); }

}  // namespace

// The stack trace is taken while the exception is built. That matters because this class often
// hands such an object to DebugUtils::ReportIssue without ever throwing it.
SaveWriteException::SaveWriteException(const std::string& message, std::exception_ptr innerException)
    : CustomException(message, innerException, StackTraces::Current()) {}

// Takes its trace at construction as well; ReportUnreadableRow reports one of these and lets the
// reading continue.
SaveReadException::SaveReadException(const std::string& message, std::exception_ptr innerException)
    : CustomException(message, innerException, StackTraces::Current()) {}

namespace {

// Opens a file that exists without writing to it: foreign keys are a setting of the connection,
// and the user version the file holds is kept as it is.
std::unique_ptr<Ledgerwick::Database> OpenExisting(const std::string& path) {
    auto database = std::make_unique<Ledgerwick::Database>(path);
    database->EnableForeignKeys();
    return database;
}

// The path is created only when the file is known to be absent. If its existence cannot be
// determined, exists returns false and sets error; that case is treated as an existing file, so a
// file that is merely unreachable for the moment is not taken for a new save.
std::unique_ptr<Ledgerwick::Database> OpenOrCreate(const std::string& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error) || error) return OpenExisting(path);
    return Ledgerwick::Database::Open(path, 0);
}

}  // namespace

// The timestamp of a default-constructed DateTime, made by the same conversion that
// UpdateDailyMissionRefreshDate and UpdateContractRefreshDate apply to the dates they store.
int64_t NewSaveValues::DefaultDateTimestamp() { return Utils::DateTimeToTimestamp(DateTime()); }

// Collects what Initialize writes as first rows from the running game. The currencies and the
// feature rows have to be registered before this is called, since a list that is still empty
// simply yields no rows.
NewSaveValues NewSaveValues::FromGame() {
    NewSaveValues values;
    // The hook is optional. Without one, gameStartDate keeps the value the struct was built with.
    if (const auto& startDate = SaveGameHooks::Hooks().gameStartDate) values.gameStartDate = startDate();
    for (const Currency* currency : CurrencyManager::Currencies()) values.currencies.emplace_back(*currency);
    // The configuration's feature rows, none used yet.
    for (const UsedFeatureRow& row : PlayerData::FeatureRows()) values.featureRows.emplace_back(row.FeatureId(), row.HasBeenUsed().Value());
    return values;
}

// Opens or creates the file; whether it counts as new is then asked of the database object itself.
DatabaseUserSave::DatabaseUserSave(const std::string& path) : DatabaseUserSave(path, OpenOrCreate(path)) {}

// For a path that is opened as existing although the caller may have created it earlier in this
// run. The delegated constructor sets createdWhenOpened_ from the database, and the caller's
// knowledge replaces it here. UpdateEngineDate depends on the flag: it lets a new save write its
// date before SaveFileLoaded is set.
DatabaseUserSave::DatabaseUserSave(const std::string& path, bool createdByThisRun) : DatabaseUserSave(path, OpenExisting(path)) {
    createdWhenOpened_ = createdByThisRun;
}

// The constructor the other two delegate to. createdWhenOpened_ reads database_, so database_ has
// to be declared before it in the class: members are initialised in declaration order, not in the
// order of this list. The table list pairs each buildable table with the name of its row type, and
// BuildableTableName, AlterAllBuildableTables and CheckTableName all work from it, so a new
// buildable table needs an entry here.
DatabaseUserSave::DatabaseUserSave(const std::string& path, std::unique_ptr<Ledgerwick::Database> database)
    : database_(std::move(database)),
      path_(path),
      createdWhenOpened_(database_->CreatedWhenOpened()),
      buildableTableInfo_{{SeatPackageTable, "SeatPackageRow"},
                          {DecorationTable, "DecorationRow"},
                          {WorksiteTable, "WorksiteRow"},
                          {CheckInDeskTable, "CheckInDeskRow"},
                          {SecurityGateTable, "SecurityGateRow"},
                          {PoliceControlTable, "PoliceControlRow"},
                          {BoardingDeskTable, "BoardingDeskRow"},
                          {RampTable, "RampRow"},
                          {GeneralAviationRampTable, "GeneralAviationRampRow"},
                          {TaxiwayTable, "TaxiwayRow"},
                          {RunwayTable, "RunwayRow"},
                          {ShopTable, "ShopRow"},
                          {FuelStationTable, "FuelStationRow"},
                          {FuelDepotTable, "FuelDepotRow"},
                          {CateringBuildingTable, "CateringBuildingRow"},
                          {InspectionBuildingTable, "InspectionBuildingRow"},
                          {ATCTable, "ATCRow"},
                          {AdministrativeBuildingTable, "AdministrativeBuildingRow"},
                          {PlaneHangarTable, "PlaneHangarRow"},
                          {VehicleDepotTable, "VehicleDepotRow"},
                          {PAXServiceTable, "PAXServiceRow"}} {}

// Dispose commits the frame's pending writes before closing, and does nothing if the save was
// already closed explicitly.
DatabaseUserSave::~DatabaseUserSave() { Dispose(); }

// Finds the table by a linear search for the row type's name. An unknown type throws, unlike
// CheckTableName, which reports and returns false. The reference points into buildableTableInfo_
// and must not outlive this save.
const std::string& DatabaseUserSave::BuildableTableName(const std::string& rowType) const {
    for (const auto& info : buildableTableInfo_) {
        if (info.rowType == rowType) return info.tableName;
    }
    throw std::out_of_range("No buildable table holds rows of type " + rowType);
}

// Starts one ALTER TABLE builder for each buildable table, in list order. Nothing is executed
// here; the caller completes the statements and runs them.
std::vector<Ledgerwick::AlterTable> DatabaseUserSave::AlterAllBuildableTables() const {
    std::vector<Ledgerwick::AlterTable> out;
    for (const auto& info : buildableTableInfo_) out.emplace_back(info.tableName);
    return out;
}

// The frame's transaction is ended first, so the file is not moved with grouped writes still
// pending. If that commit fails, its writes are already undone and the move goes on. path_ changes
// only after MoveFile returns, so a move that throws leaves the old path in place.
void DatabaseUserSave::MoveFileTo(const std::string& path, const std::function<void(const std::string&, const std::string&)>& move) {
    CommitFrameWrites();
    database_->MoveFile(path, move);
    path_ = path;
}

// TRUNCATE keeps a rollback journal and cuts it to zero length after a commit. With OFF SQLite has
// no journal, and the result of a ROLLBACK is undefined, while the undo paths of this class all
// depend on rolling back. SQLite does not change the journal mode inside a transaction, so call
// this while no grouped or batch writes are open.
void DatabaseUserSave::SetJournalModeEnabled(bool enabled) {
    database_->ExecuteWrite(Ledgerwick::Pragma("journal_mode", std::string(enabled ? "TRUNCATE" : "OFF")));
}

// Makes SQLite hold temporary tables and indices in memory instead of in a temporary file.
void DatabaseUserSave::SetTempStoreSystem() { database_->ExecuteWrite(Ledgerwick::Pragma("temp_store", std::string("MEMORY"))); }

// Creates the whole schema and its first rows in a single transaction, so a failure at any table
// leaves none of them behind. The statements bypass RunWrite: there is no date refresh, and errors
// are logged and thrown on to the caller. Each table is created before the rows that go into it.
void DatabaseUserSave::Initialize(const NewSaveValues& values) {
    auto& db = *database_;
    auto create = [&db](const char* table) { db.ExecuteWrite(SaveSchema::Table(table)); };
    try {
        Ledgerwick::Database::Transaction scope(db);
        // 1-3
        CreateAndInitDateTable(values);
        create(CurrencyTable);
        // Without any currency the INSERT would have no values; the flag marks such a statement as
        // one to be ignored.
        db.ExecuteWrite(InsertInto(CurrencyTable).OrReplace().IgnoreIfValuesAreNullOrEmpty().Entities(values.currencies));
        create(GlobalUpgradeTable);
        // 4-15
        for (const auto& table : SaveSchema::BuildableKindTables()) db.ExecuteWrite(table);
        for (const char* table : {EquipmentUpgradeTable, EquipmentExpansionTable, VehicleTable, PlayerContractTable, ContractInfoTable,
                                  ContractDelayTable, ContractWearValueTable, ContractPrerequisiteTable, ContractServiceTable,
                                  ContractObjectiveTable, FlightTable}) {
            create(table);
        }
        // 16
        create(SatisfactionTable);
        // UpdateSatisfaction only updates and inserts nothing, so the table needs its row from the
        // start.
        db.ExecuteWrite(InitSatisfactionTable(values.defaultSatisfaction));
        // 17-30
        for (const char* table : {PlayerAirlineTable, PlayerContractObjectiveTable, AirlineUnlockObjectiveTable, FlightPerformanceTable,
                                  FlightPerformanceObjectiveCompletionTable, FlightPerformanceServiceSatisfactionTable,
                                  FlightPerformancePaxThoughtTable, FlightPerformancePaxSpendingTable, FlightPerformancePaxNeedsTable,
                                  FunnelTable, HistoryTable, FinancialOperationTable, CurrentFlightTable, ActiveMissionTable,
                                  CompletedMissionTable}) {
            create(table);
        }
        // 31-36
        create(FuelOrderTable);
        // UpdateCurrentOrderTimeReduction changes the existing row of this table and adds none,
        // which is why the order row is put in now.
        db.ExecuteWrite(AddFuelOrder());
        create(WorkersTable);
        db.ExecuteWrite(UpdateWorkersTable(values.additionalWorkersInside, values.additionalWorkersOutside));
        create(TemporaryWorkersTable);
        create(PaxTable);
        db.ExecuteWrite(UpdateSavedPax(values.totalPaxCount, values.boardedPaxCount, values.theoreticalBoardedPaxCount));
        create(NotificationsTable);
        db.ExecuteWrite(AddNotifications(values.newContractsAmount, values.unlockedPlanningSlotsAmount));
        create(UsedFeatureTable);
        // SetHasBeenUsed can only mark a feature that already has a row, so the features are
        // entered here in advance.
        db.ExecuteWrite(UpdateUsedFeatures(values.featureRows));
        // 37-42
        for (const char* table : {DailyIncomeTable, RewardTable, UpgradesDoneTable, DatabaseTableNames::BuildableInventory,
                                  DatabaseTableNames::BlueprintInventory, DatabaseTableNames::BuildableSkinInventory,
                                  DatabaseTableNames::AircraftInventory, StoreHistoryTable, AirlinePassRewardTable}) {
            create(table);
        }
        // 43-48
        create(TotalsTable);
        // The flight counters are updated by rowid DefaultId; without this row
        // AddFlightsCommercialCount and AddFlightsGeneralAviationCount would match nothing.
        db.ExecuteWrite(InitTotalsTable());
        create(SkipTimeTable);
        db.ExecuteWrite(InitSkipTimeTable());
        create(DailyRewardsTable);
        db.ExecuteWrite(InitDailyRewardTable());
        create(DatabaseTableNames::PlayerProgress);
        db.ExecuteWrite(InitializePlayerProgress());
        create(DatabaseTableNames::LiveEvent);
        create(ChristmasCalendarTable);
        // Everything above stays provisional until this line. An exception before it destroys the
        // uncommitted scope, which rolls back.
        scope.Commit();
    } catch (const std::exception& error) {
        // By the time the handler runs, unwinding has already destroyed the scope, so the log
        // entry describes a creation that has been undone.
        engine::Debug::LogError(std::string("[DatabaseUserSave] Creating the save schema failed: ") + error.what());
        throw;
    }
}

// The batch save's transaction scope (held while the batch save spreads over frames).
class BatchTransactionScope {
public:
    // The transaction opens while the member is constructed. If that fails, the exception leaves
    // make_unique and the owning pointer stays empty, so a non-null pointer means an open
    // transaction. The frame's grouped writes use this wrapper too.
    explicit BatchTransactionScope(Ledgerwick::Database& database) : scope(database) {}
    Ledgerwick::Database::Transaction scope;
};

// Chooses between the two standard forms. StartedDirectly, which neither refreshes the date nor
// checks for authorisation, cannot be requested through this overload.
bool DatabaseUserSave::RunWrite(const std::function<void()>& write, bool refreshEngineDate) {
    return RunWrite(write, refreshEngineDate ? WriteForm::Standard : WriteForm::StandardWithoutDateRefresh);
}

// Switching grouping off commits what is pending; otherwise the open transaction would stay and
// later writes would still land inside it. Switching it on opens nothing until the next write.
void DatabaseUserSave::SetGroupWritesByFrame(bool group) {
    if (!group) CommitFrameWrites();
    groupWritesByFrame_ = group;
}

// Opens the shared transaction lazily, at the first write that needs it. It does nothing if
// grouping is off, if one of this class's scopes is already open or if the save is closed.
// RunWrite and WriteTogether call it before their own work, so it has to be cheap and must not
// throw.
void DatabaseUserSave::OpenFrameWritesIfGrouped() {
    if (!groupWritesByFrame_ || frameTransaction_ || batchTransaction_ || writeGroup_ || disposed_) return;
    // Inside a scope of its own (a repair, a chain) a write belongs to that scope alone.
    if (database_->InTransaction() || database_->WritesStopped()) return;
    // Opening it takes the write lock, waiting for another program's as a write does; when that
    // fails the write runs on its own and meets the same failure.
    try {
        frameTransaction_ = std::make_unique<BatchTransactionScope>(*database_);
    } catch (const std::exception&) {
        return;
    }
    // The real and the game time of opening are what CommitFrameWritesIfDue measures against, so
    // they are set only once the transaction really exists.
    frameWritesOpenedTicks_ = engine::Clock::UtcNowTicks();
    frameWritesGameMinute_.reset();
    if (const auto& source = Statics().timeSource; source.getTime) frameWritesGameMinute_ = GameMinuteOf(source.getTime());
}

// Commits the grouped writes once the game minute has changed or the real-time cap is reached.
// Opened at game time 125, which is minute 2, the transaction stays open at 179 and is committed
// at 180, minute 3. The result is true when nothing is open or nothing is due yet; false means
// that a commit was tried and failed.
bool DatabaseUserSave::CommitFrameWritesIfDue() {
    if (!frameTransaction_) return true;
    const auto& source = Statics().timeSource;
    const int64_t elapsed = engine::Clock::UtcNowTicks() - frameWritesOpenedTicks_;
    // A clock set back counts as due: the cap holds whatever the device's clock does.
    const bool realTimeUp = elapsed >= kGroupedWritesMaxRealTicks || elapsed < 0;
    // Waiting needs a known game minute at opening and a time source now. If either is missing,
    // the writes count as due at every check and do not sit until the real-time cap.
    if (!realTimeUp && frameWritesGameMinute_ && source.getTime && GameMinuteOf(source.getTime()) == *frameWritesGameMinute_)
        return true;
    return CommitFrameWrites();
}

// Ends the frame's transaction at once, due or not. On failure the writes are gone, although the
// RunWrite calls that made them returned true, so the caches are dropped and the balances are read
// back from the save.
bool DatabaseUserSave::CommitFrameWrites() {
    if (!frameTransaction_) return true;
    // The pointer is moved out before the commit, so the save no longer counts a frame transaction
    // as open whichever way the commit ends, and the next write can open a new one.
    std::unique_ptr<BatchTransactionScope> scope = std::move(frameTransaction_);
    try {
        scope->scope.Commit();
        return true;
    } catch (const std::exception& error) {
        // The commit undid the frame's writes: the game holds no money the save does not.
        ForgetCachedValues();
        // Reading the balances has its own handler, because an exception here would escape from
        // the outer one and the failed commit would never be reported.
        try {
            RestoreCurrencies();
        } catch (const std::exception& readError) {
            engine::Debug::LogError(std::string("[DatabaseUserSave] Reading the balances back failed: ") + readError.what());
        }
        if (!database_->WritesStopped())
            DebugUtils::ReportIssue(SaveWriteException(std::string("Committing the frame's writes failed; they were rolled back: ") + error.what()));
        return false;
    }
}

// The gate for writes, in this order: closed save, frame transaction, earlier failure of the batch
// or group, authorisation, date refresh, then the write itself. Exceptions derived from
// std::exception become false. True means that the write ran, not that it is on disk: inside a
// frame, batch or group it can still be undone when that scope ends.
bool DatabaseUserSave::RunWrite(const std::function<void()>& write, WriteForm form) {
    const bool standard = form == WriteForm::Standard || form == WriteForm::StandardWithoutDateRefresh;
    const bool refreshEngineDate = form == WriteForm::Standard;
    if (disposed_) {
        engine::Debug::LogError("[DatabaseUserSave] A write was requested on a closed save; it was not run");
        // A write refused during a batch makes the batch incomplete, so the batch is marked as
        // failed too. A reason recorded earlier is kept, as the first failure is the useful one.
        if (batchTransaction_ && !batchFailure_) batchFailure_ = "A write was requested on a closed save";
        return false;
    }
    // Opened before the date refresh, so the new date and the write it belongs to land in the same
    // transaction.
    OpenFrameWritesIfGrouped();
    // A write made while the batch save's transaction is open is part of the batch: it is the
    // authorised way to write during the replay, and its failure is the batch's, which the batch
    // save reports once as it rolls everything back. Once the batch has failed nothing more runs.
    const bool inBatch = batchTransaction_ != nullptr;
    if (inBatch && batchFailure_) return false;
    // The same holds for a WriteTogether group: after its first failure everything will be rolled
    // back, so its remaining writes are not run.
    if (writeGroup_ && writeGroup_->failure) return false;
    // This check only logs; the write still goes ahead. StartedDirectly writes and writes inside
    // the batch are not checked.
    if (standard && !inBatch && SaveGameHooks::SimulationRunning() && !SaveGameHooks::SaveAuthorized()) {
        engine::Debug::LogError(kUnauthorisedWriteError);
    }
    if (refreshEngineDate && !patching_) {
        // The date refresh is a write of this path too: its failure is reported, never thrown,
        // and the requested write still runs.
        try {
            // Touches the database directly and not through RunWrite, which would call it again
            // without end.
            UpdateEngineDate();
        } catch (const std::exception& error) {
            if (database_->WritesStopped() && !batchTransaction_) return false;
            ReportWriteFailure(std::string("Save date refresh failed: ") + error.what(), std::current_exception());
            // Within the batch the failed refresh has just become the batch's failure, so the
            // requested write is dropped as well.
            if (batchFailure_) return false;
        }
    }
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        // A save whose file could not be written has said so once and stops the game.
        if (database_->WritesStopped() && !batchTransaction_) return false;
        // The database has logged the failure with its SQL; here it becomes an issue report so that
        // the caller (often a frame callback) goes on.
        ReportWriteFailure(std::string("Save write failed: ") + error.what(), std::current_exception());
        return false;
    }
}

// Decides who hears of a failure. An open batch comes first, then an open group; each stores only
// its first reason and reports it once when it ends, since later errors are often consequences of
// the first. With neither open, an issue is reported immediately, and only then is the original
// exception passed along.
void DatabaseUserSave::ReportWriteFailure(const std::string& reason, std::exception_ptr cause) {
    if (batchTransaction_) {
        if (!batchFailure_) batchFailure_ = reason;
        return;
    }
    if (writeGroup_) {
        if (!writeGroup_->failure) writeGroup_->failure = reason;
        return;
    }
    DebugUtils::ReportIssue(SaveWriteException(reason, cause));
}

bool DatabaseUserSave::TriggerUpdateRequest(const airport::rx::Observable<int>& write, bool refreshEngineDate) {
    return RunWrite(
        [&write] {
            // An observable delivers errors to a callback, whereas RunWrite expects exceptions, so
            // the error is stored and thrown again. This relies on the write having finished when
            // Subscribe returns: the callback holds a reference to a local variable, which is
            // checked directly afterwards.
            std::exception_ptr failure;
            write.Subscribe([](const int&) {}, [&failure](std::exception_ptr error) { failure = error; });
            if (failure) std::rethrow_exception(failure);
        },
        refreshEngineDate);
}

// The write is built before RunWrite is entered, so a statement that cannot be rendered neither
// refreshes the saved date nor opens a frame transaction.
bool DatabaseUserSave::TriggerUpdateRequest(const Ledgerwick::IQueryElement& statement, bool refreshEngineDate) {
    std::optional<airport::rx::Observable<int>> write;
    try {
        write = Ledgerwick::Extensions::Observables::ToWriteObservable(statement, *database_);
    } catch (const std::exception& error) {
        // A statement that cannot even be rendered (a value its column type refuses).
        engine::Debug::LogError(std::string("[DatabaseUserSave] A save write could not be built: ") + error.what());
        ReportWriteFailure(std::string("Save write could not be built: ") + error.what(), std::current_exception());
        return false;
    }
    return TriggerUpdateRequest(*write, refreshEngineDate);
}

// An empty batch counts as success and leaves the save untouched, including its date. Callers can
// therefore pass lists without checking them first.
bool DatabaseUserSave::TriggerUpdateRequest(const Ledgerwick::BatchInsert& batch, bool refreshEngineDate) {
    if (batch.RowCount() == 0) return true;
    return RunWrite([this, &batch] { database_->ExecuteBatch(batch); }, refreshEngineDate);
}

// Runs one statement as a chain of one. The chain keeps only the statement's address, which is
// enough because it is rendered and run before this returns.
bool DatabaseUserSave::RunRequest(const Ledgerwick::IQueryElement& statement, WriteForm form) {
    return RunChain({&statement}, form);
}

// The batch counterpart for callers that choose the WriteForm themselves; empty batches succeed
// without a write here too.
bool DatabaseUserSave::RunRequest(const Ledgerwick::BatchInsert& batch, WriteForm form) {
    if (batch.RowCount() == 0) return true;
    return RunWrite([this, &batch] { database_->ExecuteBatch(batch); }, form);
}

// Runs several statements so that all of them land or none. Null entries and statements that ask
// to be ignored are left out, and a chain with nothing left returns true without entering
// RunWrite. Of three statements with one null, two are bound and share a transaction.
bool DatabaseUserSave::RunChain(const std::vector<const Ledgerwick::IQueryElement*>& statements, WriteForm form) {
    // Rendered first: a statement that cannot be built runs nothing of the chain.
    std::vector<Ledgerwick::BoundQuery> queries;
    queries.reserve(statements.size());
    try {
        for (const Ledgerwick::IQueryElement* statement : statements) {
            if (!statement) continue;
            // An ignorable statement is sorted out before Bind, since a query without values may
            // have nothing that could be rendered.
            if (const auto* ignorable = dynamic_cast<const Ledgerwick::IgnorableQuery*>(statement); ignorable && ignorable->Ignore())
                continue;
            queries.push_back(database_->Bind(*statement));
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[DatabaseUserSave] A save write could not be built: ") + error.what());
        ReportWriteFailure(std::string("Save write could not be built: ") + error.what(), std::current_exception());
        return false;
    }
    if (queries.empty()) return true;
    return RunWrite(
        [this, &queries] {
            // A single statement is atomic in SQLite by itself, so it needs no transaction of its
            // own.
            if (queries.size() == 1) {
                database_->ExecuteWrite(queries.front());
                return;
            }
            // A failure leaves the tables of the chain as they were (the scope rolls back).
            Ledgerwick::Database::Transaction scope(*database_);
            for (const Ledgerwick::BoundQuery& query : queries) database_->ExecuteWrite(query);
            scope.Commit();
        },
        form);
}

// Checks a table name that arrives as text before a statement is built from it. Only the buildable
// tables and the four inventory tables pass; for any other name the caller gets false and has to
// leave its operation undone.
bool DatabaseUserSave::CheckTableName(const std::string& tableName) const {
    for (const auto& info : buildableTableInfo_)
        if (info.tableName == tableName) return true;
    for (const char* inventory : {DatabaseTableNames::BuildableInventory, DatabaseTableNames::BlueprintInventory,
                                  DatabaseTableNames::BuildableSkinInventory, DatabaseTableNames::AircraftInventory})
        if (tableName == inventory) return true;
    DebugUtils::ReportIssue(SaveWriteException(
        DebugUtils::CreateDebugMessage("A save operation was asked for the table \"" + tableName +
                                       "\", which is none of the buildable or inventory tables; nothing was run")));
    return false;
}

// Opens the transaction that takes in the writes made until CommitBatchTransaction or
// RollbackBatchTransaction. A second call while it is open throws, because batches do not nest.
void DatabaseUserSave::BeginBatchTransaction() {
    if (batchTransaction_) throw std::logic_error("The batch save's transaction is already open");
    // The batch is a transaction of its own, after what the frames wrote before it.
    CommitFrameWrites();
    // A failed batch leaves its reason in batchFailure_ after it has been rolled back. It is
    // cleared here, as RunWrite would otherwise refuse the new batch's writes from the start.
    batchFailure_.reset();
    batchTransaction_ = std::make_unique<BatchTransactionScope>(*database_);
}

// Commits only if no write of the batch failed; a single recorded failure rolls back everything.
// False means that none of the batch was kept, and batchFailure_ still holds the reason. Calling
// it without an open batch throws.
bool DatabaseUserSave::CommitBatchTransaction() {
    if (!batchTransaction_) throw std::logic_error("No batch save transaction is open");
    if (batchFailure_) {
        RollbackBatchTransaction();
        return false;
    }
    try {
        batchTransaction_->scope.Commit();
    } catch (const std::exception& error) {
        // The reason is recorded before the rollback, which does not clear it.
        batchFailure_ = std::string("Committing the batch save failed: ") + error.what();
        RollbackBatchTransaction();
        return false;
    }
    batchTransaction_.reset();
    return true;
}

// Does nothing without an open batch, so it can also serve as cleanup. An error from the rollback
// is logged and not thrown.
void DatabaseUserSave::RollbackBatchTransaction() {
    if (!batchTransaction_) return;
    // Moving the pointer out first means that the batch counts as closed even if the rollback
    // fails; later writes are then no longer treated as part of it.
    std::unique_ptr<BatchTransactionScope> scope = std::move(batchTransaction_);
    try {
        scope->scope.Rollback();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[DatabaseUserSave] Rolling the batch save back failed: ") + error.what());
    }
    ForgetCachedValues();
}

void DatabaseUserSave::ForgetCachedValues() {
    // The values kept in memory may name writes that were just undone: read them again.
    gameSavedDate_ = 0;
    // Zero is the mark for "not read yet": GameSavedDate and IrlSavedDate query the table when
    // they find it. The optional members use their empty state for the same purpose.
    irlSavedDate_ = 0;
    flightsCommercialCount_ = 0;
    flightsGeneralAviationCount_ = 0;
    lastRewardTime_ = 0;
    welcomeRewardsObtained_ = 0;
    monthlyRewardsObtained_ = 0;
    currentRewardsStreak_ = 0;
    christmasCalendarSetup_.reset();
    skipTimeCounterFree_.reset();
    skipTimeCounterAd_.reset();
    skipTimeCounterPaid_.reset();
    skipTimeIrlResetDate_.reset();
}

// Runs a set of writes that must land as a whole. Only the outermost call owns the transaction; a
// nested call joins it, and a false result there means that the entire group has failed and not
// just the inner part. Within the batch save the batch decides about keeping the writes.
bool DatabaseUserSave::WriteTogether(const std::function<void()>& writes) {
    // Inside the batch save's transaction (or on a closed save, where every write is refused and
    // logged) the writes run as they come.
    if (batchTransaction_ || disposed_) {
        writes();
        return !disposed_ && !batchFailure_;
    }
    // Inside a group: part of it.
    if (writeGroup_) {
        writes();
        return !writeGroup_->failure;
    }
    // Grouped by frame, the group is a part of the frame's transaction that lands or not whole.
    OpenFrameWritesIfGrouped();
    // The group has to exist before its transaction is opened, because a failure to open is stored
    // in it.
    writeGroup_.emplace();
    std::optional<Ledgerwick::Database::Transaction> scope;
    try {
        scope.emplace(*database_);
    } catch (const std::exception& error) {
        // No transaction: none of the group's writes runs (they could not land together).
        writeGroup_->failure = std::string("Opening the writes' transaction failed: ") + error.what();
    }
    // Ends the group: commits it, or rolls it back and gives the game the balances of the save.
    // Without a failure and with keep false (an exception is on its way) it is rolled back unreported.
    auto end = [this, &scope](std::optional<std::string> failure, bool keep) {
        // The group is closed first, so that whatever follows runs outside it. The failure text
        // was passed by value because this reset destroys the stored one.
        writeGroup_.reset();
        if (keep && !failure && scope) {
            try {
                scope->Commit();
                return true;
            } catch (const std::exception& error) {
                failure = std::string("Committing the writes failed: ") + error.what();
            }
        }
        // Reached after a failed write, a failed commit or an exception. Inside a frame's
        // transaction only the group's part is undone, and the frame's earlier writes stay
        // pending.
        if (scope) {
            try {
                scope->Rollback();
            } catch (const std::exception& error) {
                engine::Debug::LogError(std::string("[DatabaseUserSave] Rolling the writes back failed: ") + error.what());
            }
        }
        ForgetCachedValues();
        try {
            RestoreCurrencies();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[DatabaseUserSave] Reading the balances back failed: ") + error.what());
        }
        if (failure) DebugUtils::ReportIssue(SaveWriteException("Writes that belong together were rolled back: " + *failure));
        return false;
    };
    try {
        // The callback runs even if the transaction could not be opened; RunWrite then refuses its
        // writes because the group already holds a failure.
        writes();
    } catch (...) {
        // The exception goes on to the caller after the rollback. A write failure recorded before
        // it was thrown is still reported, since the exception need not be related to it.
        end(writeGroup_->failure, false);
        throw;
    }
    return end(writeGroup_->failure, true);
}

// Has no condition, so it sets the value in every row of the table, and it adds none: it relies on
// the row that Initialize enters.
bool DatabaseUserSave::UpdateSatisfaction(float globalSatisfaction) {
    return TriggerUpdateRequest(Ledgerwick::Update(SatisfactionTable).Set("global_satisfaction", globalSatisfaction, TypeAffinity::Real));
}

// OR REPLACE removes a row that clashes on a unique key before inserting, so the same call serves
// a currency with or without a saved row.
bool DatabaseUserSave::UpdateCurrency(const CurrencyRow& currency) {
    return TriggerUpdateRequest(Ledgerwick::InsertInto(CurrencyTable).OrReplace().Entities(std::vector<CurrencyRow>{currency}));
}

bool DatabaseUserSave::AddFinancialOperation(const FinancialOperationRow& operation) {
    // Through the connection's kept prepared statement of the ledger, as a batch of one.
    return TriggerUpdateRequest(Ledgerwick::BatchInsert::Of(FinancialOperationTable, std::vector<FinancialOperationRow>{operation}));
}

// All operations go into one batch, and an empty list succeeds without a write.
bool DatabaseUserSave::AddFinancialOperations(const std::vector<FinancialOperationRow>& operations) {
    return TriggerUpdateRequest(Ledgerwick::BatchInsert::Of(FinancialOperationTable, operations));
}

namespace {

// Asks each flight for its row at this moment and skips null entries, so the result can be shorter
// than the input. If every entry is null it is empty, which the batch overload accepts as success.
std::vector<FlightRow> FlightRowsOf(const std::vector<const FlightRowSource*>& flights) {
    std::vector<FlightRow> rows;
    rows.reserve(flights.size());
    for (const FlightRowSource* flight : flights)
        if (flight) rows.push_back(flight->CreateFlightSave());
    return rows;
}

// One batch of queued rows held by shared pointers; null entries are passed over.
template <class Row>
bool InsertQueued(DatabaseUserSave& save, const char* table, const std::vector<std::shared_ptr<Row>>& rows, bool orReplace = false) {
    // Holds pointers and not copies of the rows. They stay valid because the caller's shared
    // pointers live until this function returns.
    std::vector<const Row*> present;
    present.reserve(rows.size());
    for (const auto& row : rows)
        if (row) present.push_back(row.get());
    if (present.empty()) return true;
    // The row count has to be that of present, not of rows, since the accessor indexes the list
    // without nulls. It captures that list by reference, so the batch must be executed before this
    // returns, as it is here.
    return save.TriggerUpdateRequest(
        Ledgerwick::BatchInsert::OfRows<Row>(table, present.size(), [&present](size_t i) -> const Row& { return *present[i]; }, orReplace));
}

}  // namespace

// A plain insert: a row that clashes with a saved one on a unique key makes the write fail instead
// of overwriting it.
bool DatabaseUserSave::SaveDelays(const std::vector<std::shared_ptr<ContractDelayRow>>& delays) {
    return InsertQueued(*this, ContractDelayTable, delays);
}
// This and the following flight performance tables are separate writes. If one fails, the rows of
// the others stay, unless the calls are made inside a batch or WriteTogether.
bool DatabaseUserSave::SaveFlightPerformances(const std::vector<std::shared_ptr<FlightPerformanceRow>>& rows) {
    return InsertQueued(*this, FlightPerformanceTable, rows);
}
bool DatabaseUserSave::SaveFlightPerformanceObjectives(const std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>>& rows) {
    return InsertQueued(*this, FlightPerformanceObjectiveCompletionTable, rows);
}
bool DatabaseUserSave::SaveFlightPerformanceServiceSatisfactions(
    const std::vector<std::shared_ptr<FlightPerformanceServiceSatisfactionRow>>& rows) {
    return InsertQueued(*this, FlightPerformanceServiceSatisfactionTable, rows);
}
bool DatabaseUserSave::SaveFlightPerformancePaxThoughts(const std::vector<std::shared_ptr<FlightPerformancePaxThoughtRow>>& rows) {
    return InsertQueued(*this, FlightPerformancePaxThoughtTable, rows);
}
bool DatabaseUserSave::SaveFlightPerformancePaxSpendings(const std::vector<std::shared_ptr<FlightPerformancePaxSpendingRow>>& rows) {
    return InsertQueued(*this, FlightPerformancePaxSpendingTable, rows);
}
bool DatabaseUserSave::SaveFlightPerformancePaxNeeds(const std::vector<std::shared_ptr<FlightPerformancePaxNeedsRow>>& rows) {
    return InsertQueued(*this, FlightPerformancePaxNeedsTable, rows);
}

// The one use of InsertQueued that replaces. The whole row is exchanged, so every column of the
// given contract has to be current, not just those that changed.
bool DatabaseUserSave::UpdateContracts(const std::vector<std::shared_ptr<PlayerContractRow>>& contracts) {
    return InsertQueued(*this, PlayerContractTable, contracts, true);
}

// Contract and objective id together select the row. An UPDATE that matches no row is no error in
// SQL, so true does not prove that a row was changed; this holds for the other updates by id below
// as well.
bool DatabaseUserSave::UpdateContractObjectiveProgress(const ContractObjectiveRow& row) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractObjectiveTable)
                                    .Set("progress", row.Progress(), TypeAffinity::Real)
                                    .Set("completed", row.Completed(), TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("contract_id", "=", row.ContractId(), TypeAffinity::Text)
                                               .AndCompare("objective_id", "=", row.ObjectiveId(), TypeAffinity::Text)));
}

bool DatabaseUserSave::UpdateAirlineObjectiveProgress(const AirlineObjectiveRow& row) {
    return TriggerUpdateRequest(Ledgerwick::Update(AirlineUnlockObjectiveTable)
                                    .Set("progress", row.Progress(), TypeAffinity::Real)
                                    .Set("completed", row.Completed(), TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("airline_id", "=", row.AirlineId(), TypeAffinity::Text)
                                               .AndCompare("objective_id", "=", row.ObjectiveId(), TypeAffinity::Text)));
}

bool DatabaseUserSave::AddHistoryItem(const HistoryRecord& record) { return AddHistoryItems({record}); }

// The records are converted to rows and inserted as one batch. The form leaves out the date
// refresh, so adding history does not move the saved game date, but the authorisation check still
// applies.
bool DatabaseUserSave::AddHistoryItems(const std::vector<HistoryRecord>& records) {
    std::vector<HistoryRecordRow> rows;
    rows.reserve(records.size());
    for (const HistoryRecord& record : records) rows.emplace_back(record);
    return RunRequest(Ledgerwick::BatchInsert::Of(HistoryTable, rows), WriteForm::StandardWithoutDateRefresh);
}

// For flights that have no row yet; an id already saved is not replaced here, which is the task of
// UpdateFlights.
bool DatabaseUserSave::AddFlights(const std::vector<const FlightRowSource*>& flights) {
    const std::vector<FlightRow> rows = FlightRowsOf(flights);
    return TriggerUpdateRequest(Ledgerwick::BatchInsert::Of(FlightTable, rows));
}

// The last argument asks for OR REPLACE, so complete rows are exchanged and a flight that was not
// saved before is added.
bool DatabaseUserSave::UpdateFlights(const std::vector<const FlightRowSource*>& flights) {
    const std::vector<FlightRow> rows = FlightRowsOf(flights);
    return TriggerUpdateRequest(Ledgerwick::BatchInsert::Of(FlightTable, rows, true));
}

// A full row is built, but only the start time and the id are taken from it. Other changes to the
// flight stay unsaved until their own update or UpdateFlights writes them.
bool DatabaseUserSave::UpdateRealStartTime(const FlightRowSource& flight) {
    const FlightRow row = flight.CreateFlightSave();
    return TriggerUpdateRequest(Ledgerwick::Update(FlightTable)
                                    .Set("real_start_time", row.RealStartTime(), TypeAffinity::Integer)
                                    .Where(Ledgerwick::Where::Compare("flight_id", "=", row.FlightId(), TypeAffinity::Text)));
}

// The end time and the charge flag go into one statement, so the save cannot hold one without the
// other. The flag is stored as the text "True" or "False".
bool DatabaseUserSave::UpdateRealEndTime(const FlightRowSource& flight) {
    const FlightRow row = flight.CreateFlightSave();
    return TriggerUpdateRequest(Ledgerwick::Update(FlightTable)
                                    .Set("real_end_time", row.RealEndTime(), TypeAffinity::Integer)
                                    .Set("take_off_charged", std::string(row.TakeOffCharged() ? "True" : "False"), TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("flight_id", "=", row.FlightId(), TypeAffinity::Text)));
}

// The braces widen the count to 64 bits and would not compile if the conversion could lose a
// value.
bool DatabaseUserSave::UpdatePaxCharged(const FlightRowSource& flight) {
    const FlightRow row = flight.CreateFlightSave();
    return TriggerUpdateRequest(Ledgerwick::Update(FlightTable)
                                    .Set("pax_charged", int64_t{row.PaxCharged()}, TypeAffinity::Integer)
                                    .Where(Ledgerwick::Where::Compare("flight_id", "=", row.FlightId(), TypeAffinity::Text)));
}

// The three wear values change in a single statement, so the row never mixes old and new ones.
bool DatabaseUserSave::UpdateWears(const FlightRowSource& flight) {
    const FlightRow row = flight.CreateFlightSave();
    return TriggerUpdateRequest(Ledgerwick::Update(FlightTable)
                                    .Set("runway_wear", row.RunwayWear(), TypeAffinity::Real)
                                    .Set("taxiway_wear", row.TaxiwayWear(), TypeAffinity::Real)
                                    .Set("ramp_wear", row.RampWear(), TypeAffinity::Real)
                                    .Where(Ledgerwick::Where::Compare("flight_id", "=", row.FlightId(), TypeAffinity::Text)));
}

// Touches FlightTable only by its own statement; an id without a row is no error.
bool DatabaseUserSave::RemoveFlight(const std::string& flightId) {
    return TriggerUpdateRequest(
        Ledgerwick::Delete(FlightTable).Where(Ledgerwick::Where::Compare("flight_id", "=", flightId, TypeAffinity::Text)));
}

// Uses StartedDirectly, so the saved date is not refreshed and a running simulation does not cause
// the unauthorised write message.
bool DatabaseUserSave::UpdateParkingSlotsUnlockedCount(const std::string& depotUid, int32_t parkingSlotsUnlocked) {
    return RunRequest(Ledgerwick::Update(VehicleDepotTable)
                          .Set("parking_slots_unlocked", parkingSlotsUnlocked, TypeAffinity::Integer)
                          .Where(Ledgerwick::Where::Compare("buildable_uid", "=", depotUid, TypeAffinity::Text)),
                      WriteForm::StartedDirectly);
}

// Adds to the stored total, with the sum formed in 64 bits before it is limited. From
// 2,147,483,600 an addition of 100 stops at 2,147,483,647, and 3 with a count of -5 gives 0.
bool DatabaseUserSave::AddFlightsCommercialCount(int32_t count) {
    // Saturates at the column's 32-bit range instead of wrapping.
    const auto total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{FlightsCommercialCount()} + count, 0, std::numeric_limits<int32_t>::max()));
    // The cache can be set while the surrounding transaction is still open. If that is undone
    // later, ForgetCachedValues clears the cached total again.
    const bool written = TriggerUpdateRequest(Ledgerwick::Update(TotalsTable)
                                                  .Set("flights_commercial", total, TypeAffinity::Integer)
                                                  .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer)));
    // The cache follows the table: a write that failed leaves both as they were.
    if (written) flightsCommercialCount_ = total;
    return written;
}

// Works like AddFlightsCommercialCount on its own column and cache. The read happens before the
// write, so the new total builds on the latest known one.
bool DatabaseUserSave::AddFlightsGeneralAviationCount(int32_t count) {
    // Saturates at the column's 32-bit range instead of wrapping.
    const auto total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{FlightsGeneralAviationCount()} + count, 0, std::numeric_limits<int32_t>::max()));
    const bool written = TriggerUpdateRequest(Ledgerwick::Update(TotalsTable)
                                                  .Set("flights_general_aviation", total, TypeAffinity::Integer)
                                                  .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer)));
    if (written) flightsGeneralAviationCount_ = total;
    return written;
}

// Averages each kind of wear over the contract's flights and then averages the three results with
// equal weight. Two flights with runway 0.2 and 0.4, taxiway 0.1 and 0.3, ramp 0.0 and 0.2 give
// 0.3, 0.2 and 0.1, and so 0.2 in the end.
float DatabaseUserSave::GetAverageWearForFlightPerformanceByContractId(const std::string& contractId) {
    std::vector<FlightPerformanceRow> rows = database_->Read<FlightPerformanceRow>(
        Ledgerwick::Select::Of<FlightPerformanceRow>()
            .From(FlightPerformanceTable)
            .Where(Ledgerwick::Where::Compare("contract_id", "=", contractId, TypeAffinity::Text)));
    // While the simulation runs, finished flights may still wait in a queue and be absent from the
    // table, so they are added from there. A row must leave the queue once it is saved, or it
    // would count twice.
    if (SaveGameHooks::SimulationRunning() && SaveGameHooks::Hooks().queuedFlightPerformances) {
        if (const auto* queuedRows = SaveGameHooks::Hooks().queuedFlightPerformances())
            for (const std::shared_ptr<FlightPerformanceRow>& queued : *queuedRows)
                if (queued && queued->ContractId() == contractId) rows.push_back(*queued);
    }
    // A contract without flights has no wear, and returning here keeps the averages from dividing
    // by zero.
    if (rows.empty()) return 0.0f;
    double runway = 0.0;
    double taxiway = 0.0;
    double ramp = 0.0;
    for (const FlightPerformanceRow& row : rows) {
        runway += row.RunwayWear();
        taxiway += row.TaxiwayWear();
        ramp += row.RampWear();
    }
    const auto count = static_cast<double>(rows.size());
    return static_cast<float>((runway / count + taxiway / count + ramp / count) / 3.0);
}

// The column name becomes part of the statement, so it has to be an existing column of PaxTable.
// There is no condition, so the total is set in every row.
bool DatabaseUserSave::UpdatePaxTotal(const std::string& column, int64_t total) {
    return TriggerUpdateRequest(Ledgerwick::Update(PaxTable).Set(column, total, TypeAffinity::Integer));
}

// Writes all registered currencies as one replacing batch, so the balances land together or not at
// all.
bool DatabaseUserSave::UpdatePlayerCurrencies() {
    // One row per registered currency.
    std::vector<CurrencyRow> rows;
    for (const Currency* currency : CurrencyManager::Currencies()) rows.emplace_back(*currency);
    return RunRequest(Ledgerwick::BatchInsert::Of(CurrencyTable, rows, true), WriteForm::StartedDirectly);
}

// The early return is needed because an INSERT without any row is not a valid statement.
bool DatabaseUserSave::AddEquipmentUpgrades(const std::vector<EquipmentUpgradeRow>& upgrades) {
    if (upgrades.empty()) return true;
    return TriggerUpdateRequest(Ledgerwick::InsertInto(EquipmentUpgradeTable).Entities(upgrades));
}

std::vector<UpgradeRow> DatabaseUserSave::RequestGlobalUpgradesFromSave() {
    return ReadRows<UpgradeRow>(Ledgerwick::Select::Of<UpgradeRow>().From(GlobalUpgradeTable));
}

// Unlike AddEquipmentUpgrades this starts directly, without refreshing the saved date.
bool DatabaseUserSave::AddGlobalUpgrades(const std::vector<UpgradeRow>& upgrades) {
    if (upgrades.empty()) return true;
    return RunRequest(Ledgerwick::InsertInto(GlobalUpgradeTable).Entities(upgrades), WriteForm::StartedDirectly);
}

// Reaches only performance rows that are already in the table; one still waiting in the queue is
// not changed by it.
bool DatabaseUserSave::SetFlightCompletionStatus(const std::string& flightId, const std::string& status) {
    return TriggerUpdateRequest(Ledgerwick::Update(FlightPerformanceTable)
                                    .Set("flight_completion_status", status, TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("flight_id", "=", flightId, TypeAffinity::Text)));
}

// Writes one delay immediately, where SaveDelays takes a queued list.
bool DatabaseUserSave::SaveDelay(const ContractDelayRow& delay) {
    return TriggerUpdateRequest(Ledgerwick::InsertInto(ContractDelayTable).Entities(std::vector<ContractDelayRow>{delay}));
}

// Updates just the columns that the end of a contract changes, leaving the rest of its row as
// saved. The contract needs an existing row.
bool DatabaseUserSave::SaveContractEnd(const PlayerContractRow& contract) {
    return TriggerUpdateRequest(Ledgerwick::Update(PlayerContractTable)
                                    .Set("relationship", contract.Relationship(), TypeAffinity::Integer)
                                    .Set("relationship_change", contract.RelationshipChange(), TypeAffinity::Integer)
                                    .Set("cancelled_flights_count", contract.CancelledFlightsCount(), TypeAffinity::Integer)
                                    .Set("end_datetime", contract.EndDate(), TypeAffinity::Integer)
                                    .Set("state", contract._state.Value(), TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("contract_id", "=", contract.ContractId(), TypeAffinity::Text)));
}

bool DatabaseUserSave::SetHasBeenUsed(const std::string& featureId, bool hasBeenUsed) {
    return TriggerUpdateRequest(Ledgerwick::Update(UsedFeatureTable)
                                    .Set("has_been_used", hasBeenUsed, TypeAffinity::Text)
                                    .Where(Ledgerwick::Where::Compare("feature_id", "=", featureId, TypeAffinity::Text)));
}

bool DatabaseUserSave::UpdateCurrentOrderTimeReduction(int64_t timeReduction) {
    // The table's single row: no condition, so a row of any rowid is the one written.
    return TriggerUpdateRequest(Ledgerwick::Update(FuelOrderTable).Set("time_reduction", timeReduction, TypeAffinity::Integer));
}

// Hands the rows over one at a time instead of collecting them. Reads do not go through RunWrite,
// so errors are not caught here and reach the caller.
void DatabaseUserSave::ForEachResultRow(const Ledgerwick::IQueryElement& select,
                                        const std::function<void(const Ledgerwick::DataReader&)>& onRow) {
    database_->ExecuteRead(select, onRow);
}

// Lists the columns as "id=7, value=NULL" so the report shows what the row held. The reader must
// still stand on the failing row. Reporting instead of throwing lets one bad row be skipped
// without losing the others.
void DatabaseUserSave::ReportUnreadableRow(const Ledgerwick::DataReader& reader, const std::exception& error) {
    std::string values;
    for (int i = 0; i < reader.ColumnCount(); ++i) {
        if (i > 0) values += ", ";
        values += std::string(reader.ColumnName(i)) + "=" + (reader.IsNull(i) ? std::string("NULL") : reader.GetInvariantText(i));
    }
    DebugUtils::ReportIssue(SaveReadException(DebugUtils::CreateDebugMessage("A saved row could not be read back and was skipped: " +
                                                                             std::string(error.what()) + " (" + values + ")")));
}

void DatabaseUserSave::CreateDateTable() { database_->ExecuteWrite(SaveSchema::Table(DateTable)); }

// Enters the table's one row; readers take the first row and updates address rowid DefaultId.
// Columns and values are matched by position, so both lists must change together. The processing
// day starts one day before the start date: 172800 is day 2, so 1 is stored and the start day
// itself still counts as unprocessed.
void DatabaseUserSave::InitDateTable(const NewSaveValues& values) {
    InsertInto insert(DateTable);
    database_->ExecuteWrite(insert
                                .Columns({IrlDateColumn, GameDateColumn, NextContractRefreshDateColumn, LastDailyMissionRefreshColumn,
                                          FinancialOperationsArchivingMonthColumn, DailyProcessingDayColumn})
                                .AddValues({IrlNow(), values.gameStartDate, values.nextContractsGenDate, values.lastDailyMissionRefreshTime, 0,
                                            FloorDay(values.gameStartDate) - 1}));
}

// The order is fixed, as the row needs its table. Initialize calls this inside its transaction.
void DatabaseUserSave::CreateAndInitDateTable(const NewSaveValues& values) {
    CreateDateTable();
    InitDateTable(values);
}

// LastDailyMissionRefreshDate reads the column anew on each call, so no cached value has to be
// updated here.
bool DatabaseUserSave::UpdateDailyMissionRefreshDate(const DateTime& lastDailyMissionRefreshTime) {
    return TriggerUpdateRequest(Ledgerwick::Update(DateTable)
                                    .Set(LastDailyMissionRefreshColumn, Utils::DateTimeToTimestamp(lastDailyMissionRefreshTime), TypeAffinity::Integer)
                                    .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer)));
}

bool DatabaseUserSave::UpdateContractRefreshDate(const DateTime& nextContractsGenDate) {
    return TriggerUpdateRequest(Ledgerwick::Update(DateTable)
                                    .Set(NextContractRefreshDateColumn, Utils::DateTimeToTimestamp(nextContractsGenDate), TypeAffinity::Integer)
                                    .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer)));
}

// Returns 0 both for a missing row and for NULL. Where that difference from a stored 0 matters, an
// optional is needed, as in DailyProcessingDay.
int64_t DatabaseUserSave::ReadDateColumn(const char* column) {
    auto rows = database_->Read<std::optional<int64_t>>(
        Ledgerwick::Select({Ledgerwick::ColumnName(column)}).From(DateTable).Limit(1));
    if (rows.empty() || !rows.front()) return 0;
    return *rows.front();
}

// Reads the table on first use and after ForgetCachedValues. A stored date of 0 looks like an
// unread one and merely costs another read on each call.
int64_t DatabaseUserSave::GameSavedDate() {
    if (gameSavedDate_ == 0) gameSavedDate_ = ReadDateColumn(GameDateColumn);
    return gameSavedDate_;
}

int64_t DatabaseUserSave::IrlSavedDate() {
    if (irlSavedDate_ == 0) irlSavedDate_ = ReadDateColumn(IrlDateColumn);
    return irlSavedDate_;
}

int64_t DatabaseUserSave::NextContractRefreshDate() {
    if (nextContractRefreshDate_ == 0) nextContractRefreshDate_ = ReadDateColumn(NextContractRefreshDateColumn);
    return nextContractRefreshDate_;
}

int64_t DatabaseUserSave::LastDailyMissionRefreshDate() { return ReadDateColumn(LastDailyMissionRefreshColumn); }

// Day 0 is a real day, 1970-01-01, so absence needs its own value: both a missing row and NULL
// come back as nullopt.
std::optional<int64_t> DatabaseUserSave::DailyProcessingDay() {
    auto rows = database_->Read<std::optional<int64_t>>(
        Ledgerwick::Select({Ledgerwick::ColumnName(DailyProcessingDayColumn)}).From(DateTable).Limit(1));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The day is counted as in InitDateTable, in whole days since 1970-01-01 and not in seconds.
bool DatabaseUserSave::UpdateDailyProcessingDay(int64_t day) {
    return TriggerUpdateRequest(Ledgerwick::Update(DateTable)
                                    .Set(DailyProcessingDayColumn, day, TypeAffinity::Integer)
                                    .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer)));
}

// Brings the saved game and real dates up to the present; RunWrite calls it before standard
// writes. It throws if its own update fails, and RunWrite turns that into a report.
void DatabaseUserSave::UpdateEngineDate() {
    // While an existing save is still loading, the game clock need not hold the saved date yet,
    // and writing it would overwrite the real one. A newly created save has no such date to lose.
    if (!GameInitializationStatus::SaveFileLoaded().Value() && !createdWhenOpened_) {
        engine::Debug::LogError(kDateDuringLoadingError);
        return;
    }
    const auto& source = Statics().timeSource;
    if (!source.getTime) return;  // no game engine: there is no game date to save
    const int64_t gameNow = source.getTime();
    const int64_t irlNow = IrlNow();
    // Both dates count whole seconds, so several writes within one second cause at most one date
    // update.
    if (GameSavedDate() == gameNow && IrlSavedDate() == irlNow) return;
    // The saved game date does not go backwards here. With 1000 saved and 990 on the clock nothing
    // is written, not even the real date; during a time skip this is expected and stays silent,
    // otherwise it is reported. ForceSetGameDate is the way to set an earlier date.
    if (gameNow < GameSavedDate()) {
        if (source.skippingTime && source.skippingTime()) return;
        DebugUtils::ReportIssue(BackToTheFutureCustomException(
            DebugUtils::CreateDebugMessage(BackToTheFutureCustomException::EarlierGameDateReason(gameNow, GameSavedDate()))));
        return;
    }
    auto update = Ledgerwick::Update(DateTable)
                      .Set(GameDateColumn, gameNow, TypeAffinity::Integer)
                      .Set(IrlDateColumn, irlNow, TypeAffinity::Integer)
                      .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer));
    std::exception_ptr failure;
    Ledgerwick::Extensions::Observables::ToWriteObservable(update, *database_)
        .Subscribe([](const int&) {}, [&failure](std::exception_ptr error) { failure = error; });
    if (failure) std::rethrow_exception(failure);
    // The caches change only after the update succeeded; set earlier, a failed write would make
    // the next call believe the date was saved.
    irlSavedDate_ = irlNow;
    gameSavedDate_ = gameNow;
}

// Sets the game date without comparing it to the saved one, so it can also move it back. The real
// date is left alone, and a failed write throws before the cache is touched.
void DatabaseUserSave::ForceSetGameDate(int64_t newDate) {
    auto update = Ledgerwick::Update(DateTable)
                      .Set(GameDateColumn, newDate, TypeAffinity::Integer)
                      .Where(Ledgerwick::Where::Compare(RowIdColumn, "=", DefaultId, TypeAffinity::Integer));
    database_->ExecuteWrite(update);
    gameSavedDate_ = newDate;
}

// A second call returns at once, so the destructor may follow an explicit call.
void DatabaseUserSave::Dispose() {
    if (disposed_) return;
    // What the last frame wrote lands before the file closes.
    CommitFrameWrites();
    // Set before anything is torn down: a write triggered while disposable_ is being disposed is
    // then refused by RunWrite and does not reach a closing database.
    disposed_ = true;
    disposable_.Dispose();
    if (database_) database_->Dispose();
}

// Replaces the source for all saves of the process. One without getTime stops the date refresh,
// and grouped writes are then due at every check.
void DatabaseUserSave::SetGameTimeSource(GameTimeSource source) { Statics().timeSource = std::move(source); }

// Returns the shared map itself, so changes by the caller are seen everywhere. The reset assigns a
// new content to the same object: the reference stays valid, while iterators and references to
// entries do not.
std::map<std::string, int>& DatabaseUserSave::CallsCountByMethod() { return Statics().callsCountByMethod; }

}  // namespace airport
