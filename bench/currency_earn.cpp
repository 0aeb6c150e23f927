// Money in play and in the offline replay: 10,000 CurrencyManager::Earn calls, each writing its
// ledger row and the dollar balance through the save (in play: one write each, as the game commits
// them), against raw SQLite inserting the same ledger rows with one kept prepared statement, one
// autocommit each; and the same calls while the replay runs (queued in its result, nothing written)
// followed by the batch save's insert of the queue, against raw SQLite inserting those rows in one
// transaction. Each ratio counter is path time / raw time of the same run, same machine.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/services/progression/ProgressRecording.h"

namespace {

// Shared by the game's path and the raw loop, so that each ratio compares equal numbers of rows.
constexpr int kEarnings = 10'000;
using Clock = std::chrono::steady_clock;

// Holds both the save and the raw database, so that the two sides of a ratio write to the same
// place.
std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / ("airport_bench_earn_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Sets up the one currency that the operations use. The settings and the currency manager are
// given plain pointers to objects owned here, so a Money must outlive the Earn calls made with it.
struct Money {
    Money() {
        dollar->Set("dollar", airport::CurrencyType::Dollar, 0);
        settings->Set({dollar.get()}, {});
        airport::CurrencyManager::Initialize(settings.get());
    }
    std::unique_ptr<airport::CurrencyInfo> dollar = airport::engine::ScriptableObject::CreateInstance<airport::CurrencyInfo>();
    std::unique_ptr<airport::CurrencySettings> settings = airport::engine::ScriptableObject::CreateInstance<airport::CurrencySettings>();
};

// Resets the registry before deleting the last save file, then opens a new one. The benchmarks
// build their Money after this call, so the currency manager is initialized after the reset and
// not before it.
airport::DatabaseUserSave& FreshSave() {
    airport::RuntimeRegistry::ResetAll();
    const auto folder = Folder();
    std::filesystem::remove(folder / airport::UserSaveManager::UserSaveFileName);
    airport::engine::Application::SetPersistentDataPath(folder.string());
    auto& save = airport::UserSaveManager::OpenUserSave();
    save.Database().SetLoggingLevel(Ledgerwick::LoggingLevel::ERROR);
    return save;
}

// The same `i` gives the same operation on both sides of a ratio. Values cycle from 100 to 149: i
// = 49 gives 149 and i = 50 gives 100 again. Dates rise by one with each operation.
airport::FinancialOperation OperationAt(const Money& money, int i) {
    return airport::FinancialOperation(airport::FinancialOperationId::PaxCharges, money.dollar.get(), 100 + i % 50,
                                       airport::FinancialOperationCategory::Default, 1'700'000'000 + i, false);
}

// Deletes the file of the previous pass first, so that CREATE TABLE meets an empty database. With
// synchronous FULL, SQLite syncs to disk at every commit, which is what makes one commit per row
// so much dearer than one for all rows. The caller closes the handle.
sqlite3* RawDatabase() {
    const auto path = (Folder() / "raw.db").string();
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA synchronous = FULL; PRAGMA journal_mode = TRUNCATE; CREATE TABLE financial_operation (operation_id TEXT NOT NULL, "
                 "currency_id TEXT, date INTEGER NOT NULL, value INTEGER, category TEXT);",
                 nullptr, nullptr, nullptr);
    return db;
}

// Times the inserts from preparing the statement to the last commit. Creating the database and
// closing it stay outside the clock.
double RawSeconds(const Money& money, bool oneTransaction) {
    sqlite3* db = RawDatabase();
    const auto start = Clock::now();
    // Without this BEGIN each insert commits on its own, giving 10,000 commits instead of one.
    if (oneTransaction) sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO financial_operation VALUES (?,?,?,?,?);", -1, &insert, nullptr);
    for (int i = 0; i < kEarnings; ++i) {
        // Built inside the timed loop because the Earn loops build theirs there too, so both sides
        // bear that cost.
        const airport::FinancialOperation operation = OperationAt(money, i);
        // SQLITE_STATIC lets SQLite use the text without copying it, which is right for literals
        // as they outlive the statement.
        sqlite3_bind_text(insert, 1, "PaxCharges", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, "dollar", -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 3, operation.Date());
        sqlite3_bind_int64(insert, 4, operation.Value());
        sqlite3_bind_text(insert, 5, "Default", -1, SQLITE_STATIC);
        sqlite3_step(insert);
        // A finished statement is reset so that it can run again with the next row's values.
        sqlite3_reset(insert);
    }
    // Finalized before the close, as sqlite3_close refuses a connection that still has open
    // statements.
    sqlite3_finalize(insert);
    // The commit is inside the timed span, so the cost of making the rows durable is counted.
    if (oneTransaction) sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    sqlite3_close(db);
    return seconds;
}

// The whole body runs with the benchmark's timer paused, so the time the library reports means
// little. The results are the counters, taken from the function's own clock.
void BM_EarnInPlay(benchmark::State& state) {
    double pathSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshSave();
        Money money;
        auto start = Clock::now();
        for (int i = 0; i < kEarnings; ++i) airport::CurrencyManager::Earn(OperationAt(money, i), "none");
        pathSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        rawSeconds += RawSeconds(money, false);
        state.ResumeTiming();
    }
    state.counters["ratio"] = rawSeconds > 0 ? pathSeconds / rawSeconds : 0;
    state.counters["earn_ms"] = pathSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(state.iterations());
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_EarnInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Replaces the recording hooks so that Earn sees a running replay, queues 10,000 operations, then
// writes the queue in one transaction. As in BM_EarnInPlay, the counters hold the result, not the
// library's time.
void BM_EarnOfflineThenBatchSave(benchmark::State& state) {
    double pathSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto& save = FreshSave();
        Money money;
        // A copy, not a reference, so the assignments below leave it unchanged and it can be put
        // back.
        airport::ProgressRecording saved = airport::ProgressRecording::Hooks();
        std::vector<airport::FinancialOperationRow> queue;
        int64_t income = 0;
        airport::ProgressRecording::Hooks().offlineRunning = [] { return true; };
        // This hook and the next one refer to locals of this iteration, so they must not stay
        // installed after it ends.
        airport::ProgressRecording::Hooks().offlineIncome = [&income] { return &income; };
        airport::ProgressRecording::Hooks().addOfflineFinancialOperation = [&queue](const airport::FinancialOperation& o) {
            queue.emplace_back(o);
        };
        auto start = Clock::now();
        for (int i = 0; i < kEarnings; ++i) airport::CurrencyManager::Earn(OperationAt(money, i), "none");
        // Puts the earlier hooks back before the batch save, and before `queue` and `income` go
        // out of scope.
        airport::ProgressRecording::Hooks() = saved;
        {
            // The braces end the transaction before the clock is read, so its commit is counted,
            // as it is in RawSeconds.
            Ledgerwick::Database::Transaction scope(save.Database());
            save.AddFinancialOperations(queue);
            scope.Commit();
        }
        pathSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        rawSeconds += RawSeconds(money, true);
        state.ResumeTiming();
    }
    // The ratio divides sums over all iterations, while the two counters below are means: 0.3 s in
    // total over 3 iterations gives 100 ms.
    state.counters["ratio"] = rawSeconds > 0 ? pathSeconds / rawSeconds : 0;
    state.counters["path_ms"] = pathSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(state.iterations());
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_EarnOfflineThenBatchSave)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
