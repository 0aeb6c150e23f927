#pragma once
// The aircraft-flow forecast's single entry: one whole game day of planned passenger flights (and
// the general-aviation ramps' flights) stepped through a fresh model of the airfield, with the
// runway and taxiway sensors sampled at every record interval. The loop includes both ends of the
// day, so a step that divides the day runs 86400 ÷ step + 1 steps, the last at the next midnight,
// and an interval that divides the day gives 86400 ÷ interval + 1 records from the day's start.
//
// A run is one synchronous call on the main thread; it reads the live registry and writes nothing
// back (but the shared random generator, which each general-aviation flight reseeds).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/simulation/forecast/Airport.h"

namespace airport {

class PAXFlight;

namespace AircraftFlowSimulator {

// An aircraft's passage, recorded in the step its take-off ended.
struct GenericAircraftSimuData {
    std::string RampUID;
    std::string TaxiwayUID;
    std::string RunwayUID;
    int64_t LandingStartTime = 0;
    int64_t LandingEndTime = 0;
    int64_t ParkingStartTime = 0;
    int64_t ParkingEndTime = 0;
    int64_t TakeOffStartTime = 0;
    int64_t TakeOffEndTime = 0;

    static GenericAircraftSimuData From(const GenericAircraft& aircraft);
};

struct AircraftSimuData : GenericAircraftSimuData {
    std::string FlightId;
};

struct GeneralAviationAircraftSimuData : GenericAircraftSimuData {};

// One record interval of one runway or taxiway: the peaks of its samples.
struct SaturationTemporalData {
    int32_t MaxAircraft = 0;
    int32_t AircraftDelayed = 0;
    int64_t AircraftTotalDelayInSec = 0;
};

class AircraftFlowSimulationResult {
public:
    using SaturationList = std::vector<SaturationTemporalData>;

    AircraftFlowSimulationResult() = default;
    // Empty lists, keyed by the runways' uids then the taxiways' (a uid met twice keeps its first
    // place).
    explicit AircraftFlowSimulationResult(const Airport& airport);

    std::vector<int64_t> TimeStamps;
    // In key order: the runways, then the taxiways.
    std::vector<std::pair<std::string, SaturationList>> SaturationData;
    std::vector<AircraftSimuData> AircraftSimuDatas;
    std::vector<GeneralAviationAircraftSimuData> GeneralAviationAircraftSimuDatas;
    std::vector<std::pair<std::string, float>> TotalSaturation;

    // The first list (value) with that key; null without one.
    const SaturationList* FindSaturation(const std::string& uid) const;
    const float* FindTotalSaturation(const std::string& uid) const;

    void InitRunwaySaturationDict(const Airport& airport);
    void InitTaxiwaySaturationDict(const Airport& airport);
    void TakeSystemSnapShot(int64_t t1, int64_t t2, const Airport& airport);
    void RefreshEquipmentSaturationInfo(int64_t t1, int64_t t2, const Airport& airport);
    // Per element, the share of records whose MaxAircraft is above 0 (0 without records).
    void ComputeEquipmentTotalSaturation();
    void FinalizeTheComputation() { ComputeEquipmentTotalSaturation(); }
    void SaveAircraftRelatedData(const GenericAircraft& aircraft);

    // How long the run took (the stopwatch's milliseconds).
    int64_t ElapsedMs = 0;

private:
    void AddKey(const std::string& uid);
};

class AircraftFlowSimulationMain {
public:
    static constexpr int64_t SimulationDurationSec = 86400;

    // The day from simulationStartTimeSec, stepped by simuStepInSec (above 0; else nothing is
    // simulated and an issue is reported), recorded every resultStepInSec. Reads the current
    // aircraft speed and general-aviation settings.
    static AircraftFlowSimulationResult Run(int64_t simulationStartTimeSec, int64_t simuStepInSec, int64_t resultStepInSec,
                                            const std::vector<PAXFlight*>& planningOfTheDay);
    // The same with the settings given (tests, benchmarks).
    static AircraftFlowSimulationResult Run(int64_t simulationStartTimeSec, int64_t simuStepInSec, int64_t resultStepInSec,
                                            const std::vector<PAXFlight*>& planningOfTheDay, const AircraftSpeedInfo* speedInfo,
                                            const GeneralAviationInfo* generalAviationInfo);
    static void SaveAircraftRelatedResults(AircraftFlowSimulationResult& simuResult, const GenericAircraftFlow& flowOut);
};

}  // namespace AircraftFlowSimulator
}  // namespace airport
