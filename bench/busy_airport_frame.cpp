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
// Three runs of the same airport in one program: BM_BusyAirportFrame steps the twins bare (the
// bench walks each passenger with its own agent and calls each twin's step);
// BM_BusyAirportFrameWithMissions is the bare frame with four passenger mission kinds listening
// (happiness, mood feedback, general satisfaction, passengers through the stages), registered
// after the warm-up when every passenger is in the world: "ratio_to_without" compares it with the
// bare frame, "mission_bytes_per_passenger" is the heap their registration took, per passenger
// then in the world; BM_BusyAirportFrameSceneObjects runs the game's own road, every twin with its
// scene object (aircraft with their models, animators, lights and colliders; passengers pooled by
// the passenger generator and stepped by PassengersEngine, with their agents, looks and clips;
// trucks and service vehicles with their animators, lines and the pushback curve), with the bare
// frame's time and the ratio; BM_BusyAirportFrameSceneObjectsWithMissions is that frame with the
// four mission kinds listening, where the happiness and general-satisfaction kinds follow the
// scene's passengers (in the bare frame the scene holds none, so they do no per-passenger work
// there): "ratio_to_without" compares it with the scene-object frame. Run them in this order for
// the ratios.
//
// Under callgrind (valgrind --tool=callgrind --instr-atstart=no), only the timed frames are
// counted, each run's in a dump of its own named after the run, so that the runs of a ratio are
// compared by their instructions in one process.
#include <algorithm>
#include <chrono>
#include <memory>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define AIRPORT_HAS_CALLGRIND 1
#endif

#include "support/BusyAirport.h"
#include "support/ListeningMissions.h"

namespace airport {
namespace {

// The bare run's mean frame, in milliseconds, for the other runs' ratios (0 until it ran).
double& BareFrameMilliseconds() {
    static double ms = 0;
    return ms;
}

double RunFrames(benchmark::State& state, FrameMode mode, bool missions, [[maybe_unused]] const char* run) {
    RuntimeRegistry::ResetAll();
    double ms = 0;
    {
        BusyAirport airport(mode);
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
        int64_t frames = 0;
#ifdef AIRPORT_HAS_CALLGRIND
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
#endif
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            airport.Frame();
            ++frames;
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
#ifdef AIRPORT_HAS_CALLGRIND
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(run);
#endif
        ms = frames > 0 ? spent.count() / static_cast<double>(frames) : 0;
        if (listening) state.counters["mission_progress"] = listening->TotalProgress();
        airport.Count(state);
        state.counters["frame_ms"] = ms;
    }
    RuntimeRegistry::ResetAll();
    return ms;
}

void BM_BusyAirportFrame(benchmark::State& state) { BareFrameMilliseconds() = RunFrames(state, FrameMode::Bare, false, "BM_BusyAirportFrame"); }
BENCHMARK(BM_BusyAirportFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_BusyAirportFrameWithMissions(benchmark::State& state) {
    const double ms = RunFrames(state, FrameMode::Bare, true, "BM_BusyAirportFrameWithMissions");
    if (BareFrameMilliseconds() > 0) state.counters["ratio_to_without"] = ms / BareFrameMilliseconds();
}
BENCHMARK(BM_BusyAirportFrameWithMissions)->Iterations(300)->Unit(benchmark::kMillisecond);

// The scene-object run's mean frame, in milliseconds (0 until it ran).
double& SceneFrameMilliseconds() {
    static double ms = 0;
    return ms;
}

void BM_BusyAirportFrameSceneObjects(benchmark::State& state) {
    const double ms = RunFrames(state, FrameMode::SceneObjects, false, "BM_BusyAirportFrameSceneObjects");
    SceneFrameMilliseconds() = ms;
    if (BareFrameMilliseconds() > 0) {
        state.counters["bare_frame_ms"] = BareFrameMilliseconds();
        state.counters["ratio_to_bare"] = ms / BareFrameMilliseconds();
    }
}
BENCHMARK(BM_BusyAirportFrameSceneObjects)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_BusyAirportFrameSceneObjectsWithMissions(benchmark::State& state) {
    const double ms = RunFrames(state, FrameMode::SceneObjects, true, "BM_BusyAirportFrameSceneObjectsWithMissions");
    if (SceneFrameMilliseconds() > 0) state.counters["ratio_to_without"] = ms / SceneFrameMilliseconds();
}
BENCHMARK(BM_BusyAirportFrameSceneObjectsWithMissions)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace airport
