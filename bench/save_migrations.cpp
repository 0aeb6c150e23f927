// The migration of the oldest save layout (a legacy "system" version 1, every migration missing)
// to this build's layout: 100 contracts, 5,000 landed flights with their performances and 20
// player airlines, through the 47 migrations with each name recorded as it ends, as the loader runs them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/UpgradeScripts.h"
#include "game/save/rows/UpgradeRow.h"
#include "game/save/support/LegacySaveBuilder.h"

namespace {

using airport::UpgradeScripts;
using Ledgerwick::BoundValue;

constexpr int kContracts = 100;
constexpr int kFlights = 5'000;
constexpr int kAirlines = 20;

// Returns a reference to a save that the user save manager holds, good until the next ResetAll, so
// each iteration must fetch its own. The previous iteration's file is deleted after the reset and
// before the open; otherwise the run would start from an already migrated save.
airport::DatabaseUserSave& OldestSave() {
    airport::RuntimeRegistry::ResetAll();
    const auto folder = std::filesystem::temp_directory_path() / ("airport_bench_migrations_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / airport::UserSaveManager::UserSaveFileName);
    airport::engine::Application::SetPersistentDataPath(folder.string());
    auto& save = airport::UserSaveManager::OpenUserSave();
    save.Database().SetLoggingLevel(Ledgerwick::LoggingLevel::ERROR);
    airport::testing::LegacySaveOptions options;
    options.systemVersion = 1;
    airport::testing::LegacySaveBuilder::MakeLegacy(save, options);
    Ledgerwick::Database& db = save.Database();
    // One transaction holds all the inserts, so filling 10,220 rows does not cost a commit per
    // row.
    Ledgerwick::Database::Transaction scope(db);
    for (int a = 0; a < kAirlines; ++a) {
        db.ExecuteBound("INSERT INTO player_airline (airline_id, relationship) VALUES (?, 10);", {BoundValue::Text("airline_" + std::to_string(a))});
    }
    // Contracts are dealt round the airlines, five to each, and every tenth is a breakdown:
    // contract_23 goes to airline_3 as Running, contract_30 to airline_10 as Breakdown.
    for (int c = 0; c < kContracts; ++c) {
        db.ExecuteBound("INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
                        "payment_per_takeoff, payment_per_pax, payment_signing) VALUES (?, 'g', ?, 'Regular', 'a320', 's', 50, 7, 1, 1, 1);",
                        {BoundValue::Text("contract_" + std::to_string(c)), BoundValue::Text("airline_" + std::to_string(c % kAirlines))});
        db.ExecuteBound("INSERT INTO player_contract (contract_id, completed, state, end_datetime) VALUES (?, 'False', ?, 0);",
                        {BoundValue::Text("contract_" + std::to_string(c)), BoundValue::Text(c % 10 ? "Running" : "Breakdown")});
    }
    // Each contract gets 50 flights, the flight_count written above. Starts are 600 seconds apart
    // and each flight lasts 300. The sums are done in int: the last end is 1'702'999'700, and
    // kFlights beyond about 745,000 would overflow.
    for (int f = 0; f < kFlights; ++f) {
        const std::string id = "ramp_" + std::to_string(f);
        const std::string contract = "contract_" + std::to_string(f % kContracts);
        db.ExecuteBound("INSERT INTO flight (flight_id, contract_id, start_datetime, real_start_time, real_end_time) VALUES (?, ?, ?, ?, ?);",
                        {BoundValue::Text(id), BoundValue::Text(contract), BoundValue::Integer(1'700'000'000 + f * 600),
                         BoundValue::Integer(1'700'000'000 + f * 600), BoundValue::Integer(1'700'000'300 + f * 600)});
        db.ExecuteBound("INSERT INTO flight_performance (flight_id, contract_id, flight_number) VALUES (?, ?, ?);",
                        {BoundValue::Text(id), BoundValue::Text(contract), BoundValue::Integer(f)});
    }
    scope.Commit();
    return save;
}

void BM_MigrateOldestSave(benchmark::State& state) {
    // The hook yields no global upgrades, so none from it enter the measured work.
    UpgradeScripts::GameHooks().initialGlobalUpgrades = [] { return std::vector<airport::UpgradeRow>{}; };
    for (auto _ : state) {
        state.PauseTiming();
        auto& save = OldestSave();
        state.ResumeTiming();
        // There is no IF NOT EXISTS, so this relies on the legacy save having no such table. It
        // has to come before the steps below that work with the names of finished upgrades.
        save.Database().ExecuteWrite("CREATE TABLE upgrades_done (name TEXT NOT NULL);");
        save.UpdateUpgradesDoneTableWithVersionSystem();
        const auto [done, unknown] = save.GetDatabaseUpgradesDone();
        UpgradeScripts::PerformMissingUpgrades(save, done, [&save](UpgradeScripts::Upgrade upgrade) { save.AddUpgradeDone(upgrade); });
        benchmark::DoNotOptimize(unknown);
    }
    // Items are migrations, not rows: with 47 of them, five iterations count 235.
    state.SetItemsProcessed(state.iterations() * UpgradeScripts::kUpgradeCount);
    // The hooks outlive this function, so they are emptied for whatever runs next in the process.
    UpgradeScripts::GameHooks() = {};
    airport::RuntimeRegistry::ResetAll();
}
// The count is fixed because every iteration also pays for an untimed rebuild of the whole save.
BENCHMARK(BM_MigrateOldestSave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
