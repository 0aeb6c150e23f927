/*
 * Reads the data pack from the source tree, checks its contents, its way to disk and back and the
 * messages for broken files, and then simulates it. QueuingAssets::Load yields the assets or an
 * error text, QueuingRun::Run turns assets into results or an error text, and ResultsJson writes
 * results out as JSON. The tests change loaded assets in memory or work in temporary folders, so
 * the pack's own files are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "game/simulation/queuing/QueuingAssets.h"
#include "game/simulation/queuing/QueuingRun.h"
#include "game/simulation/queuing/SimulationMain.h"
#include "support/TempFolder.h"

namespace airport::Pellumbra {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

// The content folder is a macro that the build has to define for this test target.
std::string PackFolder() { return QueuingAssets::PackFolder(AIRPORT_SOURCE_CONTENT_DIR); }

// Throws on failure because GoogleTest's ASSERT macros need a function returning void. A thrown
// exception fails the calling test and carries the loader's message along.
QueuingAssets LoadPack() {
    std::string error;
    std::optional<QueuingAssets> assets = QueuingAssets::Load(PackFolder(), nullptr, error);
    if (!assets) throw std::runtime_error(error);
    return std::move(*assets);
}

TEST(QueuingAssetsTest, ThePackHoldsItsLayoutFlightsModelsAndTimeSettings) {
    const QueuingAssets assets = LoadPack();
    const Airport::Parameters& airport = assets.Airport.Value;
    const auto& checkIn = airport.CheckInParameters.WaitingAreaParameters.at(0);
    EXPECT_EQ(checkIn.Type, WaitingAreaType::CheckIn);
    ASSERT_EQ(checkIn.QueuingSystemParameters.size(), 2u);
    for (const auto& system : checkIn.QueuingSystemParameters) {
        ASSERT_EQ(system.NServer(), 2);
        EXPECT_EQ(system.ProcessDeskParameters[0].ProcessTime, 60.0);
    }
    EXPECT_EQ(airport.SecurityParameters.WaitingAreaParameters.at(0).QueuingSystemParameters.at(0).NServer(), 2);
    EXPECT_EQ(airport.SecurityParameters.WaitingAreaParameters.at(1).Type, WaitingAreaType::PoliceControl);
    EXPECT_EQ(airport.SecurityParameters.WaitingAreaParameters.at(1).QueuingSystemParameters.at(0).NServer(), 1);
    const auto& gates = airport.GateAreaParameters.WaitingAreaParameters.at(0).QueuingSystemParameters;
    ASSERT_EQ(gates.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gates[i].Id, i);
        EXPECT_EQ(gates[i].NServer(), 1);
    }
    EXPECT_EQ(assets.Flights.Value.size(), 3u);
    EXPECT_EQ(assets.Aircraft.ModelIds.size(), 3u);
    const SimulationParameters& time = assets.Simulation.Value;
    EXPECT_EQ(time.StartTime, 0);
    // Shorter than the 1800 s between snapshots, so a run with the pack's own settings reaches no
    // snapshot time after clock 0. Tests that need passengers to leave use PackDay.
    EXPECT_EQ(time.DurationSec, 900);
    EXPECT_EQ(time.DeltaTimeSec, 5);
    EXPECT_EQ(time.SaveResultsStepSec, 1800);
}

TEST(QueuingAssetsTest, WhatIsSavedReadsBackTheSame) {
    QueuingAssets assets = LoadPack();
    // One change in each of three files, so that values edited in memory, and not only those read
    // from the pack, must survive the way to disk and back.
    assets.Flights.Value[1].BoardingGateId = 2;
    assets.Simulation.Value.DurationSec = 86400;
    assets.Airport.Value.FlightScheduleParameters.PassengerFlowOnDepartureParameters.EarlyPassengersPrc = 0.35f;
    TempFolder dir;
    std::string error;
    ASSERT_TRUE(assets.Save(dir.Path().string(), error)) << error;
    const std::optional<QueuingAssets> back = QueuingAssets::Load(dir.Path().string(), nullptr, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->AirportText(), assets.AirportText());
    EXPECT_EQ(back->FlightsText(), assets.FlightsText());
    EXPECT_EQ(back->AircraftText(), assets.AircraftText());
    EXPECT_EQ(back->SimulationText(), assets.SimulationText());
    EXPECT_EQ(back->Airport.Value.FlightScheduleParameters.PassengerFlowOnDepartureParameters.EarlyPassengersPrc, 0.35f);
    // 0.35 has no exact float form; widened to double it would print as 0.3499999940395355. The
    // text must hold the short form and still read back as the same float.
    EXPECT_NE(assets.AirportText().find("\"earlyPassengersPrc\": 0.35"), std::string::npos);
}

TEST(QueuingAssetsTest, ABrokenFileIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* text;
        const char* says;
    };
    // The rows cover a wrong type, a number too large for 32 bits, an unknown field, a wrong
    // $type, text that breaks off, limits on passengers and enum values, and a repeated id. Where
    // an element of a list is at fault its index is named, and for the repeated id that is the
    // second one, [1].
    const Case cases[] = {
        {QueuingAssets::kSimulationFile, R"({"$type": "SimulationParametersDataHolder", "value": {"deltaTimeSec": "5"}})", "value.deltaTimeSec"},
        {QueuingAssets::kSimulationFile, R"({"$type": "SimulationParametersDataHolder", "value": {"deltaTimeSec": 5000000000}})", "outside"},
        {QueuingAssets::kSimulationFile, R"({"$type": "SimulationParametersDataHolder", "value": {"delta": 5}})", "unknown field"},
        {QueuingAssets::kSimulationFile, R"({"$type": "FlightDataHolderList", "value": {}})", "$type"},
        {QueuingAssets::kSimulationFile, R"({"$type": "SimulationParametersDataHolder", "value": )", "SimulationParametersDataHolder.json"},
        {QueuingAssets::kFlightsFile, R"({"$type": "FlightDataHolderList", "value": [{"aircraft": {"pax": 1000000}}]})", "value[0].aircraft.pax"},
        {QueuingAssets::kFlightsFile, R"({"$type": "FlightDataHolderList", "value": [{"type": 3}]})", "value[0].type"},
        {QueuingAssets::kAirportFile,
         R"({"$type": "AirportParametersDataHolder", "value": {"checkInParameters": {"waitingAreaParameters": [{"type": 1,
             "queuingSystemParameters": [{"id": 4}, {"id": 4}]}]}}})",
         "queuingSystemParameters[1].id"},
        {QueuingAssets::kAirportFile,
         R"({"$type": "AirportParametersDataHolder", "value": {"checkInParameters": {"waitingAreaParameters": [{"type": 9}]}}})", "type"},
        {QueuingAssets::kAircraftFile, R"({"$type": "GameAircraftDataHolderList", "value": [3]})", "value[0]"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // The folder gets a full set of files from the pack first and then one of them is
        // overwritten, so the error can only come from the file under test. A new folder for each
        // case also matters because copy_file fails if its target exists.
        for (const char* file : {QueuingAssets::kAirportFile, QueuingAssets::kFlightsFile, QueuingAssets::kAircraftFile, QueuingAssets::kSimulationFile})
            fs::copy_file(fs::path(PackFolder()) / file, dir.Path() / file);
        TempFolder::Write(dir.Path() / c.file, c.text);
        std::string error;
        EXPECT_FALSE(QueuingAssets::Load(dir.Path().string(), nullptr, error)) << c.text;
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    TempFolder empty;
    // With all four files absent the error names the airport file.
    EXPECT_FALSE(QueuingAssets::Load(empty.Path().string(), nullptr, error));
    EXPECT_NE(error.find(QueuingAssets::kAirportFile), std::string::npos) << error;
}

// The pack's airport through a whole day of its flights.
QueuingAssets PackDay() {
    QueuingAssets assets = LoadPack();
    assets.Simulation.Value.DurationSec = 86400;
    return assets;
}

// Passengers who land and passengers who depart are each counted against the sum of the flights'
// Pax, so nobody may be lost or left inside at the end. The snapshot count is 86400 / 1800 = 48
// plus the one at clock 0, and then the final one.
TEST(QueuingRunTest, APackDayLetsEveryPassengerOutAndRunsTheSameTwice) {
    const QueuingAssets assets = PackDay();
    engine::Random::InitState(5);
    // Taken before the first run. It is compared after it, to show that the simulation draws
    // nothing from the shared generator.
    const engine::Random::State before = engine::Random::state();
    const QueuingRunOutcome first = QueuingRun::Run(assets);
    ASSERT_TRUE(first.Results) << first.Error;
    EXPECT_TRUE(engine::Random::state() == before) << "the game's shared generator is left as it was";
    const SimulationResults& results = *first.Results;
    int64_t pax = 0;
    for (const Flight& flight : assets.Flights.Value) pax += flight.Pax();
    EXPECT_EQ(results.AirportRelevantData.TotalDeparturePaxIn(), pax);
    EXPECT_EQ(results.LeftPassengersDepartureData.Passengers(), pax);
    EXPECT_EQ(results.LeftPassengersArrivalData.TotalPassengers(), pax);
    EXPECT_EQ(results.AirportRelevantData.PeriodicDataList.back().TotalPassengers(), 0);
    // 48 periods of 1800 s from 0, the final repeat of 86400.
    EXPECT_EQ(results.AirportRelevantData.PeriodicDataList.size(), 49u + 1u);
    // The same assets are used again without reloading. Comparing the JSON text covers all the
    // values it writes at once, including how floating-point numbers print.
    const QueuingRunOutcome second = QueuingRun::Run(assets);
    ASSERT_TRUE(second.Results);
    EXPECT_EQ(QueuingRun::ResultsJson(assets.Simulation.Value, *first.Results),
              QueuingRun::ResultsJson(assets.Simulation.Value, *second.Results));
}

TEST(QueuingRunTest, ErrorsComeBackAsTextWithoutResults) {
    struct Case {
        // Lambdas without captures convert to a plain function pointer, so the table can hold each
        // change beside the text it must cause.
        void (*change)(QueuingAssets&);
        const char* says;
    };
    const Case cases[] = {
        {[](QueuingAssets& a) { a.Simulation.Value.DeltaTimeSec = 0; }, "at least 1 second"},
        {[](QueuingAssets& a) { a.Simulation.Value.SaveResultsStepSec = 0; }, "must not be 0"},
        {[](QueuingAssets& a) { a.Flights.Value.push_back(a.Flights.Value[0]); }, "An item with the same key has already been added. Key: S1-72P-1H"},
        {[](QueuingAssets& a) { a.Flights.Value[0].BoardingGateId = 9; }, "There is no queuing system with the following id: 9"},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case, so one change cannot leak into the next. The last two changes
        // copy flight 0, which repeats its id, and send it to gate 9, where the pack has only
        // gates 0 to 2.
        QueuingAssets assets = PackDay();
        c.change(assets);
        const QueuingRunOutcome outcome = QueuingRun::Run(assets);
        EXPECT_FALSE(outcome.Results);
        EXPECT_NE(outcome.Error.find(c.says), std::string::npos) << outcome.Error;
    }
}

// JSON has no way to write NaN, so an average without passengers becomes null and the text still
// parses.
TEST(QueuingRunTest, TheJsonWritesNotANumberAsNull) {
    QueuingAssets assets = LoadPack();
    const QueuingRunOutcome outcome = QueuingRun::Run(assets);
    ASSERT_TRUE(outcome.Results) << outcome.Error;
    const nlohmann::json json = nlohmann::json::parse(QueuingRun::ResultsJson(assets.Simulation.Value, *outcome.Results));
    // In 900 s nobody has left yet: the run-wide averages have no passenger to divide by.
    EXPECT_TRUE(json["general"]["averageQueuingDurationSec"].is_null());
    // The flights are listed even though none of their passengers has left, and their own averages
    // read 0.0 where the run-wide one is null.
    EXPECT_EQ(json["departuresByFlight"].size(), 3u);
    EXPECT_EQ(json["departuresByFlight"][0]["flightId"], "S1-72P-1H");
    EXPECT_EQ(json["departuresByFlight"][0]["averageQueuingDurationSec"], 0.0);
    // One at clock 0 and the final one at 900; the next regular one would be due at 1800.
    EXPECT_EQ(json["snapshots"].size(), 2u);
}

}  // namespace
}  // namespace airport::Pellumbra
