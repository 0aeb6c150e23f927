// The load of a generated save of 90 game days (30 contracts, 1,800 flights with their
// performances, 9,000 ledger rows): each loader step on its own (the repair, the old-data trim,
// the reads that restore the contracts, the player's contracts and the flights), and the restore
// reads beside raw SQLite reading the same rows with prepared statements. BM_RestoreReadRatio
// reports the loader's read time / raw time of the same run (target: at most 2). BM_OpenCheck
// times the check the open makes of the file as it lies, the whole one (integrity_check, which
// compares every index with its table: what the open runs) beside the quick one it replaced.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "support/NinetyDaySave.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/FlightFilter.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/loading/LoadSave.h"
#include "game/save/rows/ContractInfoRow.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/PlayerContractRow.h"

namespace {

using namespace airport::bench;

// A fresh copy of the master at the save's path, opened.
std::unique_ptr<airport::DatabaseUserSave> FreshCopy() {
    const auto target = Folder() / airport::UserSaveManager::UserSaveFileName;
    std::filesystem::copy_file(MasterPath(), target, std::filesystem::copy_options::overwrite_existing);
    auto save = std::make_unique<airport::DatabaseUserSave>(target.string(), false);
    save->Database().SetLoggingLevel(Ledgerwick::LoggingLevel::ERROR);
    return save;
}

void BM_PatchSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto save = FreshCopy();
        state.ResumeTiming();
        airport::LoadSave::PatchSave(*save);
    }
}
BENCHMARK(BM_PatchSave)->Unit(benchmark::kMillisecond);

void BM_RemoveOldData(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto save = FreshCopy();
        state.ResumeTiming();
        save->RemoveOldData(30);
    }
}
BENCHMARK(BM_RemoveOldData)->Unit(benchmark::kMillisecond);

size_t ReadThroughSave(airport::DatabaseUserSave& save) {
    size_t rows = save.RequestContractInfoFromSave(true).size();
    rows += save.RequestPlayerContractsFromSave().size();
    rows += save.FetchFlightsFromSave(airport::FlightFilter::AllFlights()).size();
    return rows;
}

struct RawContract {
    std::string id, game, airline, type, model, slot;
    int64_t count = 0, duration = 0, takeoff = 0, signing = 0;
    double pax = 0;
    std::vector<std::string> services;
};
struct RawPlayerContract {
    std::string id, state, status;
    int64_t end = 0;
};
struct RawFlight {
    std::string id, contract, ramp, from, to, cancelled;
    int64_t start = 0, realStart = 0, realEnd = 0;
    double wears[3] = {0, 0, 0};
};

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

size_t ReadRaw(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    std::vector<RawContract> contracts;
    sqlite3_prepare_v2(db, "SELECT * FROM contract;", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        contracts.push_back({Text(statement, 0), Text(statement, 1), Text(statement, 2), Text(statement, 3), Text(statement, 4),
                             Text(statement, 5), sqlite3_column_int64(statement, 6), sqlite3_column_int64(statement, 7),
                             sqlite3_column_int64(statement, 8), sqlite3_column_int64(statement, 10), sqlite3_column_double(statement, 9), {}});
    sqlite3_finalize(statement);
    sqlite3_stmt* services = nullptr;
    sqlite3_prepare_v2(db, "SELECT service_id FROM contract_service WHERE contract_id = ?;", -1, &services, nullptr);
    for (RawContract& contract : contracts) {
        sqlite3_bind_text(services, 1, contract.id.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(services) == SQLITE_ROW) contract.services.push_back(Text(services, 0));
        sqlite3_reset(services);
    }
    sqlite3_finalize(services);
    std::vector<RawPlayerContract> players;
    sqlite3_prepare_v2(db, "SELECT contract_id, state, completion_status, end_datetime FROM player_contract;", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        players.push_back({Text(statement, 0), Text(statement, 1), Text(statement, 2), sqlite3_column_int64(statement, 3)});
    sqlite3_finalize(statement);
    std::vector<RawFlight> flights;
    sqlite3_prepare_v2(db, "SELECT * FROM flight ORDER BY start_datetime, flight_id;", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        RawFlight flight{Text(statement, 0), Text(statement, 1), Text(statement, 2), Text(statement, 8), Text(statement, 9), Text(statement, 7),
                         sqlite3_column_int64(statement, 3), sqlite3_column_int64(statement, 4), sqlite3_column_int64(statement, 5), {}};
        for (int k = 0; k < 3; ++k) flight.wears[k] = sqlite3_column_double(statement, 10 + k);
        flights.push_back(std::move(flight));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return contracts.size() + players.size() + flights.size();
}

void BM_RestoreReads(benchmark::State& state) {
    auto save = FreshCopy();
    for (auto _ : state) benchmark::DoNotOptimize(ReadThroughSave(*save));
}
BENCHMARK(BM_RestoreReads)->Unit(benchmark::kMillisecond);

void BM_RestoreReadsRaw(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadRaw(MasterPath()));
}
BENCHMARK(BM_RestoreReadsRaw)->Unit(benchmark::kMillisecond);

// The open's check of the file, on the file as it lies (read-only, no lock), as UserSaveManager runs it.
void BM_OpenCheck(benchmark::State& state, const char* pragma) {
    const std::string& path = MasterPath();
    for (auto _ : state) {
        auto probe = Ledgerwick::Database::OpenForInspection(path);
        const auto rows = probe->ReadStrings(pragma);
        if (rows.empty() || rows[0].empty() || rows[0][0] != "ok") state.SkipWithError("the save is not sound");
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK_CAPTURE(BM_OpenCheck, integrity_check, "PRAGMA integrity_check;")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCheck, quick_check, "PRAGMA quick_check;")->Unit(benchmark::kMillisecond);

// Both in one run, alternating, so that the ratio compares like with like on a shared machine.
void BM_RestoreReadRatio(benchmark::State& state) {
    auto save = FreshCopy();
    double through = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadThroughSave(*save));
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadRaw(MasterPath()));
        auto t2 = std::chrono::steady_clock::now();
        through += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = raw > 0 ? through / raw : 0;
}
BENCHMARK(BM_RestoreReadRatio)->Unit(benchmark::kMillisecond);

}  // namespace
