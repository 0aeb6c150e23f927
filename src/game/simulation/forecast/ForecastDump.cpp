/*
 * Runs the forecast for the current game day and turns its result into JSON text, optionally saved
 * to a file. Control goes from the file writer to the day's run, which picks the configuration,
 * the day start and the flights, and then to the serializer, which works on its arguments alone.
 * The run reads the live game time and flights, so the game state must be in place before it is
 * asked for.
 */
#include "game/simulation/forecast/ForecastDump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/core/Utils.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"

namespace airport::AircraftFlowSimulator {
namespace {

// Takes the base record, so passenger and general-aviation entries share the same keys; the
// ordered type writes them in the order assigned here.
nlohmann::ordered_json Record(const GenericAircraftSimuData& data) {
    nlohmann::ordered_json out;
    out["rampUid"] = data.RampUID;
    out["runwayUid"] = data.RunwayUID;
    out["taxiwayUid"] = data.TaxiwayUID;
    out["landingStartTime"] = data.LandingStartTime;
    out["landingEndTime"] = data.LandingEndTime;
    out["parkingStartTime"] = data.ParkingStartTime;
    out["parkingEndTime"] = data.ParkingEndTime;
    out["takeOffStartTime"] = data.TakeOffStartTime;
    out["takeOffEndTime"] = data.TakeOffEndTime;
    return out;
}

}  // namespace

// The start, step and interval are echoed as passed, so they must be the values the run used.
std::string ForecastDump::Json(const AircraftFlowSimulationResult& result, int64_t dayStart, int64_t step, int64_t interval) {
    nlohmann::ordered_json out;
    out["dayStart"] = dayStart;
    out["simulationTimeStep"] = step;
    out["simulationRecordInterval"] = interval;
    out["timeStamps"] = result.TimeStamps;
    // Made an object explicitly: a default value is null, and an empty result would print null
    // instead of {}.
    nlohmann::ordered_json saturation = nlohmann::ordered_json::object();
    for (const auto& [uid, list] : result.SaturationData) {
        nlohmann::ordered_json records = nlohmann::ordered_json::array();
        for (const SaturationTemporalData& record : list)
            records.push_back({record.MaxAircraft, record.AircraftDelayed, record.AircraftTotalDelayInSec});
        saturation[uid] = std::move(records);
    }
    out["saturation"] = std::move(saturation);
    nlohmann::ordered_json total = nlohmann::ordered_json::object();
    for (const auto& [uid, share] : result.TotalSaturation) total[uid] = share;
    out["totalSaturation"] = std::move(total);
    nlohmann::ordered_json aircraft = nlohmann::ordered_json::array();
    for (const AircraftSimuData& data : result.AircraftSimuDatas) {
        nlohmann::ordered_json entry;
        entry["flightId"] = data.FlightId;
        // Merged after flightId is set, which keeps that key first in the entry.
        entry.update(Record(data));
        aircraft.push_back(std::move(entry));
    }
    out["aircraft"] = std::move(aircraft);
    nlohmann::ordered_json generalAviation = nlohmann::ordered_json::array();
    for (const GeneralAviationAircraftSimuData& data : result.GeneralAviationAircraftSimuDatas) generalAviation.push_back(Record(data));
    out["generalAviation"] = std::move(generalAviation);
    out["elapsedMs"] = result.ElapsedMs;
    // Indents by one space per level; dump throws if a string is not valid UTF-8.
    return out.dump(1) + "\n";
}

std::string ForecastDump::CurrentDayJson() {
    // Declared at function scope because config may point to it until the end.
    const AircraftTimeSpreadConfig fresh;
    const AircraftTimeSpreadConfig* config = ContentPack::Current() ? ContentPack::Current()->Get<AircraftTimeSpreadConfig>() : nullptr;
    if (!config) config = &fresh;
    const int64_t now = GameEngine::GetTime();
    // The remainder takes the sign of now, so it is shifted to 0..86399 first. For now = -3600 it
    // becomes 82800 and the day starts at -86400; a plain remainder would give 0, the following
    // midnight.
    const int64_t dayStart = now - ((now % 86400) + 86400) % 86400;
    const DateTime day = Utils::ToDateTime(dayStart, DateTimeKind::Utc);
    const int64_t step = config->SimulationTimeStep();
    const int64_t interval = config->SimulationRecordInterval();
    const AircraftFlowSimulationResult result = AircraftFlowSimulationMain::Run(dayStart, step, interval, SimulationEngine::GetFlights(day));
    return Json(result, dayStart, step, interval);
}

std::string ForecastDump::Write(const std::string& path) {
    // Built before the file is opened, so an exception during the forecast leaves an existing file
    // untouched.
    const std::string text = CurrentDayJson();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "the file cannot be opened";
    file << text;
    // Closing flushes the buffered text, so a late write failure shows in the stream state tested
    // next.
    file.close();
    return file ? std::string() : std::string("the file cannot be written");
}

}  // namespace airport::AircraftFlowSimulator
