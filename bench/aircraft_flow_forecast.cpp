// The aircraft-flow forecast of one day of the small airfield at the window's 10-second step: the
// planned day, the same with four times the flights (on four times the ramps, so that they are
// not refused), and the planned day with the default (info) level against logging off. Goals: 4×
// the flights costs at most 4.5× the time; logging at info costs at most 1.05× logging off.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"
#include "game/simulation/forecast/support/ForecastAirfield.h"

namespace {

using namespace airport;
using airport::testing::ForecastAirfield;

// The field with `copies` sets of the planned day: the first on R1 and R2, each further set on
// two more ramps at the same places.
struct Day {
    explicit Day(int copies) {
        field.PlanDay();
        const std::vector<PAXFlight*> base = field.Schedule();
        for (int copy = 1; copy < copies; ++copy) {
            for (const char* name : {"R1", "R2"}) {
                auto ramp = std::make_unique<EngineRamp>();
                auto entry = std::make_unique<EnginePoint>();
                const EngineRamp& like = std::string(name) == "R1" ? field.r1 : field.r2;
                ForecastAirfield::Place(*ramp, *entry, std::string(name) + "_" + std::to_string(copy), like.EntryPoint()->Position());
                ramp->SetSnappedToTaxilane(like.IsOnTaxilane());
                SimulationEngine::AddNewEngineBuildable(ramp.get());
                ramps.push_back(std::move(ramp));
                entries.push_back(std::move(entry));
            }
            for (const PAXFlight* flight : base)
                field.Flight(flight->FlightId() + "_" + std::to_string(copy), flight->RampUID() + "_" + std::to_string(copy),
                             flight->TheoreticalLandingStartTime() - ForecastAirfield::kDay + 60 * copy);
        }
    }
    ForecastAirfield field;
    std::vector<std::unique_ptr<EngineRamp>> ramps;
    std::vector<std::unique_ptr<EnginePoint>> entries;
};

void Run(benchmark::State& state, int copies, engine::LogType level) {
    // Each benchmark starts from a fresh registry, as each test does.
    RuntimeRegistry::ResetAll();
    engine::Debug::SetStandardErrorEnabled(false);
    engine::Debug::SetMinimumLevel(level);
    auto day = std::make_unique<Day>(copies);
    const std::vector<PAXFlight*> schedule = day->field.Schedule();
    size_t recorded = 0;
    for (auto _ : state) {
        const auto result = AircraftFlowSimulator::AircraftFlowSimulationMain::Run(ForecastAirfield::kDay, 10, 600, schedule);
        recorded = result.AircraftSimuDatas.size();
        benchmark::DoNotOptimize(recorded);
    }
    state.counters["flights"] = static_cast<double>(schedule.size());
    state.counters["recorded"] = static_cast<double>(recorded);
    engine::Debug::SetMinimumLevel(engine::LogType::Log);
    day.reset();
    RuntimeRegistry::ResetAll();
}

void BM_ForecastDay(benchmark::State& state) { Run(state, 1, engine::LogType::Error); }
void BM_ForecastDayFourTimesTheFlights(benchmark::State& state) { Run(state, 4, engine::LogType::Error); }
void BM_ForecastDayLoggingAtInfo(benchmark::State& state) { Run(state, 1, engine::LogType::Log); }

}  // namespace

BENCHMARK(BM_ForecastDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForecastDayFourTimesTheFlights)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForecastDayLoggingAtInfo)->Unit(benchmark::kMillisecond);
