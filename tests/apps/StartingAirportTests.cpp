// The starting airport loads with the content pack: the executable logs what it holds and the
// buildables it placed (or restored from the save of an earlier run), and a broken entry stops
// start-up with exit code 1 naming the file, the entry and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

AirportRun RunWithContent(const TempFolder& folder) {
    return RunAirport({"--content", (folder.Path() / "content").string(), "--data-dir", folder / "data", "--run-for", "0.1"}, 20.0);
}

TEST(StartingAirport, TheDefaultPackLogsTheDefaultBuildablesAndPlacesTheAirside) {
    TempFolder folder;
    fs::copy(SourceContentDir(), folder.Path() / "content", fs::copy_options::recursive);
    const AirportRun run = RunWithContent(folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[ContentPack] Starting airport: 19 default buildables (1 Runway, 1 Taxiway, 1 Ramp,"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(" taxiway links"), std::string::npos) << run.err;
    // A new save: the default buildables placed with their twins, the floor built from them.
    EXPECT_NE(run.err.find("[Airport] Placed the default buildables: 17 active (runway, taxiway, ramp_short_haul, "
                           "ramp_general_aviation, checkin_desk, security_gate, police_control, shop, pax_service, seat_package, "
                           "boarding_desk_simple, vehicle_depot, fuel_depot, fuel_station, catering_building, inspection_building, "
                           "worksite), 0 inactive, 4 seats"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("[GameEngine] Built the terminal navigation mesh: "), std::string::npos) << run.err;
    // The desks entered the simulation with the pack's passenger speed: no complaint of a missing one.
    EXPECT_EQ(run.err.find("No passenger speed yet"), std::string::npos) << run.err;
}

TEST(StartingAirport, ASecondRunRestoresThePlacedBuildablesFromTheSave) {
    TempFolder folder;
    fs::copy(SourceContentDir(), folder.Path() / "content", fs::copy_options::recursive);
    ASSERT_EQ(RunWithContent(folder).exitCode, 0);
    const AirportRun run = RunWithContent(folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Airport] Restored the placed buildables: 17 active (shop, runway, taxiway, fuel_depot, "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("Tried to load a building"), std::string::npos) << run.err;
}

TEST(StartingAirport, ARunwayPointNamingAMissingTaxiwayLinkStopsStartUp) {
    TempFolder folder;
    fs::copy(SourceContentDir(), folder.Path() / "content", fs::copy_options::recursive);
    const fs::path runway = folder.Path() / "content" / "config" / "buildables" / "runway.json";
    nlohmann::json document = nlohmann::json::parse(TempFolder::Read(runway));
    document["template"]["defaultEnd"]["taxiwayLink"] = "Default_Nowhere";
    TempFolder::Write(runway, document.dump(2));

    const AirportRun run = RunWithContent(folder);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot load the content pack: config/builder/default_buildables.json: field "
                           "'defaultBuildables[0].buildableConfiguration': 'runway' names taxiway link 'Default_Nowhere'"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("Starting airport"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace airport::testing
