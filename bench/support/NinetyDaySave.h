/*
 * Builds one SQLite save filled with synthetic history and hands out the path of its master copy.
 * The first call to MasterPath runs MakeSave, which lets UserSaveManager create the save, fills it
 * through a separate sqlite3 connection, then copies the finished file to master.db. Later calls
 * in the same process return the stored path without rebuilding. That first call also resets
 * RuntimeRegistry and leaves the persistent data path pointing at the temporary folder, so it
 * belongs before any setup that relies on either.
 */
#pragma once
// The save of 90 played game days the save benchmarks read (30 contracts, 1,800 flights with their
// performances, 9,000 ledger rows), made once a program in a temporary folder of its own: its
// master copy stays untouched, each timed case works on a copy.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "game/save/usersave/UserSaveManager.h"

namespace airport::bench {

constexpr int kDays = 90;
constexpr int kFlightsADay = 20;
constexpr int kLedgerADay = 100;
constexpr int kContracts = 30;
constexpr int64_t kStart = 1'700'000'000;
constexpr int64_t kDay = 86'400;

// The process id in the name keeps benchmark processes running at the same time apart; calling it
// again in one process gives the same folder.
std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / ("airport_bench_save90_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void Exec(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
std::string N(int64_t value) { return std::to_string(value); }

// A new save of 90 played days; its path (the master copy each timed load starts from).
std::string MakeSave() {
    airport::RuntimeRegistry::ResetAll();
    const auto folder = Folder();
    std::filesystem::remove(folder / "master.db");
    airport::engine::Application::SetPersistentDataPath(folder.string());
    std::string path;
    {
        // The path is copied into a local here, because the reference is not used past the
        // ResetAll that follows.
        auto& save = airport::UserSaveManager::OpenUserSave();
        path = save.Path();
    }
    airport::RuntimeRegistry::ResetAll();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // One transaction covers all the inserts; otherwise SQLite would commit each statement on its
    // own, which is far slower.
    Exec(db, "BEGIN;");
    for (int c = 0; c < kContracts; ++c) {
        const std::string id = "contract_" + N(c);
        Exec(db, "INSERT INTO contract (contract_id, game_id, airline_id, contract_type, aircraft_model, slot_time, flight_count, duration, "
                 "payment_per_takeoff, payment_per_pax, payment_signing) VALUES ('" + id + "', 'g" + N(c) + "', 'airline', 'model', '" +
                     (c % 2 ? "Regular" : "Charter") + "', 'EAM', 60, 1, 100, 2, 0);");
        Exec(db, "INSERT INTO contract_service (contract_id, service_id) VALUES ('" + id + "', 'fuel'), ('" + id + "', 'catering');");
        Exec(db, "INSERT INTO player_contract (contract_id, state, end_datetime, completed, cancelled, hidden) VALUES ('" + id +
                     "', 'InProgress', 0, 'false', 'false', 'false');");
    }
    for (int day = 0; day < kDays; ++day) {
        for (int f = 0; f < kFlightsADay; ++f) {
            // Numbers run on across days: day 2, f 5 gives n = 45, so flight_45 on contract_15 and
            // ramp_1, starting 190,800 s after kStart. Over 1,800 flights each contract gets 60,
            // matching its flight_count.
            const int n = day * kFlightsADay + f;
            const int64_t start = kStart + day * kDay + f * 3600;
            // The last day's 20 flights stay unflown: real times of 0 and no performance row.
            const bool flown = day < kDays - 1;
            const std::string id = "flight_" + N(n);
            Exec(db, "INSERT INTO flight (flight_id, contract_id, ramp_uid, start_datetime, real_start_time, real_end_time, cancelled, "
                     "\"from\", \"to\", runway_wear, taxiway_wear, ramp_wear) VALUES ('" + id + "', 'contract_" + N(n % kContracts) +
                         "', 'ramp_" + N(f % 4) + "', " + N(start) + ", " + N(flown ? start : 0) + ", " + N(flown ? start + 3000 : 0) +
                         ", 'false', 'AAA', 'BBB', 0.1, 0.2, 0.3);");
            if (flown)
                Exec(db, "INSERT INTO flight_performance (flight_id, contract_id) VALUES ('" + id + "', 'contract_" + N(n % kContracts) + "');");
        }
        for (int l = 0; l < kLedgerADay; ++l)
            Exec(db, "INSERT INTO financial_operation (operation_id, currency_id, date, value, category) VALUES ('FuelServiceRevenues', "
                     "'dollar', " + N(kStart + day * kDay + l * 600) + ", " + N(100 + l) + ", 'Default');");
    }
    // The clock lands at the end of day 90, later than every flight start and ledger date.
    Exec(db, "UPDATE date SET game_date = " + N(kStart + kDays * kDay) + ";");
    Exec(db, "COMMIT;");
    sqlite3_close(db);
    // Copied after the commit and close, so the file holds all the rows.
    std::filesystem::copy_file(path, folder / "master.db", std::filesystem::copy_options::overwrite_existing);
    return (folder / "master.db").string();
}

const std::string& MasterPath() {
    static const std::string path = MakeSave();
    return path;
}

}  // namespace airport::bench
