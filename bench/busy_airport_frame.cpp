// Cost of one live frame of a busy airport at the top game speed: 10,000 passengers, up to 100
// aircraft and their vehicles, on the starting airport grown to that size.
//
// The airport is the default content pack's starting airport with more of the same buildables:
// the taxilane is stretched into a chain of taxilane links with a passenger ramp (and its boarding
// desk) on each side of every link, and the terminal gets rows of check-in desks, security gates,
// shops, seats and services. The edited copy of the pack lives in a temporary folder; the twins
// are built from it by StartingAirside, StartingTerminal and StartingVehicles, as for a new game,
// and passengers walk the terminal floor's navigation mesh (TerminalFloor).
//
// A frame is what the running game does each frame, at the top speed of GameEngineSpeedValues
// (1/60 s of real time): the engine loop (the time manager moving the game date, the scheduled
// actions, the reactive deliveries, every behaviour's Update), then each passenger's step (its
// navigation agent following its path for the frame's game seconds, then InGameSimulation), each
// aircraft's InGameSimulation(GameEngine::GetTime()) and each vehicle's InGameSimulation.
//
// Traffic: a flight of the regional model is due every kLandingInterval game seconds, turning
// round on the ramps in turn. At its time AircraftGenerator::CreateAircraftAndStartLanding makes
// its aircraft and starts its landing (with the landing handler the aircraft scene would install)
// while fewer than kAircraft are in the world; it makes no runway test, as one runway could not
// land them this often and the measure is of a busy airside. Each flight's departing passengers
// come in through the entries over the 90 to 20 minutes before its boarding, while fewer than
// kPassengers are in the world. The warm-up runs long enough for every step of the journey to be
// populated; the counters say how many passengers and aircraft were in each step at the end.
//
// BM_BusyAirportFrameWithMissions is the same frame with four passenger mission kinds listening
// (happiness, mood feedback, general satisfaction, passengers through the stages), registered
// after the warm-up when every passenger is in the world; "ratio_to_without" compares it with
// the frame without missions measured first in the same run, "mission_bytes_per_passenger" is the
// heap their registration took, per passenger then in the world.
#include <algorithm>
#include <ctime>
#include <map>

#include "support/BusyAirport.h"
#include "support/ListeningMissions.h"

namespace airport {
namespace {

// The mean frame without missions, for the ratio of the run with them (registered first, so run first).
double& FrameWithoutMissions() {
    static double seconds = 0;
    return seconds;
}

void RunBusyAirportFrame(benchmark::State& state, bool missions) {
    RuntimeRegistry::ResetAll();
    {
        BusyAirport airport;
        // Warm-up: three game hours, so that the first flights have turned round and the
        // terminal holds every step of the journey. The timed frames are a fixed count.
        const int warmUpFrames = static_cast<int>(3 * 3600 / (kFrameRealSeconds * airport.Speed()));
        for (int i = 0; i < warmUpFrames; ++i) airport.Frame();
        std::unique_ptr<ListeningMissions> listening;
        if (missions) {
            listening = std::make_unique<ListeningMissions>(false);
            const size_t bytes = listening->Register();
            const double passengers = static_cast<double>(std::max<int64_t>(airport.LivePassengers(), 1));
            state.counters["mission_bytes_per_passenger"] = static_cast<double>(bytes) / passengers;
        }
        const std::clock_t start = std::clock();
        for (auto _ : state) airport.Frame();
        const double perFrame = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
        if (!missions) FrameWithoutMissions() = perFrame;
        if (missions && FrameWithoutMissions() > 0) state.counters["ratio_to_without"] = perFrame / FrameWithoutMissions();
        if (listening) state.counters["mission_progress"] = listening->TotalProgress();
        airport.Count(state);
    }
    RuntimeRegistry::ResetAll();
}

void BM_BusyAirportFrame(benchmark::State& state) { RunBusyAirportFrame(state, false); }
void BM_BusyAirportFrameWithMissions(benchmark::State& state) { RunBusyAirportFrame(state, true); }
BENCHMARK(BM_BusyAirportFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyAirportFrameWithMissions)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace airport
