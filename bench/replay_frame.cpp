// The offline replay of one week of a large airport (300 passenger flights a day): planning its
// chunks, and running the whole replay frame by frame to its end. The aircraft and passenger steps
// are their least versions for now, so this measures the replay's own frame: set-up, ordering,
// bookkeeping, daily costs and the chunk turnover.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/ContentPack.h"
#include "rx/Clock.h"
#include "simulation/GameDate.h"
#include "simulation/GameEngine.h"
#include "simulation/LightSimulation.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"
#include "simulation/SimulationResult.h"
#include "airlines/ContractInfo.h"

namespace {

using namespace airport;

constexpr int kFlightsPerDay = 300;
constexpr int kDays = 7;
constexpr int64_t kSaved = 1'748'822'400;  // 2025-06-02 00:00 UTC
constexpr int64_t kNow = kSaved + kDays * 86'400;

std::string ContentRoot() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string(); }

std::vector<int64_t> WeekOfLandings() {
    std::vector<int64_t> times;
    for (int i = 0; i < kFlightsPerDay * kDays; ++i) times.push_back(kSaved + 120 + int64_t{i} * (86'400 / kFlightsPerDay));
    return times;
}

void Quiet() {
    engine::Debug::SetStandardErrorEnabled(false);
    engine::Debug::SetMinimumLevel(engine::LogType::Error);
}

void BM_ReplayPlanning(benchmark::State& state) {
    const std::vector<int64_t> landings = WeekOfLandings();
    for (auto _ : state) benchmark::DoNotOptimize(LightSimulation::PlanChunkEndDates(kSaved, kNow, landings, 4096));
    state.counters["chunks"] = static_cast<double>(LightSimulation::PlanChunkEndDates(kSaved, kNow, landings, 4096).size());
}
BENCHMARK(BM_ReplayPlanning)->Unit(benchmark::kMicrosecond);

// The world of one replay: the engine, the pack, a contract and the week's flights.
struct World {
    World() {
        RuntimeRegistry::ResetAll();
        rx::Clock::UseManual();
        Quiet();
        if (!LoadContentPackIntoGameData(ContentRoot()).ok) throw std::runtime_error("content pack");
        engine = GameEngine::CreateInScene();
        GameEngine::GetGameDate()->Init(kNow);
        auto* model = dynamic_cast<AircraftModel*>(ContentPack::Current()->Find("aircraft_model_narrowbody_180"));
        contract = std::make_unique<ContractInfo>("C1", model, "Blue", 800, 3.0, 100'000);
        for (int64_t landing : WeekOfLandings()) {
            flights.push_back(std::make_unique<PAXFlight>("", "R" + std::to_string(flights.size() % 40), contract.get(), landing, 0, 0));
            SimulationEngine::FlightList().push_back(flights.back().get());
        }
    }
    ~World() {
        SimulationEngine::FlightList().clear();
        RuntimeRegistry::ResetAll();
    }
    GameEngine* engine = nullptr;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

void BM_ReplayWeek(benchmark::State& state) {
    int64_t frames = 0;
    int64_t replays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        state.ResumeTiming();
        LightSimulation::RunSimulations(kSaved, kNow, nullptr);
        while (LightSimulation::SimulationIsRunning().Value()) {
            engine::EngineLoop::RunFrame(1.0 / 60.0);
            ++frames;
        }
        ++replays;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_replay"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(replays, 1));
    state.counters["flights"] = kFlightsPerDay * kDays;
}
BENCHMARK(BM_ReplayWeek)->Unit(benchmark::kMillisecond);

// One frame of the aircraft step in the middle of the replay (the hot loop of a chunk).
void BM_ReplayFrame(benchmark::State& state) {
    World world;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!LightSimulation::SimulationIsRunning().Value()) {
            state.PauseTiming();
            LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
            for (auto& flight : world.flights) {
                flight->SetRealLandingStartTime(0);
                flight->SetRealTakeOffEndTime(0);
            }
            LightSimulation::RunSimulations(kSaved, kNow, nullptr);
            state.ResumeTiming();
        }
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
