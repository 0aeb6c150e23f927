#pragma once
// The forecast of the current game day as JSON, for the command line's --forecast-dump: the
// forecast the time-spread window runs (its configured step and record interval, the day's planned
// passenger flights from the UTC midnight of the game date), written at the stop.
//
// {"dayStart", "simulationTimeStep", "simulationRecordInterval", "timeStamps": [...],
//  "saturation": {uid: [[max, delayed, totalDelay], ...]} (runways, then taxiways),
//  "totalSaturation": {uid: share}, "aircraft": [{"flightId", "rampUid", "runwayUid", "taxiwayUid",
//  "landingStartTime", "landingEndTime", "parkingStartTime", "parkingEndTime", "takeOffStartTime",
//  "takeOffEndTime"}], "generalAviation": [the same without "flightId"], "elapsedMs"}
#include <cstdint>
#include <string>

namespace airport {

class AircraftTimeSpreadConfig;

namespace AircraftFlowSimulator {

class AircraftFlowSimulationResult;

class ForecastDump {
public:
    // The result as the JSON text above.
    static std::string Json(const AircraftFlowSimulationResult& result, int64_t dayStart, int64_t step, int64_t interval);
    // Runs the forecast of the game day with the pack's window configuration (a fresh one's
    // values without it) and gives its JSON text.
    static std::string CurrentDayJson();
    // Writes CurrentDayJson() to the file, replacing it; an empty answer, or why it could not.
    static std::string Write(const std::string& path);
};

}  // namespace AircraftFlowSimulator
}  // namespace airport
