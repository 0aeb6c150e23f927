// Save writes: 10,000 financial-operation rows through the save's write path (one statement
// each, inside one transaction scope) and read back typed, beside raw SQLite doing the same with
// one prepared statement in one transaction. The batch path (the end-of-replay save) writes
// 10,000 flight rows and 10,000 financial operations with its kept prepared statements, beside
// raw SQLite binding the same cells with one prepared statement per table in one transaction,
// on the same schema and pragmas; BM_BatchRatio reports batch time / raw time of one run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/IFlight.h"
#include "game/save/rows/FlightRow.h"

#include <chrono>
#include <memory>

namespace {

// Shared by every benchmark here, so their items per second can be compared directly.
constexpr int kRows = 10'000;

// The process id keeps two simultaneous runs out of each other's files. Creating a folder that
// already exists does nothing, so this can be called at any time.
std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / ("airport_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Depends on i alone, so the save and raw SQLite store identical rows. Row 1 is coins, date
// 1'700'000'001, value -13; row 977 is coins with value 0, as the values repeat every 977 rows and
// go no lower than -12'688.
airport::FinancialOperationRow RowAt(int i) {
    return airport::FinancialOperationRow("SpeedUp", i % 2 ? "coins" : "gems", 1'700'000'000 + i, -(i % 977) * 13, "Default");
}

// The order matters: the reset closes the save still open, then its file is deleted, then the data
// path is set for OpenUserSave, which takes no folder itself. The next reset ends the returned
// save, so no caller may keep the reference across one.
airport::DatabaseUserSave& FreshSave(Ledgerwick::LoggingLevel level) {
    airport::RuntimeRegistry::ResetAll();
    const auto folder = Folder();
    std::filesystem::remove(folder / airport::UserSaveManager::UserSaveFileName);
    airport::engine::Application::SetPersistentDataPath(folder.string());
    auto& save = airport::UserSaveManager::OpenUserSave();
    save.Database().SetLoggingLevel(level);
    return save;
}

void WriteThroughPath(airport::DatabaseUserSave& save) {
    Ledgerwick::Database::Transaction scope(save.Database());
    for (int i = 0; i < kRows; ++i) {
        // Each request carries a vector of one row, so building and running a statement is paid
        // 10,000 times. BM_WritePathOneBatch passes the same rows in one request, and the gap
        // between the two is that cost.
        save.TriggerUpdateRequest(Ledgerwick::InsertInto(airport::DatabaseUserSave::FinancialOperationTable)
                                      .Entities(std::vector<airport::FinancialOperationRow>{RowAt(i)}));
    }
    scope.Commit();
}

void BM_WritePath(benchmark::State& state) {
    // The benchmark argument is the log level cast to int, as registered below.
    const auto level = static_cast<Ledgerwick::LoggingLevel>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto& save = FreshSave(level);
        state.ResumeTiming();
        // The commit happens inside this call, so its disk work is part of the measured time.
        WriteThroughPath(save);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    // Anything but VERBOSE is labelled ERROR, which holds for the two registered arguments; a
    // third level would need its own label.
    state.SetLabel(level == Ledgerwick::LoggingLevel::VERBOSE ? "save log level VERBOSE" : "log level ERROR");
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_WritePath)->Arg(static_cast<int>(Ledgerwick::LoggingLevel::ERROR))->Arg(static_cast<int>(Ledgerwick::LoggingLevel::VERBOSE))
    ->Unit(benchmark::kMillisecond);

// What a batch writer does: the same rows as one multi-row statement through the write path.
void BM_WritePathOneBatch(benchmark::State& state) {
    // Built once before the loop, so making the rows is not timed, whereas WriteThroughPath makes
    // each row as it goes.
    std::vector<airport::FinancialOperationRow> rows;
    for (int i = 0; i < kRows; ++i) rows.push_back(RowAt(i));
    for (auto _ : state) {
        state.PauseTiming();
        auto& save = FreshSave(Ledgerwick::LoggingLevel::ERROR);
        state.ResumeTiming();
        Ledgerwick::Database::Transaction scope(save.Database());
        save.TriggerUpdateRequest(Ledgerwick::InsertInto(airport::DatabaseUserSave::FinancialOperationTable).Entities(rows));
        scope.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_WritePathOneBatch)->Unit(benchmark::kMillisecond);

void BM_ReadBackTyped(benchmark::State& state) {
    // The save is filled once, outside the loop, and every iteration reads the same table.
    auto& save = FreshSave(Ledgerwick::LoggingLevel::ERROR);
    WriteThroughPath(save);
    for (auto _ : state) {
        auto rows = save.Database().Read<airport::FinancialOperationRow>("SELECT * FROM financial_operation;");
        // A short read would pass for a fast one, so a wrong count is reported as an error.
        if (rows.size() != static_cast<size_t>(kRows)) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_ReadBackTyped)->Unit(benchmark::kMillisecond);

// Raw SQLite: the same table, one prepared INSERT bound per row, one transaction.
sqlite3* RawDatabase() {
    const auto path = (Folder() / "raw.db").string();
    // The old file has to go, or CREATE TABLE would meet the table of the previous call. Callers
    // close the returned connection themselves before asking for another.
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // The column order here is relied on twice: RawInsert binds by position without naming
    // columns, and BM_RawSqliteRead takes SELECT * by index.
    sqlite3_exec(db,
                 "PRAGMA synchronous = FULL; PRAGMA journal_mode = TRUNCATE; CREATE TABLE financial_operation (operation_id TEXT NOT NULL, "
                 "currency_id TEXT, date INTEGER NOT NULL, value INTEGER, category TEXT);",
                 nullptr, nullptr, nullptr);
    return db;
}

void RawInsert(sqlite3* db) {
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once and reused for every row, so SQL parsing is paid a single time.
    sqlite3_prepare_v2(db, "INSERT INTO financial_operation VALUES (?,?,?,?,?);", -1, &insert, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const auto row = RowAt(i);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, as row is gone at the end
        // of this pass. Bind positions count from 1, while the column reads further down count
        // from 0.
        sqlite3_bind_text(insert, 1, row._operationId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, row._currencyId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 3, row._date);
        sqlite3_bind_int64(insert, 4, row._value);
        sqlite3_bind_text(insert, 5, row._category.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A stepped statement must be reset before it can be bound again. The reset keeps old
        // bindings, which is harmless as all five are set anew on each pass.
        sqlite3_reset(insert);
    }
    // Finalized before the caller closes the connection: sqlite3_close refuses while a statement
    // is still open.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

void BM_RawSqliteInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = RawDatabase();
        state.ResumeTiming();
        RawInsert(db);
        // Closing is left out of the time; preparing, inserting and committing are in it.
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond);

void BM_RawSqliteRead(benchmark::State& state) {
    sqlite3* db = RawDatabase();
    RawInsert(db);
    for (auto _ : state) {
        std::vector<airport::FinancialOperationRow> rows;
        sqlite3_stmt* select = nullptr;
        // Prepared anew in each iteration, so the measured read includes compiling the query.
        sqlite3_prepare_v2(db, "SELECT * FROM financial_operation;", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            airport::FinancialOperationRow row;
            // SQLite's text pointer lasts only until the next step, so it is copied into the
            // string here. A NULL column would give a null pointer, which std::string cannot take;
            // RowAt fills every text column.
            row._operationId = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            row._currencyId = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            row._date = sqlite3_column_int64(select, 2);
            row._value = sqlite3_column_int64(select, 3);
            row._category = reinterpret_cast<const char*>(sqlite3_column_text(select, 4));
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

// ---- the batch path ----

// A flight of the replay: what the batch save reads from a flight is its row.
class BenchFlight final : public airport::IFlight {
public:
    // Everything follows from i. Flight 350 is F100350 on ramp_30 for contract_50, starting at
    // 1'700'210'000, with the real start 30 seconds later and the real end 5400 after the planned
    // start. The ids must stay distinct, because the raw insert replaces a row whose key is
    // already there.
    explicit BenchFlight(int i) {
        row_._flightId = "F" + std::to_string(100000 + i);
        row_._rampId = "ramp_" + std::to_string(i % 40);
        row_._contractId = "contract_" + std::to_string(i % 300);
        row_._startTime = 1'700'000'000 + i * 600;
        row_._realStartTime = row_._startTime + 30;
        row_._realEndTime = row_._startTime + 5400;
        row_._from = "Lisbon";
        row_._to = "Oslo";
        // The three wears cycle with periods 97, 89 and 83, which share no factor, so no
        // combination comes back within 10,000 flights. Flight 350 has a runway wear of 0.25 + 59
        // * 0.013, about 1.017.
        row_._runwayWear = 0.25f + static_cast<float>(i % 97) * 0.013f;
        row_._taxiwayWear = 0.5f + static_cast<float>(i % 89) * 0.007f;
        row_._rampWear = 1.0f + static_cast<float>(i % 83) * 0.011f;
    }
    const std::string& FlightId() const override { return row_._flightId; }
    const std::string& RampUID() const override { return row_._rampId; }
    int64_t TheoreticalLandingStartTime() const override { return row_._startTime; }
    void SetTheoreticalLandingStartTime(int64_t time) override { row_._startTime = time; }
    int64_t RealLandingStartTime() const override { return row_._realStartTime; }
    int64_t TheoreticalTaxiwayOutStartTime() const override { return row_._startTime; }
    int64_t RealTakeOffEndTime() const override { return row_._realEndTime; }
    bool IsCancelled() const override { return row_._isCancelled; }
    const std::string& From() const override { return row_._from; }
    const std::string& To() const override { return row_._to; }
    float RunwayWear() const override { return row_._runwayWear; }
    float TaxiwayWear() const override { return row_._taxiwayWear; }
    float RampWear() const override { return row_._rampWear; }
    std::string GetContractId() const override { return row_._contractId; }
    int32_t GetTakeOffPayment() const override { return 0; }
    std::string GetTakeOffPaymentDescription() const override { return {}; }
    void Reset() override {}
    // Returns a copy, strings included. RawBatch goes through this call too, so it also pays for
    // making each row.
    airport::FlightRow CreateFlightSave() const override { return row_; }

private:
    airport::FlightRow row_;
};

struct BatchRows {
    // Owns the flights. Each lives on the heap, so the plain pointers in flights stay good while
    // this vector grows.
    std::vector<std::unique_ptr<BenchFlight>> owned;
    std::vector<airport::IFlight*> flights;
    std::vector<airport::FinancialOperationRow> operations;
    BatchRows() {
        for (int i = 0; i < kRows; ++i) {
            owned.push_back(std::make_unique<BenchFlight>(i));
            flights.push_back(owned.back().get());
            operations.push_back(RowAt(i));
        }
    }
};
const BatchRows& Rows() {
    // Built on the first call and kept until the program ends. The batch benchmarks call Rows()
    // once before their loops so that this work falls outside the timing.
    static const BatchRows rows;
    return rows;
}

void WriteBatch(airport::DatabaseUserSave& save) {
    // Both tables are written between this call and the commit, so they form one transaction, as
    // in RawBatch.
    save.BeginBatchTransaction();
    save.UpdateFlights(Rows().flights);
    save.AddFinancialOperations(Rows().operations);
    // Throwing keeps a failed batch from being counted as a timing.
    if (!save.CommitBatchTransaction()) throw std::runtime_error("the batch failed");
}

// The save's schema and pragmas, written by hand with one prepared statement per table.
void RawBatch(sqlite3* db) {
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* flight = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO flight (flight_id,contract_id,ramp_uid,start_datetime,real_start_time,real_end_time,"
                       "cancelled,\"from\",\"to\",runway_wear,taxiway_wear,ramp_wear) VALUES (?,?,?,?,?,?,?,?,?,?,?,?);",
                       -1, &flight, nullptr);
    for (const airport::IFlight* f : Rows().flights) {
        const airport::FlightRow row = f->CreateFlightSave();
        sqlite3_bind_text(flight, 1, row._flightId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(flight, 2, row._contractId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(flight, 3, row._rampId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(flight, 4, row._startTime);
        sqlite3_bind_int64(flight, 5, row._realStartTime);
        sqlite3_bind_int64(flight, 6, row._realEndTime);
        // The flag is stored as text. Both literals live as long as the program, so SQLITE_STATIC
        // can spare the copy.
        sqlite3_bind_text(flight, 7, row._isCancelled ? "true" : "false", -1, SQLITE_STATIC);
        sqlite3_bind_text(flight, 8, row._from.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(flight, 9, row._to.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(flight, 10, row._runwayWear);
        sqlite3_bind_double(flight, 11, row._taxiwayWear);
        sqlite3_bind_double(flight, 12, row._rampWear);
        sqlite3_step(flight);
        sqlite3_reset(flight);
    }
    // The flight statement is done before the operations start, but the transaction stays open
    // until the COMMIT below covers both tables.
    sqlite3_finalize(flight);
    sqlite3_stmt* operation = nullptr;
    // The columns are named because this table comes from the save's own file, whose column order
    // is not set here as it is in RawDatabase.
    sqlite3_prepare_v2(db, "INSERT INTO financial_operation (operation_id,currency_id,date,value,category) VALUES (?,?,?,?,?);", -1,
                       &operation, nullptr);
    for (const auto& row : Rows().operations) {
        sqlite3_bind_text(operation, 1, row._operationId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(operation, 2, row._currencyId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(operation, 3, row._date);
        sqlite3_bind_int64(operation, 4, row._value);
        sqlite3_bind_text(operation, 5, row._category.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(operation);
        sqlite3_reset(operation);
    }
    sqlite3_finalize(operation);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

// A fresh save file opened raw (the same schema, journal, synchronous and temp-store pragmas).
sqlite3* RawSave() {
    const auto folder = Folder();
    const auto path = (folder / "raw_save.db").string();
    {
        // Opened only to have the save code create the file with its schema; nothing is written to
        // it here.
        auto& save = FreshSave(Ledgerwick::LoggingLevel::ERROR);
        (void)save;
        // Closing comes before the copy, so that the file on disk is complete. It also ends any
        // save a caller still holds from FreshSave.
        airport::RuntimeRegistry::ResetAll();  // closes it
        std::filesystem::copy_file(folder / airport::UserSaveManager::UserSaveFileName, path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // These settings belong to the connection and do not travel with the copied file, so each new
    // connection needs them. They are set before RawBatch begins, since foreign_keys cannot change
    // inside a transaction.
    sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; PRAGMA journal_mode = TRUNCATE; PRAGMA temp_store = MEMORY;",
                 nullptr, nullptr, nullptr);
    return db;
}

void BM_BatchPath(benchmark::State& state) {
    Rows();
    for (auto _ : state) {
        state.PauseTiming();
        auto& save = FreshSave(Ledgerwick::LoggingLevel::ERROR);
        state.ResumeTiming();
        WriteBatch(save);
    }
    // Each iteration writes 10,000 flights and 10,000 operations, hence 20,000 items.
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_BatchPath)->Unit(benchmark::kMillisecond);

void BM_RawBatch(benchmark::State& state) {
    Rows();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = RawSave();
        state.ResumeTiming();
        RawBatch(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kRows);
}
BENCHMARK(BM_RawBatch)->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so the ratio compares like with like.
void BM_BatchRatio(benchmark::State& state) {
    Rows();
    double batchSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        // The library's timer is stopped for nearly the whole body, so its own time for this
        // benchmark means little; the counters carry the result.
        state.PauseTiming();
        auto& save = FreshSave(Ledgerwick::LoggingLevel::ERROR);
        // Read after FreshSave has returned, so opening the save is not charged to the batch.
        auto start = std::chrono::steady_clock::now();
        WriteBatch(save);
        batchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // RawSave resets the registry, so save must not be used from here on.
        sqlite3* db = RawSave();
        start = std::chrono::steady_clock::now();
        RawBatch(db);
        rawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["batch_ms"] = benchmark::Counter(batchSeconds * 1000 / static_cast<double>(state.iterations()));
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000 / static_cast<double>(state.iterations()));
    // A ratio of the summed times, not a mean of ratios: 0.30 s of batch against 0.25 s of raw
    // gives 1.2, and above 1 the batch path is the slower. Without any raw time it reports 0 and
    // avoids the division.
    state.counters["ratio"] = benchmark::Counter(rawSeconds > 0 ? batchSeconds / rawSeconds : 0);
    airport::RuntimeRegistry::ResetAll();
}
// With the timer paused almost throughout, an automatic count would keep growing to reach the
// library's minimum time, so it is fixed at 10.
BENCHMARK(BM_BatchRatio)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
