#pragma once
// The offline replay of an absence or a time skip. The period from the save's game date to now is
// split into chunks sized by the device memory (a 4096 MB device holds 300 passenger flights per
// chunk), each chunk splitting at the median landing time of its flights until every chunk fits.
// Each chunk runs a chain of eleven steps spread over frames (set-up, aircraft, departing
// passengers, shopping, boarding passengers, passenger charges, shop money, arriving passengers,
// daily costs, catering refill, save); between chunks the world is reset, and only the last chunk
// hands aircraft over to the live engine and authorises the batch save. The replay indexes the
// flight list by planned landing once, so that each chunk's set-up visits only the flights of its
// window and those the previous chunk held (a change of the list makes the next set-up index it
// anew), and between chunks only the flights a chunk took are reset: the cost of a replay grows
// with its flights, not with flights times chunks.
//
// The live mechanisms read SimulationIsRunning: while it is true game time stands still, no
// scheduled action runs and writers queue into the current SimulationResult. SaveAuthorized turns
// true once the last chunk's batch save has committed and stays true after the replay; a failed
// batch leaves it false. The batch's own writes (made while its transaction is open) are the
// authorised ones.
//
// The aircraft step replays each aircraft of the chunk in landing order through its own offline
// steps (landing to take-off; the aircraft books its take-off money and trucks, and its fuel,
// catering and inspection through the offline service computers and each vehicle's offline
// service, paid once at the end of a delivery after the save) and hands those
// still on the airport at the last chunk's end to the live engine; the passenger charges of a
// boarding ended in the chunk are booked by the money step. The passengers are replayed stage by
// stage after the aircraft, with their shopping and each gone flight's performance, by the steps
// of LightSimulationPassengers.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rx/ReactiveProperty.h"

namespace airport {

class EngineAircraft;
class EnginePassenger;
class GeneralAviationEngineAircraft;
class IEngineAircraft;
class SimulationEngineInfo;
class SimulationResult;
class CurrentFlightStateRow;

class LightSimulation {
public:
    static constexpr int MaxPassengersInShoppingSortedList = 1000;
    static constexpr int MaximumFlightsPerSimulation = 300;
    static constexpr int AverageDeviceMemory = 4096;
    static constexpr const char* kUnmanagedFlightError = "Unmanaged type of Flight!! ";
    static constexpr const char* kMemoryAtStartLog = "Used memory at start of simulation: ";
    static constexpr const char* kMemoryAtEndLog = "Used memory at end of simulation: ";

    static rx::ReactiveProperty<bool>& SimulationIsRunning();
    // Raised by the batch save once it has committed (read-only for everyone else).
    static rx::ReactiveProperty<bool>& SaveAuthorized();
    static rx::ReactiveProperty<std::string>& SimulationState();
    static rx::ReactiveProperty<int32_t>& AircraftSimulatedCount();
    static int32_t AircraftToSimulateCount();
    static void SetAircraftToSimulateCount(int32_t count);
    static int32_t PassengersToSimulateCount();

    static SimulationResult* GetSimulationResult();
    static void SetSimulationResult(std::unique_ptr<SimulationResult> result);
    static void ClearSimulationResult();

    // The settings of the replay (handed over by the game engine at its creation).
    static void Init(const SimulationEngineInfo* config);
    static const SimulationEngineInfo* Config();
    static int64_t GeneralAviationFlightDefaultDelay();

    // Plans the chunks of [gameSavedDate, now] and starts the first one; the steps then run over
    // the following frames and onSimulationCompleted is called once after the last chunk. A call
    // while a replay runs is ignored (and logged).
    static void RunSimulations(int64_t gameSavedDate, int64_t now, std::function<void()> onSimulationCompleted);

    // Abandons the replay under way (its remaining steps and its completion never run) and lowers
    // SimulationIsRunning. Nothing when none runs.
    static void StopSimulation();

    // The chunk ends of a replay of [gameSavedDate, now] with the given passenger-flight landing
    // times (sorted or not) and total device memory: ascending, the last one is now.
    static std::vector<int64_t> PlanChunkEndDates(int64_t gameSavedDate, int64_t now, std::vector<int64_t> landingTimes,
                                                  int64_t totalMemory);
    // The landing times the planning counts: passenger flights of the registry, not cancelled,
    // planned at or before now and not flown before the save.
    static std::vector<int64_t> CountedLandingTimes(int64_t gameSavedDate, int64_t now);

    static const std::vector<int64_t>& SimulationEndDates();
    static int32_t SimulationsCount();
    static bool IsLastSimulation();
    static float MinimumFlightsMultiplierFromMemory();

    static const std::vector<IEngineAircraft*>& AllAircraftToSimulateList();
    static const std::vector<EngineAircraft*>& PaxAircraftToSimulateList();
    static const std::vector<GeneralAviationEngineAircraft*>& GeneralAviationAircraftToSimulateList();
    // Adds a general-aviation aircraft scheduled during the chunk (it joins the whole list too).
    static void AddGeneralAviationAircraftToSimulate(std::unique_ptr<GeneralAviationEngineAircraft> aircraft);
    static const std::vector<EngineAircraft*>& CurrentlyBoardingAircraft();
    static const std::vector<EngineAircraft*>& AircraftWithPaxMoneyToPay();
    static std::vector<EnginePassenger*>& OnArrivalPassengersToSimulate();
    static std::vector<EnginePassenger*>& OnDeparturePassengersToSimulate();
    static void UpdatePassengersToSimulateCount();
    // The saved service progress of the flights on the ground at the save ("current_flight"):
    // the save loader fills it before the catch-up; empty until then.
    static std::vector<CurrentFlightStateRow>& CurrentFlightRows();

    // Sets the progress text, with " (k/n)" when asked and there is more than one chunk.
    static void UpdateSimulationText(const std::string& text, bool showSimulationsCount);
    static void UpdatePaxSimulationStatus(const std::string& passengersState);

    // End-of-chunk operations.
    static void FillSimulationResultData();
    static void ResetSimulationData();
    static void LogSimulationDuration(int64_t userSaveTime, int64_t now);
};

}  // namespace airport
