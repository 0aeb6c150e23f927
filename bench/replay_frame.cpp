// The offline replay of a large airport (300 passenger flights a day) over one day, one week and
// four weeks: planning its chunks, and running the whole replay frame by frame to its end. Each
// aircraft runs its offline steps from landing to take-off, booking a stair truck and the pushback
// truck by their reservations; the passenger steps are not replayed yet, so this measures the
// aircraft chain and the replay's own frame (set-up, ordering, bookkeeping, daily costs, chunk
// turnover). The replay must grow linearly: the time per flight ("per_flight", in seconds) stays
// the same whatever the length.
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
#include "simulation/airside/EngineRunway.h"
#include "simulation/airside/EngineTaxiway.h"
#include "simulation/equipment/EngineVehicleDepot.h"
#include "simulation/vehicles/EnginePushbackTruck.h"
#include "simulation/vehicles/EngineStairTruck.h"
#include "airlines/ContractInfo.h"

namespace {

using namespace airport;

constexpr int kFlightsPerDay = 300;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSaved = 1'748'822'400;  // 2025-06-02 00:00 UTC
constexpr int kWeek = 7;

int64_t NowAfter(int days) { return kSaved + days * kSecondsPerDay; }
int FlightsOf(int days) { return kFlightsPerDay * days; }

std::string ContentRoot() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string(); }

std::vector<int64_t> Landings(int days) {
    std::vector<int64_t> times;
    for (int i = 0; i < FlightsOf(days); ++i) times.push_back(kSaved + 120 + int64_t{i} * (kSecondsPerDay / kFlightsPerDay));
    return times;
}

void Quiet() {
    engine::Debug::SetStandardErrorEnabled(false);
    engine::Debug::SetMinimumLevel(engine::LogType::Error);
}

// The time of one iteration divided by the flights it replayed.
benchmark::Counter PerFlight(int flights) {
    return benchmark::Counter(flights, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReplayPlanning(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    const std::vector<int64_t> landings = Landings(days);
    for (auto _ : state) benchmark::DoNotOptimize(LightSimulation::PlanChunkEndDates(kSaved, NowAfter(days), landings, 4096));
    state.counters["chunks"] = static_cast<double>(LightSimulation::PlanChunkEndDates(kSaved, NowAfter(days), landings, 4096).size());
    state.counters["per_flight"] = PerFlight(FlightsOf(days));
}
BENCHMARK(BM_ReplayPlanning)->Arg(1)->Arg(7)->Arg(28)->Unit(benchmark::kMicrosecond);

// The world of one replay: the engine, the pack, a contract and the period's flights.
struct World {
    explicit World(int days) {
        RuntimeRegistry::ResetAll();
        rx::Clock::UseManual();
        Quiet();
        if (!LoadContentPackIntoGameData(ContentRoot()).ok) throw std::runtime_error("content pack");
        engine = GameEngine::CreateInScene();
        GameEngine::GetGameDate()->Init(NowAfter(days));
        auto* model = dynamic_cast<AircraftModel*>(ContentPack::Current()->Find("aircraft_model_narrowbody_180"));
        contract = std::make_unique<ContractInfo>("C1", model, "Blue", 800, 3.0, 100'000);
        // The airside the aircraft fly through (without it they stay approaching).
        SimulationEngine::AddNewEngineBuildable(&runway);
        SimulationEngine::AddNewEngineBuildable(&taxiway);
        // The trucks the aircraft book (without stairs the model's flights are cancelled, without
        // a pushback truck no aircraft leaves its ramp).
        for (EngineStairTruck& truck : stairTrucks) depot.StairTrucks.Add(&truck);
        for (EnginePushbackTruck& truck : pushbackTrucks) depot.PushbackTrucks.Add(&truck);
        SimulationEngine::AddNewEngineBuildable(&depot);
        pushback.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&pushback);
        for (int64_t landing : Landings(days)) {
            flights.push_back(std::make_unique<PAXFlight>("", "R" + std::to_string(flights.size() % 40), contract.get(), landing, 0, 0));
            SimulationEngine::FlightList().push_back(flights.back().get());
        }
    }
    ~World() {
        SimulationEngine::FlightList().clear();
        RuntimeRegistry::ResetAll();
    }
    GameEngine* engine = nullptr;
    EngineRunway runway;
    EngineTaxiway taxiway;
    EngineVehicleDepot depot;
    EngineStairTruck stairTrucks[4];
    EnginePushbackTruck pushbackTrucks[3];
    EnginePushbackTruck pushback;
    std::unique_ptr<ContractInfo> contract;
    std::vector<std::unique_ptr<PAXFlight>> flights;
};

// A whole replay of state.range(0) days, from the first chunk to the hand-over.
void BM_Replay(benchmark::State& state) {
    const int days = static_cast<int>(state.range(0));
    int64_t frames = 0;
    int64_t replays = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(days);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        state.ResumeTiming();
        LightSimulation::RunSimulations(kSaved, NowAfter(days), nullptr);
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
    state.counters["flights"] = FlightsOf(days);
    state.counters["per_flight"] = PerFlight(FlightsOf(days));
}
BENCHMARK(BM_Replay)->Arg(1)->Arg(7)->Arg(28)->Unit(benchmark::kMillisecond);

// One frame of the aircraft step in the middle of a week's replay (the hot loop of a chunk).
void BM_ReplayFrame(benchmark::State& state) {
    World world(kWeek);
    int64_t frames = 0;
    for (auto _ : state) {
        if (!LightSimulation::SimulationIsRunning().Value()) {
            state.PauseTiming();
            LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
            for (auto& flight : world.flights) {
                flight->SetRealLandingStartTime(0);
                flight->SetRealTakeOffEndTime(0);
            }
            LightSimulation::RunSimulations(kSaved, NowAfter(kWeek), nullptr);
            state.ResumeTiming();
        }
        engine::EngineLoop::RunFrame(1.0 / 60.0);
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
