/*
 * Turns loaded assets into simulation results, and those results into JSON text or a file.
 * RunToFile covers the whole path: it loads the content pack, then the assets whose aircraft
 * models are looked up in it, hands them to Run, and has ResultsJson build the text before it
 * opens the output. Run is where standard exceptions from building the airport and stepping the
 * clock become an error text, so callers test Results instead of catching. ResultsJson only reads
 * finished figures and computes little beyond the number of people still inside.
 */
#include "game/simulation/queuing/QueuingRun.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/simulation/queuing/SimulationMain.h"

namespace airport::Pellumbra {

using ordered_json = nlohmann::ordered_json;

// The airport lives only inside the try block, so a failure while it is built is handled like a
// failure during the run, and the results outlive it.
QueuingRunOutcome QueuingRun::Run(const QueuingAssets& assets) {
    QueuingRunOutcome outcome;
    try {
        // Checked here as well as in SimulationMain::Run, so a refusal comes back as plain text
        // before any airport is built, not as an exception.
        if (std::string refusal = SimulationMain::CheckParameters(assets.Simulation.Value); !refusal.empty()) {
            outcome.Error = std::move(refusal);
            return outcome;
        }
        Airport airport(assets.Airport.Value, Airport::Share(assets.Flights.Value));
        outcome.Results.emplace(SimulationMain::Run(assets.Simulation.Value, airport));
    } catch (const std::bad_alloc&) {
        // This handler must stand before the one for std::exception, the base class of
        // std::bad_alloc, or it would never be reached. The reset keeps Results empty beside an
        // error, which is how RunToFile recognises a failed run.
        outcome.Results.reset();
        outcome.Error = "The simulation ran out of memory";
    } catch (const std::exception& e) {
        outcome.Results.reset();
        outcome.Error = e.what();
    }
    return outcome;
}

namespace {

// Slots 0, 1 and 2 become named keys, so the counts must be indexed in the order early, normal,
// late: 5, 20, 3 gives early 5, normal 20, late 3. The braces form an object, not an array,
// because each inner list is a pair that begins with a string.
ordered_json Statuses(const std::array<int32_t, 3>& counts) {
    return {{"early", counts[0]}, {"normal", counts[1]}, {"late", counts[2]}};
}

// An area that was null at the snapshot arrives here as default data, so its keys are still
// written.
ordered_json WaitingAreaJson(const WaitingAreaRelevantData& data) {
    return {{"passengersArrived", data.PassengersArrived},
            {"processedPassengers", data.ProcessedPassengers},
            {"passengersCount", data.PassengersCount},
            {"passengersInQueue", data.PassengersInQueue},
            {"passengersInProcessDesk", data.PassengersInProcessDesk},
            {"systemsIds", data.SystemsIds},
            {"averagePaxInTheLines", data.AveragePaxInTheLines},
            {"averageQueuingTimeSecs", data.AverageQueuingTimeSecs},
            {"passengerInSystems", data.PassengerInSystems},
            {"saturations", data.Saturations},
            {"averageSaturationCoeff", data.AverageSaturationCoeff},
            {"averagePaxInTheLine", data.AveragePaxInTheLine},
            {"averageQueuingTimeSec", data.AverageQueuingTimeSec}};
}

}  // namespace

// ordered_json keeps keys in insertion order, so moving an assignment to root also moves its
// section in the text.
std::string QueuingRun::ResultsJson(const SimulationParameters& parameters, const SimulationResults& results) {
    const AirportRelevantData& airport = results.AirportRelevantData;
    const LeftPassengersDepartureRelevantData& departures = results.LeftPassengersDepartureData;
    const LeftPassengersArrivalRelevantData& arrivals = results.LeftPassengersArrivalData;
    ordered_json root;
    root["parameters"] = {{"startTime", parameters.StartTime},
                          {"durationSec", parameters.DurationSec},
                          {"deltaTimeSec", parameters.DeltaTimeSec},
                          {"saveResultsStepSec", parameters.SaveResultsStepSec}};
    // People still inside are those who entered minus those who left: 500 in and 480 out leave 20.
    // Entries are summed from the snapshots and exits from the per-flight statistics, so both must
    // come from the same run.
    root["general"] = {{"departurePaxIn", airport.TotalDeparturePaxIn()},
                       {"departurePaxOut", departures.Passengers()},
                       {"departurePaxInAirport", static_cast<int64_t>(airport.TotalDeparturePaxIn()) - departures.Passengers()},
                       {"arrivalPaxIn", airport.TotalArrivalPaxIn()},
                       {"arrivalPaxOut", arrivals.TotalPassengers()},
                       {"arrivalPaxInAirport", static_cast<int64_t>(airport.TotalArrivalPaxIn()) - arrivals.TotalPassengers()},
                       {"departurePassengers", {{"early", departures.PassengersEarly()}, {"normal", departures.PassengersNormal()}, {"late", departures.PassengersLate()}}},
                       {"missedFlight", {{"total", departures.TotalMissedFlight()},
                                         {"early", departures.TotalMissedFlightEarly()},
                                         {"normal", departures.TotalMissedFlightNormal()},
                                         {"late", departures.TotalMissedFlightLate()}}},
                       {"averageQueuingDurationSec", departures.AverageQueuingDuration()},
                       {"averageTimeInAirportSec", arrivals.AverageSpentTimeInAirportTime()},
                       {"maxPassengers", airport.MaxPassengers},
                       {"departurePassengersOnPeak", airport.DeparturePassengersOnPeak()},
                       {"arrivalPassengersOnPeak", airport.ArrivalPassengersOnPeak()}};
    // Made an array explicitly because a default JSON value is null; with no flights the key then
    // holds an empty list.
    ordered_json byFlight = ordered_json::array();
    for (const auto& [id, stats] : departures.StatsByFlights)
        byFlight.push_back({{"flightId", id},
                            {"passengers", Statuses(stats.PassengersCountDict)},
                            {"missedFlight", Statuses(stats.MissFlightCount)},
                            {"totalPassengers", stats.TotalPassengers()},
                            {"totalMissedFlight", stats.TotalMissedFlight()},
                            {"totalQueuingDurationSec", stats.TotalQueuingDuration},
                            {"averageQueuingDurationSec", stats.AverageQueuingDuration()}});
    root["departuresByFlight"] = std::move(byFlight);
    ordered_json arrivalsByFlight = ordered_json::array();
    for (const auto& [id, stats] : arrivals.StatsByFlights)
        arrivalsByFlight.push_back({{"flightId", id},
                                    {"totalPassengers", stats.TotalPassengers},
                                    {"totalTimeInAirportSec", stats.TotalTimeInAirport},
                                    {"averageTimeInAirportSec", stats.AverageTimeInAirport()}});
    root["arrivalsByFlight"] = std::move(arrivalsByFlight);
    ordered_json snapshots = ordered_json::array();
    // The two area objects are built first and then moved into the snapshot's entry, so they must
    // not be used after the push.
    for (const AirportRelevantData::PeriodicData& period : airport.PeriodicDataList) {
        ordered_json waiting = ordered_json::object();
        for (const auto& [type, data] : period.WaitingAreaDataDict) waiting[WaitingAreaTypeName(type)] = WaitingAreaJson(data);
        ordered_json areas = ordered_json::object();
        for (const auto& [type, data] : period.AirportAreaDataDict)
            areas[AirportAreaTypeName(type)] = {{"departurePassengersEntered", data.DeparturePassengersEntered},
                                                {"arrivalPassengersEntered", data.ArrivalPassengersEntered}};
        snapshots.push_back({{"startTime", period.StartTime},
                             {"endTime", period.EndTime},
                             {"arrivalPassengers", period.ArrivalPassengers},
                             {"departurePassengers", period.DeparturePassengers},
                             {"waitingAreas", std::move(waiting)},
                             {"airportAreas", std::move(areas)}});
    }
    root["snapshots"] = std::move(snapshots);
    return root.dump(2) + "\n";
}

// Returns at the first stage that fails, so the output file is not opened unless loading and the
// run both succeeded.
std::string QueuingRun::RunToFile(const std::string& assetsFolder, const std::string& contentRoot, const std::string& outFile) {
    // Declared outside the try block so that it lives through the asset loading and the run, since
    // resolve hands out pointers obtained from it.
    std::unique_ptr<ContentPack> pack;
    try {
        pack = ContentPack::Load(contentRoot);
    } catch (const std::exception& e) {
        return std::string("cannot load the content pack: ") + e.what();
    }
    std::string error;
    // The cast gives null both when Find returns null and when the id belongs to something other
    // than an aircraft model.
    const auto resolve = [&pack](const std::string& id) -> const AircraftModel* { return dynamic_cast<const AircraftModel*>(pack->Find(id)); };
    const std::optional<QueuingAssets> assets = QueuingAssets::Load(assetsFolder, resolve, error);
    if (!assets) return error;
    QueuingRunOutcome outcome = Run(*assets);
    if (!outcome.Results) return outcome.Error;
    const std::string text = ResultsJson(assets->Simulation.Value, *outcome.Results);
    // Opening truncates the old file, which is why the text is complete by now. Binary mode keeps
    // line ends as a single newline on Windows too.
    std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered text out before the stream is tested; otherwise a late write error would
    // show up only in the destructor, where nobody sees it.
    out.flush();
    if (!out) return "cannot write the results to " + outFile;
    return {};
}

}  // namespace airport::Pellumbra
