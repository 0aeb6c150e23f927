// Save writes: 10,000 financial-operation rows through the save's write path (one statement
// each, inside one transaction scope) and read back typed, beside raw SQLite doing the same with
// one prepared statement in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "save/UserSaveManager.h"
#include "save/ledgerwick/Database.h"
#include "save/ledgerwick/InsertInto.h"
#include "save/rows/FinancialOperationRow.h"

namespace {

constexpr int kRows = 10'000;

std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / ("airport_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

airport::FinancialOperationRow RowAt(int i) {
    return airport::FinancialOperationRow("SpeedUp", i % 2 ? "coins" : "gems", 1'700'000'000 + i, -(i % 977) * 13, "Default");
}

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
        save.TriggerUpdateRequest(Ledgerwick::InsertInto(airport::DatabaseUserSave::FinancialOperationTable)
                                      .Entities(std::vector<airport::FinancialOperationRow>{RowAt(i)}));
    }
    scope.Commit();
}

void BM_WritePath(benchmark::State& state) {
    const auto level = static_cast<Ledgerwick::LoggingLevel>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto& save = FreshSave(level);
        state.ResumeTiming();
        WriteThroughPath(save);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetLabel(level == Ledgerwick::LoggingLevel::VERBOSE ? "save log level VERBOSE" : "log level ERROR");
    airport::RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_WritePath)->Arg(static_cast<int>(Ledgerwick::LoggingLevel::ERROR))->Arg(static_cast<int>(Ledgerwick::LoggingLevel::VERBOSE))
    ->Unit(benchmark::kMillisecond);

// What a batch writer does: the same rows as one multi-row statement through the write path.
void BM_WritePathOneBatch(benchmark::State& state) {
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
    auto& save = FreshSave(Ledgerwick::LoggingLevel::ERROR);
    WriteThroughPath(save);
    for (auto _ : state) {
        auto rows = save.Database().Read<airport::FinancialOperationRow>("SELECT * FROM financial_operation;");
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
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA synchronous = FULL; PRAGMA journal_mode = TRUNCATE; CREATE TABLE financial_operation (operation_id TEXT NOT NULL, "
                 "currency_id TEXT, date INTEGER NOT NULL, value INTEGER, category TEXT);",
                 nullptr, nullptr, nullptr);
    return db;
}

void RawInsert(sqlite3* db) {
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO financial_operation VALUES (?,?,?,?,?);", -1, &insert, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const auto row = RowAt(i);
        sqlite3_bind_text(insert, 1, row._operationId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, row._currencyId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 3, row._date);
        sqlite3_bind_int64(insert, 4, row._value);
        sqlite3_bind_text(insert, 5, row._category.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
}

void BM_RawSqliteInsert(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = RawDatabase();
        state.ResumeTiming();
        RawInsert(db);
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
        sqlite3_prepare_v2(db, "SELECT * FROM financial_operation;", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            airport::FinancialOperationRow row;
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

}  // namespace
