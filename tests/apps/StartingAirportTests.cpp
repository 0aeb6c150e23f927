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

// A terminal too large for one navigation tile gives no walkable floor: start-up stops before its
// first frame, on a new game (whose floor is built on a worker while the save is written) and
// again on the next start.
TEST(StartingAirport, ATerminalWithoutAWalkableFloorStopsStartUp) {
    TempFolder folder;
    fs::copy(SourceContentDir(), folder.Path() / "content", fs::copy_options::recursive);
    const fs::path grid = folder.Path() / "content" / "config" / "GridInfo.json";
    nlohmann::json document = nlohmann::json::parse(TempFolder::Read(grid));
    document["unitSize"] = 1000.0;
    TempFolder::Write(grid, document.dump(2));
    for (const char* start : {"new game", "next start"}) {
        const AirportRun run = RunWithContent(folder);
        EXPECT_EQ(run.exitCode, 1) << start << run.err;
        EXPECT_NE(run.err.find("[GameEngine] Cannot build the terminal navigation mesh: navigation mesh: the floor is "), std::string::npos)
            << start << run.err;
        EXPECT_NE(run.err.find("cannot build the terminal: no walkable floor"), std::string::npos) << start << run.err;
        EXPECT_EQ(run.err.find("[Airport] Started"), std::string::npos) << start << run.err;
    }
}

// The terminal's mesh is kept in the data folder: a start that finds its floor's mesh there reads
// it back and plays the same game as one that builds it (two new games, their two hours of events
// compared: a restored save would catch up by the real time away); a broken file is refused in
// the log and the mesh built again.
TEST(StartingAirport, AStartReadsTheTerminalMeshBackAndPlaysTheSameGame) {
    TempFolder folder;
    fs::copy(SourceContentDir(), folder.Path() / "content", fs::copy_options::recursive);
    const AirportRun first = RunWithContent(folder);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find("read back from the cache"), std::string::npos) << first.err;
    const fs::path cache = folder.Path() / "data" / "terminal-navmesh.cache";
    ASSERT_TRUE(fs::exists(cache));

    std::string events[2];
    for (int withCache = 0; withCache < 2; ++withCache) {
        const fs::path data = folder.Path() / ("new" + std::to_string(withCache));
        fs::create_directories(data);
        if (withCache) fs::copy_file(cache, data / "terminal-navmesh.cache");
        const fs::path log = folder.Path() / ("events" + std::to_string(withCache) + ".log");
        const AirportRun run = RunAirport({"--content", (folder.Path() / "content").string(), "--data-dir", data.string(), "--fast-for",
                                           "7200", "--seed", "1", "--event-log", log.string()},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("(read back from the cache of its last build)") != std::string::npos, withCache == 1) << run.err;
        events[withCache] = TempFolder::Read(log);
    }
    EXPECT_NE(events[0].find("boarded passenger"), std::string::npos) << events[0];
    EXPECT_EQ(events[0], events[1]);

    TempFolder::Write(cache, "AIRPORT NAVMESH\n cut short");
    const AirportRun broken = RunWithContent(folder);
    ASSERT_EQ(broken.exitCode, 0) << broken.err;
    EXPECT_NE(broken.err.find("[GameEngine] The terminal navigation mesh cache " + cache.string() + " is refused (cut or damaged"),
              std::string::npos)
        << broken.err;
    EXPECT_NE(broken.err.find("[GameEngine] Built the terminal navigation mesh: "), std::string::npos) << broken.err;
    EXPECT_NE(RunWithContent(folder).err.find("(read back from the cache of its last build)"), std::string::npos);
}

}  // namespace
}  // namespace airport::testing
