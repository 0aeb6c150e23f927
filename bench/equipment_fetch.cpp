// The start-up read of placed buildables: 2,000 rows spread over the 21 buildable tables, with
// 8,000 upgrade rows and 500 expansion rows, read through the save's fetches (the upgrade and
// expansion lists read once, attached by uid), beside raw SQLite reading the same rows with
// prepared statements and matching them by uid in a hash map; BM_FetchRatio reports fetch time /
// raw time of the same run. BM_ShopFlush times the flush of 10 dirty shops among 1,000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/DatabaseUserSaveEquipment.h"
#include "game/save/usersave/SaveFlushSources.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/rows/BuildableKindRows.h"

namespace {

// With 21 buildable tables, 2,000 rows give the first five tables 96 rows and the other sixteen
// 95. BM_FetchRatio checks both reads against this number.
constexpr int kRows = 2'000;
// Four upgrades for each row, so the uid lookup finds a list of four for every buildable.
constexpr int kUpgrades = 8'000;
// Every fourth buildable gets one expansion. More than kRows / 4 of them would name uids that have
// no buildable row.
constexpr int kExpansions = 500;

// Each benchmark keeps its save in its own folder: run in any order or interleaved, one never
// replaces the save another reads.
std::filesystem::path Folder(const std::string& benchmark) {
    // The process id keeps two runs at the same time apart, and the benchmark name keeps the
    // benchmarks of one run apart.
    auto folder = std::filesystem::temp_directory_path() / ("airport_bench_fetch_" + std::to_string(::getpid()) + "_" + benchmark);
    std::filesystem::create_directories(folder);
    return folder;
}

// The result code is dropped, so a failed INSERT shows only later, when BM_FetchRatio counts fewer
// than kRows rows.
void Exec(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// A new save holding the rows; its path.
std::string MakeSave() {
    airport::RuntimeRegistry::ResetAll();
    const auto folder = Folder("reads");
    // A save left in this folder would still hold the same uids, so it goes before the new one is
    // opened.
    std::filesystem::remove(folder / airport::UserSaveManager::UserSaveFileName);
    airport::engine::Application::SetPersistentDataPath(folder.string());
    // Table names and path are copied out as strings, because the save is only held by reference
    // and the registries are reset before the rows are written.
    std::vector<std::string> tables;
    std::string path;
    {
        auto& save = airport::UserSaveManager::OpenUserSave();
        for (const auto& info : save.BuildableTables()) tables.push_back(info.tableName);
        path = save.Path();
    }
    airport::RuntimeRegistry::ResetAll();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // One transaction for all the inserts. Without it SQLite would commit each of these thousands
    // of statements separately, which is far slower.
    Exec(db, "BEGIN;");
    for (int i = 0; i < kRows; ++i) {
        const std::string& table = tables[static_cast<size_t>(i) % tables.size()];
        const std::string uid = "uid_" + std::to_string(i);
        // Row 3, for example, is uid_3 with prefab_3, position (3.5, 0, 6.25) and activation
        // 1700000003. The skin is NULL in every row, and stashed is 'False', so the filter in
        // FetchRaw keeps them all.
        Exec(db, "INSERT INTO " + table +
                     " (buildable_uid, prefab_id, skin_id, position_x, position_y, position_z, rotation_x, rotation_y, rotation_z, "
                     "construction_irl_start_time, construction_irl_end_time, activation_game_date, default_buildable, builder_status, "
                     "stashed) VALUES ('" +
                     uid + "', 'prefab_" + std::to_string(i % 40) + "', NULL, " + std::to_string(i) + ".5, 0, " + std::to_string(i * 2) +
                     ".25, 0, 90, 0, 1700000000, 1700000300, " + std::to_string(1'700'000'000 + i) + ", 'False', 'Active', 'False');");
        // These two tables are read back with FetchBuildables, not FetchEquipments, and do not get
        // the equipment columns set below. Their uids still get upgrade and expansion rows.
        if (table == "decoration" || table == "seat_package") continue;
        Exec(db, "UPDATE " + table +
                     " SET equipment_index = " + std::to_string(i) +
                     ", wear_percentage = 0.25, wear_resistance = 3, closed = 'False', closed_date = 0, performance_ranking = 'B' "
                     "WHERE buildable_uid = '" + uid + "';");
        if (table == "ramp") Exec(db, "UPDATE ramp SET ramp_type = 'ShortHaul' WHERE buildable_uid = '" + uid + "';");
    }
    // The uid wraps round every kRows rows while the level grows: uid_0 gets i = 0, 2000, 4000 and
    // 6000, so upgrade_0, upgrade_5, upgrade_3 and upgrade_1 at levels 1 to 4.
    for (int i = 0; i < kUpgrades; ++i)
        Exec(db, "INSERT INTO equipment_upgrade (buildable_uid, upgrade_id, timestamp, level) VALUES ('uid_" + std::to_string(i % kRows) +
                     "', 'upgrade_" + std::to_string(i % 7) + "', " + std::to_string(1'700'000'000 + i) + ", " + std::to_string(1 + i / kRows) + ");");
    for (int i = 0; i < kExpansions; ++i)
        Exec(db, "INSERT INTO equipment_expansion (buildable_uid, equipment_expansion_id, unlock_date) VALUES ('uid_" +
                     std::to_string(i * 4) + "', 'expansion_" + std::to_string(i % 3) + "', '" + std::to_string(1'700'000'000 + i) + "');");
    Exec(db, "COMMIT;");
    sqlite3_close(db);
    return path;
}

// The static runs MakeSave on the first call only, so the three read benchmarks share one save
// whichever of them runs first. They call this before their timed loop, which keeps the building
// of the save out of the figures.
const std::string& SavePath() {
    static const std::string path = MakeSave();
    return path;
}

// The whole start-up read through the save, on a newly opened save (its lists not read yet).
size_t FetchThroughSave(const std::string& path) {
    using namespace airport;
    // Opening and destroying the save count in the measured time, as sqlite3_open and
    // sqlite3_close do in FetchRaw.
    DatabaseUserSave save(path, false);
    save.Database().SetLoggingLevel(Ledgerwick::LoggingLevel::ERROR);
    size_t rows = 0;
    // Each buildable table needs its own fetch here. MakeSave spreads rows over all the tables the
    // save lists, so a table left out would lower the sum below kRows and fail the check in
    // BM_FetchRatio.
    rows += save.FetchBuildables<SeatPackageRow>(false).size();
    rows += save.FetchBuildables<DecorationRow>(false).size();
    rows += save.FetchEquipments<WorksiteRow>(false).size();
    rows += save.FetchEquipments<CheckInDeskRow>(false).size();
    rows += save.FetchEquipments<SecurityGateRow>(false).size();
    rows += save.FetchEquipments<PoliceControlRow>(false).size();
    rows += save.FetchEquipments<BoardingDeskRow>(false).size();
    rows += save.FetchEquipments<RampRow>(false).size();
    rows += save.FetchEquipments<GeneralAviationRampRow>(false).size();
    rows += save.FetchEquipments<TaxiwayRow>(false).size();
    rows += save.FetchEquipments<RunwayRow>(false).size();
    rows += save.FetchEquipments<ShopRow>(false).size();
    rows += save.FetchEquipments<FuelStationRow>(false).size();
    rows += save.FetchEquipments<FuelDepotRow>(false).size();
    rows += save.FetchEquipments<CateringBuildingRow>(false).size();
    rows += save.FetchEquipments<InspectionBuildingRow>(false).size();
    rows += save.FetchEquipments<ATCRow>(false).size();
    rows += save.FetchEquipments<AdministrativeBuildingRow>(false).size();
    rows += save.FetchEquipments<PlaneHangarRow>(false).size();
    rows += save.FetchEquipments<VehicleDepotRow>(false).size();
    rows += save.FetchEquipments<PAXServiceRow>(false).size();
    return rows;
}

struct RawUpgrade {
    std::string uid, id;
    int64_t timestamp = 0;
    int level = 0;
};
struct RawExpansion {
    std::string uid, id;
    int64_t unlock = 0;
};
// Strings are owned copies, because the text SQLite hands out for a column lasts only until the
// next step or finalize. The defaults stay in place for tables that lack the equipment columns.
struct RawRow {
    std::string uid, prefab, skin, status, stashed, rating;
    double position[3] = {0, 0, 0}, rotation[3] = {0, 0, 0};
    int64_t start = 0, end = 0, activation = 0, closedDate = 0;
    double wear = 0;
    int resistance = 0, index = 0;
    bool isDefault = false, closed = false;
    std::vector<RawUpgrade> upgrades;
    std::vector<RawExpansion> expansions;
};

// SQLite gives a null pointer for an SQL NULL, and a std::string must not be built from one, so
// NULL (each skin_id here) becomes an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// The same rows read with prepared statements, every column of each table, the lists matched by uid.
size_t FetchRaw(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::vector<RawUpgrade> upgrades;
    std::vector<RawExpansion> expansions;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT buildable_uid, upgrade_id, timestamp, level FROM equipment_upgrade;", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        upgrades.push_back({Text(statement, 0), Text(statement, 1), sqlite3_column_int64(statement, 2), sqlite3_column_int(statement, 3)});
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT buildable_uid, equipment_expansion_id, unlock_date FROM equipment_expansion;", -1, &statement, nullptr);
    // unlock_date is inserted as quoted text. sqlite3_column_int64 converts it, so the number
    // comes out whether the column stores text or an integer.
    while (sqlite3_step(statement) == SQLITE_ROW)
        expansions.push_back({Text(statement, 0), Text(statement, 1), sqlite3_column_int64(statement, 2)});
    sqlite3_finalize(statement);
    // The maps hold positions in the two vectors, not copies, so both vectors must stay unchanged
    // from here on.
    std::unordered_map<std::string, std::vector<size_t>> upgradesByUid, expansionsByUid;
    for (size_t i = 0; i < upgrades.size(); ++i) upgradesByUid[upgrades[i].uid].push_back(i);
    for (size_t i = 0; i < expansions.size(); ++i) expansionsByUid[expansions[i].uid].push_back(i);

    std::vector<std::string> tables;
    // Tables are found by their stored CREATE text, not by asking the save, which keeps this read
    // independent of it. The pattern needs buildable_uid to come before prefab_id in that text.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE '%buildable_uid%prefab_id%';", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) tables.push_back(Text(statement, 0));
    sqlite3_finalize(statement);
    size_t count = 0;
    for (const std::string& table : tables) {
        // The NULL test is needed because comparing NULL with 'False' is not true in SQL, which
        // would drop such rows. A table name cannot be a bound parameter, so each table needs its
        // own statement.
        sqlite3_prepare_v2(db, ("SELECT * FROM " + table + " WHERE stashed IS NULL OR stashed = 'False' OR stashed = 'false';").c_str(), -1,
                           &statement, nullptr);
        std::vector<RawRow> rows;
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            RawRow row;
            // SELECT * makes these numbers depend on the column order of the tables: 0 to 14
            // follow the order of the INSERT in MakeSave, and 15 is not read.
            row.uid = Text(statement, 0);
            row.prefab = Text(statement, 1);
            row.skin = Text(statement, 2);
            for (int k = 0; k < 3; ++k) row.position[k] = sqlite3_column_double(statement, 3 + k);
            for (int k = 0; k < 3; ++k) row.rotation[k] = sqlite3_column_double(statement, 6 + k);
            row.start = sqlite3_column_int64(statement, 9);
            row.end = sqlite3_column_int64(statement, 10);
            row.activation = sqlite3_column_int64(statement, 11);
            // Booleans are stored as text, and anything other than exactly "True" reads as false.
            row.isDefault = Text(statement, 12) == "True";
            row.status = Text(statement, 13);
            row.stashed = Text(statement, 14);
            // Column 16 exists only when there are at least 17 columns, so narrower tables skip
            // the equipment fields.
            if (columns > 16) {
                row.index = sqlite3_column_int(statement, 16);
                row.wear = sqlite3_column_double(statement, 17);
                row.resistance = sqlite3_column_int(statement, 18);
                row.closed = Text(statement, 19) == "True";
                row.closedDate = sqlite3_column_int64(statement, 20);
                row.rating = Text(statement, 21);
            }
            // find, unlike operator[], adds no empty entry for the three rows in four that have no
            // expansion.
            if (const auto found = expansionsByUid.find(row.uid); found != expansionsByUid.end())
                for (size_t i : found->second) row.expansions.push_back(expansions[i]);
            if (const auto found = upgradesByUid.find(row.uid); found != upgradesByUid.end())
                for (size_t i : found->second) row.upgrades.push_back(upgrades[i]);
            rows.push_back(std::move(row));
        }
        // Each statement is finalized before its pointer is used again. sqlite3_close would refuse
        // to close the connection while one was still open.
        sqlite3_finalize(statement);
        count += rows.size();
    }
    sqlite3_close(db);
    return count;
}

void BM_FetchEquipments(benchmark::State& state) {
    const std::string& path = SavePath();
    for (auto _ : state) benchmark::DoNotOptimize(FetchThroughSave(path));
}
BENCHMARK(BM_FetchEquipments)->Unit(benchmark::kMillisecond);

void BM_RawFetch(benchmark::State& state) {
    const std::string& path = SavePath();
    for (auto _ : state) benchmark::DoNotOptimize(FetchRaw(path));
}
BENCHMARK(BM_RawFetch)->Unit(benchmark::kMillisecond);

// Both reads run in turn within each iteration, so a change in the machine's load falls on both
// sides of the ratio.
void BM_FetchRatio(benchmark::State& state) {
    const std::string& path = SavePath();
    double fetchSeconds = 0, rawSeconds = 0;
    size_t fetched = 0, raw = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        fetched = FetchThroughSave(path);
        fetchSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        raw = FetchRaw(path);
        rawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Equal counts alone would also pass if both reads missed the same rows, hence the second test
    // against kRows. The counts are those of the last iteration.
    if (fetched != raw || fetched != static_cast<size_t>(kRows)) state.SkipWithError("the two reads did not give the same rows");
    state.counters["fetch_ms"] = benchmark::Counter(fetchSeconds * 1000 / static_cast<double>(state.iterations()));
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000 / static_cast<double>(state.iterations()));
    // A ratio of the summed times, not a mean of ratios: 0.6 s of fetches against 0.4 s of raw
    // reads gives 1.5.
    state.counters["ratio"] = benchmark::Counter(rawSeconds > 0 ? fetchSeconds / rawSeconds : 0);
}
BENCHMARK(BM_FetchRatio)->Iterations(10)->Unit(benchmark::kMillisecond);

// 10 of 1,000 shops dirty: one update each, the other 990 not written.
void BM_ShopFlush(benchmark::State& state) {
    using namespace airport;
    RuntimeRegistry::ResetAll();
    const auto folder = Folder("shop_flush");
    std::filesystem::remove(folder / UserSaveManager::UserSaveFileName);
    engine::Application::SetPersistentDataPath(folder.string());
    auto& save = UserSaveManager::OpenUserSave();
    save.Database().SetLoggingLevel(Ledgerwick::LoggingLevel::ERROR);
    save.Database().ExecuteWrite("BEGIN;");
    for (int i = 0; i < 1000; ++i)
        save.Database().ExecuteWrite("INSERT INTO shop (buildable_uid, prefab_id, stashed) VALUES ('shop_" + std::to_string(i) + "', 'shop', 'False');");
    save.Database().ExecuteWrite("COMMIT;");
    std::vector<bool> dirty(1000, false);
    // The hook refers to the local dirty vector, so it must be taken out before this function
    // returns. Each call walks all 1,000 flags and lists the set ones: shop 300 gives "shop_300",
    // the value 3000 and a callback that clears its flag. That callback copies i, since the loop
    // variable is gone by the time it runs.
    SaveFlushSources::Hooks().dirtyShops = [&dirty] {
        std::vector<DirtySaveValue> out;
        for (size_t i = 0; i < dirty.size(); ++i)
            if (dirty[i]) out.push_back({"shop_" + std::to_string(i), static_cast<int64_t>(i * 10), [&dirty, i] { dirty[i] = false; }});
        return out;
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Steps of 100 mark shops 0, 100, up to 900, ten in all. They are marked again before
        // every flush, with the timer paused so that only the flush is measured.
        for (size_t i = 0; i < dirty.size(); i += 100) dirty[i] = true;
        state.ResumeTiming();
        save.UpdateUncollectedEarningsForTaggedShops();
    }
    // Removes the hook while the dirty vector it refers to still exists.
    SaveFlushSources::Hooks() = {};
    RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_ShopFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
