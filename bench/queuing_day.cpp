// The queuing simulator's day: the pack's airport (check-in, security, police, three gates) and 40
// flights spread over the day, stepped every 5 s for 86400 s. The goal: well under a twentieth of
// the time one game day takes in --fast-for.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "game/simulation/queuing/QueuingAssets.h"
#include "game/simulation/queuing/QueuingRun.h"

namespace airport::Pellumbra {
namespace {

QueuingAssets FortyFlightDay() {
    std::string error;
    std::optional<QueuingAssets> assets = QueuingAssets::Load(QueuingAssets::PackFolder(AIRPORT_SOURCE_CONTENT_DIR), nullptr, error);
    if (!assets) throw std::runtime_error(error);
    const std::vector<Flight> models = assets->Flights.Value;
    assets->Flights.Value.clear();
    for (int i = 0; i < 40; ++i) {
        Flight flight = models[static_cast<size_t>(i) % models.size()];
        flight.FlightNumber = 100 + i;
        flight.BoardingGateId = i % 3;
        flight.LandingTime = 1800 + i * 1800;  // one every half hour from 00:30
        assets->Flights.Value.push_back(flight);
    }
    assets->Simulation.Value.DurationSec = 86400;
    return std::move(*assets);
}

void BM_QueuingDay(benchmark::State& state) {
    const QueuingAssets assets = FortyFlightDay();
    int64_t passengers = 0;
    for (auto _ : state) {
        QueuingRunOutcome outcome = QueuingRun::Run(assets);
        if (!outcome.Results) {
            state.SkipWithError(outcome.Error.c_str());
            return;
        }
        passengers = outcome.Results->LeftPassengersDepartureData.Passengers();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["departing_passengers"] = static_cast<double>(passengers);
}
BENCHMARK(BM_QueuingDay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace airport::Pellumbra
