// The cloud copy's archive of bench_save_load's generated 90-day save (30 contracts, 1,800
// flights, 9,000 ledger rows): the snapshot and zip of the upload (SQLite's online backup into
// "Temp", then libzip) and the unzip and check of the download, beside a plain copy of the same
// file and an in-memory deflate of its bytes at the default level, in the same run.
// BM_ArchiveToDeflateRatio reports archive time / deflate time (target: at most 1.5; the archive
// is built on the main thread every 15 s at most).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/startup/CloudSaveArchive.h"
#include "game/services/startup/PlayFabClientUtils.h"

namespace {

constexpr int kDays = 90;
constexpr int kFlightsADay = 20;
constexpr int kLedgerADay = 100;
constexpr int kContracts = 30;
constexpr int64_t kStart = 1'700'000'000;
constexpr int64_t kDay = 86'400;

std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / ("airport_bench_cloud_" + std::to_string(::getpid()));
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
        auto& save = airport::UserSaveManager::OpenUserSave();
        path = save.Path();
    }
    airport::RuntimeRegistry::ResetAll();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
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
            const int n = day * kFlightsADay + f;
            const int64_t start = kStart + day * kDay + f * 3600;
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
    Exec(db, "UPDATE date SET game_date = " + N(kStart + kDays * kDay) + ";");
    Exec(db, "COMMIT;");
    sqlite3_close(db);
    std::filesystem::copy_file(path, folder / "master.db", std::filesystem::copy_options::overwrite_existing);
    return (folder / "master.db").string();
}

const std::string& MasterPath() {
    static const std::string path = MakeSave();
    return path;
}

// The data folder holding a copy of the master as its save.
std::string DataFolder() {
    const std::string master = MasterPath();
    const auto folder = Folder() / "data";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(master, folder / "UserSave.db", std::filesystem::copy_options::overwrite_existing);
    return folder.string();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_SnapshotAndZip(benchmark::State& state) {
    const std::string folder = DataFolder();
    size_t bytes = 0;
    for (auto _ : state) bytes = airport::CloudSaveArchive::Create(folder).size();
    state.counters["archive_kib"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SnapshotAndZip)->Unit(benchmark::kMillisecond);

void BM_UnzipAndCheck(benchmark::State& state) {
    const std::string folder = DataFolder();
    const std::string archive = airport::CloudSaveArchive::Create(folder);
    for (auto _ : state) {
        const std::string refused = airport::CloudSaveArchive::Replace(folder, archive, airport::PlayFabClientUtils::DownloadedSaveCheck());
        if (!refused.empty()) state.SkipWithError(refused.c_str());
    }
}
BENCHMARK(BM_UnzipAndCheck)->Unit(benchmark::kMillisecond);

void BM_PlainCopy(benchmark::State& state) {
    const std::string folder = DataFolder();
    for (auto _ : state)
        std::filesystem::copy_file(folder + "/UserSave.db", folder + "/copy.db", std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

std::string Deflate(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_DEFAULT_COMPRESSION);
    out.resize(size);
    return out;
}

void BM_InMemoryDeflate(benchmark::State& state) {
    const std::string bytes = ReadAll(DataFolder() + "/UserSave.db");
    for (auto _ : state) benchmark::DoNotOptimize(Deflate(bytes));
    state.counters["save_kib"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_InMemoryDeflate)->Unit(benchmark::kMillisecond);

// Both in the same run, many times each: the archive's time over the deflate's.
void BM_ArchiveToDeflateRatio(benchmark::State& state) {
    const std::string folder = DataFolder();
    const std::string bytes = ReadAll(folder + "/UserSave.db");
    for (auto _ : state) {
        auto a = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(airport::CloudSaveArchive::Create(folder));
        const double archive = Seconds(std::chrono::steady_clock::now() - a);
        a = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) benchmark::DoNotOptimize(Deflate(bytes));
        const double deflate = Seconds(std::chrono::steady_clock::now() - a);
        state.counters["ratio"] = archive / deflate;
        state.counters["archive_ms"] = archive * 1000 / 5;
        state.counters["deflate_ms"] = deflate * 1000 / 5;
    }
}
BENCHMARK(BM_ArchiveToDeflateRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
