// Preference writes: a burst of Set calls followed by the end of a frame, which writes them to
// disk together, beside the same burst written change by change (Save after each Set).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"

namespace {

using airport::engine::EngineLoop;
using airport::engine::PlayerPrefs;

// A store of a realistic size: a few dozen keys beside the ones the burst changes.
std::vector<std::string> FreshStore() {
    airport::RuntimeRegistry::ResetAll();
    const auto folder = std::filesystem::temp_directory_path() / ("airport_bench_prefs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PlayerPrefs::SetStorePath((folder / "prefs.json").string());
    for (int i = 0; i < 40; ++i) PlayerPrefs::SetString("setting_" + std::to_string(i), "value " + std::to_string(i));
    PlayerPrefs::Save();
    std::vector<std::string> keys;
    for (int i = 0; i < 16; ++i) keys.push_back("counter_" + std::to_string(i));
    return keys;
}

void RemoveStore() {
    const std::filesystem::path store = PlayerPrefs::StorePath();
    airport::RuntimeRegistry::ResetAll();
    std::filesystem::remove_all(store.parent_path());
}

void BM_SetBurstThenFrameEnd(benchmark::State& state) {
    const auto keys = FreshStore();
    const auto burst = static_cast<int>(state.range(0));
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) PlayerPrefs::SetInt(keys[static_cast<size_t>(i) % keys.size()], ++value);
        EngineLoop::Step(1);
    }
    state.SetItemsProcessed(state.iterations() * burst);
    RemoveStore();
}
BENCHMARK(BM_SetBurstThenFrameEnd)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_SetBurstSavingEach(benchmark::State& state) {
    const auto keys = FreshStore();
    const auto burst = static_cast<int>(state.range(0));
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) {
            PlayerPrefs::SetInt(keys[static_cast<size_t>(i) % keys.size()], ++value);
            PlayerPrefs::Save();
        }
        EngineLoop::Step(1);
    }
    state.SetItemsProcessed(state.iterations() * burst);
    RemoveStore();
}
BENCHMARK(BM_SetBurstSavingEach)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
