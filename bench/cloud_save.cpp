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
#include "support/NinetyDaySave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/startup/CloudSaveArchive.h"
#include "game/services/startup/PlayFabClientUtils.h"

namespace {

using namespace airport::bench;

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
